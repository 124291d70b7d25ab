/*
 * Toggles one taste of a flavour set and keeps the memo, the names and the add price in step. A
 * touch first tests the set's limits, then edits a copy of the memo, reads the taste table for
 * names and prices, and stores all three results together at the end. Names and price are worked
 * out only by a touch, not from the memo given at construction.
 */
#include "orderpad/flavour_picker.h"

#include "core/messages.h"
#include "orderpad/choice_memo.h"
#include "orderpad/pad_store.h"
#include "platform/base/text.h"
#include "sales/document.h"

namespace qn::orderpad {

FlavourPicker::FlavourPicker(PadStore& store, QString set, QStringList shown, QString memo)
    : store_(store), set_(std::move(set)), shown_(std::move(shown)), memo_(std::move(memo)) {}

bool FlavourPicker::isChosen(const QString& code) const {
    // A blank code would become a key of 10 blanks, so it is ruled out before the search.
    return !trim(code).isEmpty() && ChoiceMemo::tastes(memo_).contains(tasteKey(code));
}

Result<> FlavourPicker::touch(const QString& code) {
    const bool choosing = !isChosen(code);
    if (!store_.onServer()) {
        const std::optional<Row> limits = TRY(store_.first({"flavor", "ts_"}, {{"fsetno", set_}}));
        const std::int64_t most = limits ? (*limits)["maxqty"].integer() : 0;
        const std::int64_t fewest = limits ? (*limits)["minqty"].integer() : 0;
        // Counts chosen buttons, not memo entries: a taste in the memo without a button on the
        // form is left out.
        const auto chosen = std::ranges::count_if(shown_, [&](const QString& shown) { return isChosen(shown); });
        const QString now = "項,目前已選擇" + QString::number(chosen) + "項,請確認!";
        const QString nowInEnglish = "; " + QString::number(chosen) + " are chosen now, please check!";
        // Either limit holds only when both are non-zero. With 2 to 3 allowed and 3 chosen, a
        // fourth gives 3 + 1 > 3 and is refused; with 2 chosen, clearing one gives 2 - 1 < 2 and
        // is refused below.
        if (most != 0 && fewest != 0 && choosing && chosen + 1 > most) {
            msgbox(store_.runtime(), "S 本調味組合最多複選" + QString::number(most) + now,
                   "S This flavour set takes at most " + QString::number(most) + nowInEnglish);
            return {};
        }
        if (most != 0 && fewest != 0 && !choosing && chosen - 1 < fewest) {
            msgbox(store_.runtime(), "S 本調味組合最少複選" + QString::number(fewest) + now,
                   "S This flavour set takes at least " + QString::number(fewest) + nowInEnglish);
            return {};
        }
    }
    // Works on a copy, so a failed read of the taste table leaves the memo, names and price as
    // they were.
    ChoiceMemo memo = ChoiceMemo::tastes(memo_);
    if (choosing)
        memo.add(tasteKey(code));
    else
        memo.remove(tasteKey(code));

    QString names;
    Decimal sum;
    for (const Row& taste :
         TRY(sales::reworded(store_.rows(table::taste, {}, {"tasteno"}), sales::noConnection + u'F')))
        if (memo.contains(tasteKey(taste["tasteno"].text()))) {
            names += u',' + sales::textOf(taste, "taname");
            sum += taste["taprice"].number();
        }
    memo_ = memo.text();
    // Each name was added with a comma before it; this drops the first one.
    names_ = names.size() > 1 ? names.mid(1) : names;
    addPrice_ = sum;
    return {};
}

} // namespace qn::orderpad
