/*
 * Counts the two-level pad's quantity total and carries out the touch of a taste button.
 * touchTaste flips the taste in the line's omemo, builds the names and the extra price from the
 * taste table, and writes them to the line. The new sale price goes to that line or, for a part,
 * to the goods line with the same bpkno. Then the totals are worked out and shown and, if the
 * settings ask for it, the lines are mirrored to the second screen.
 */
#include "orderpad/taste_touch.h"

#include "core/decimals.h"
#include "core/runtime.h"
#include "orderpad/choice_memo.h"
#include "orderpad/order_totals.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "sales/second_screen.h"

namespace qn::orderpad {

using sales::textOf;

// Each quantity is rounded before it is added, so the order of the two steps matters. For two
// lines of 1.4 with one quantity decimal, GoodsTouch gives 2.8, while TasteTouch rounds each to 1
// and gives 2.
Decimal twoLevelQuantity(const Runtime& runtime, const sales::Lines& lines, QuantityCount counter) {
    const LineWords words = lineWordsOf(runtime, Pad::TwoLevel);
    const int places = counter == QuantityCount::GoodsTouch ? decimalsOf(runtime.settings()).quantity : 0;
    Decimal sum;
    for (const Row& line : lines) {
        const QString name = textOf(line, "goodname2");
        const QString kind = sales::kindOf(line);
        const bool part = counter == QuantityCount::GoodsTouch ? kind == trim(words.part) : name.startsWith(u'-');
        // A service line is known by its name, a discount line by its kind, which may be the pad's
        // own word or the fixed discount kind.
        if (kind != words.discount && kind != sales::kind::discount && name != words.service && !part)
            sum += line["tradeqty"].number().rounded(places);
    }
    return sum.rounded(decimalsOf(runtime.settings()).quantity);
}

Result<QString> touchTaste(PadStore& store, sales::Document& document, PadHost& host, const QString& tasteno) {
    Runtime& runtime = store.runtime();
    const Settings& settings = runtime.settings();
    const LineWords words = lineWordsOf(runtime, Pad::TwoLevel);
    TRY(document.requireLines({"omemo", "rem", "oaddpri", "saleprice", "saleprice2", "paddpri", "bpkno", "okind"}));
    const bool hasLine = document.current()["pkno"].integer() != 0;
    const Row line = document.current();
    ChoiceMemo memo = ChoiceMemo::tastes(line["omemo"].text());
    const QString touched = tasteKey(tasteno);
    if (memo.contains(touched))
        memo.remove(touched);
    else
        memo.add(touched);

    // Names and price are rebuilt from the whole memo, so they follow the order of tasteno and not
    // the order of touching. A memo key without a row in the taste table adds neither name nor
    // price, but stays in the memo.
    QString names;
    Decimal added;
    for (const Row& taste : TRY(store.rows(table::taste, {}, {"tasteno"})))
        if (memo.contains(tasteKey(taste["tasteno"].text()))) {
            names += u',' + textOf(taste, "taname");
            added += taste["taprice"].number();
        }
    if (names.size() > 1)
        names.remove(0, 1);

    std::optional<sales::LineKey> shown;
    if (hasLine) {
        const sales::LineKey key = line["pkno"].integer();
        // Starts from saleprice2, which no touch here changes, so a taste put on and taken off
        // leads back to the same price. With saleprice2 100, tastes 15 and paddpri 10 the price is
        // 125.
        const auto priced = [](const Row& of, Decimal taste) {
            return of["saleprice2"].number() + taste + of["paddpri"].number();
        };
        TRY(document.change(key, {{"rem", names}, {"oaddpri", added}, {"omemo", memo.text()}}));
        if (sales::kindOf(line) != trim(words.part)) {
            TRY(document.change(key, {{"saleprice", priced(document.current(), added)}}));
            shown = key;
        } else {
            const std::int64_t group = line["bpkno"].integer();
            Decimal parts;
            std::optional<Row> goodsLine;
            for (const Row& other : TRY(document.lines()))
                if (other["bpkno"].integer() == group) {
                    if (sales::kindOf(other) == trim(words.part))
                        parts += other["oaddpri"].number();
                    else if (!goodsLine)
                        goodsLine = other;
                }
            if (goodsLine) {
                shown = (*goodsLine)["pkno"].integer();
                TRY(document.change(*shown, {{"oaddpri", parts}, {"saleprice", priced(*goodsLine, parts)}}));
            }
        }
    }

    const OrderFigures figures = ordertotals(runtime, Pad::TwoLevel, document, host, false);
    // showFigures gets a copy that carries the quantity by the taste rule, while orderdisplays
    // gets the figures unaltered and that quantity as a separate argument.
    OrderFigures withQuantity = figures;
    withQuantity.quantity = twoLevelQuantity(runtime, TRY(document.lines()), QuantityCount::TasteTouch);
    host.showFigures(withQuantity);
    TRY(document.goToOrLast(shown));
    orderdisplays(runtime, Pad::TwoLevel, document.current(), figures, *withQuantity.quantity, host);
    if (settings.isOn(setting::padScreenLines) && settings.is(setting::padScreenLines2, '0')) {
        std::vector<sales::ScreenRow> rows;
        for (const Row& each : TRY(document.lines()))
            rows.push_back(sales::screenRow(each, {"goodname2", "okind", "rem", "tradeqty", "saleprice", "prtmark"}));
        sales::mirrorscr2item(runtime.tables(), rows, {"rem", "saleprice"});
        TRY(document.goToOrLast(shown));
    }
    return memo.text();
}

} // namespace qn::orderpad
