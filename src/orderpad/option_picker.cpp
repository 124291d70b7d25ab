/*
 * Turns touches on the option forms into choice memos, name lists and prices, all kept in
 * `options_`. A touched item's flags are read from the store, the memo is parsed, edited and
 * written back as text, and the names and the price are then rebuilt from the whole memo. A size
 * has no such rebuild: its touch sets the memo, name and price directly. The groups and items are
 * read from the store afresh each time, so no list is held between touches.
 */
#include "orderpad/option_picker.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/choice_memo.h"
#include "orderpad/pad_store.h"
#include "platform/base/text.h"
#include "sales/document.h"

namespace qn::orderpad {
namespace {

using sales::textOf;

HostTable itemTable(ItemKind kind) {
    return kind == ItemKind::Seasoning ? table::tststm : table::tststgi;
}

QString nameField(ItemKind kind) {
    return kind == ItemKind::Seasoning ? "tstname" : "pkgoodname";
}

ChoiceMemo memo(ItemKind kind, const QString& text) {
    return kind == ItemKind::Seasoning ? ChoiceMemo::options(text) : ChoiceMemo::setMeal(text);
}

// Each name is gathered with a comma before it, so ",A,B" becomes "A,B". Empty text, when nothing
// is chosen, comes back as it is.
QString withoutLeadingComma(QString text) {
    return text.size() > 1 ? text.mid(1) : text;
}

} // namespace

// Only mark 1 gives the mobile form here, while `itemQuantityForm` takes every mark but 0 as
// mobile.
FormCall optionForm(bool setMeal, int mobileMark) {
    const QString name = setMeal ? "tsbomadd2" : "tsbomadd1";
    return mobileMark == 1 ? FormCall{u'm' + name, 0, 0} : FormCall{name, 113, 447};
}

FormCall itemQuantityForm(int mobileMark) {
    return mobileMark != 0 ? FormCall{"mtqtyadd", 0, 0} : FormCall{"tqtyadd", 113, 447};
}

OptionPicker::OptionPicker(PadStore& store, OptionRequest request, GoodsOptions options,
                           std::function<int(const FormCall&, int)> askQuantity)
    : store_(store), request_(std::move(request)), options_(std::move(options)), askQuantity_(std::move(askQuantity)) {}

Result<std::vector<Row>> OptionPicker::sizes() {
    return store_.rows(table::tsmmgs, {{"tsmno", request_.menu}, {"kpkno", request_.kind}, {"gpkno", request_.goods}},
                       {"line_no"});
}

Result<std::vector<OptionPicker::Group>> OptionPicker::groups(ItemKind kind) {
    std::vector<Row> found;
    if (kind == ItemKind::SetMeal) {
        found = TRY(store_.rows(table::tsmmgp,
                                {{"tsmno", request_.menu}, {"kpkno", request_.kind}, {"gpkno", request_.goods}},
                                {"line_no"}, {"gtstno", "pkname"}));
    } else if (request_.seasoningsOfKind) {
        // The goods are left out of the filter, so all goods of the kind share these groups.
        found = TRY(store_.rows(table::tsmmkt, {{"tsmno", request_.menu}, {"kpkno", request_.kind}}, {"line_no"}));
    } else {
        found = TRY(store_.rows(table::tsmmgt,
                                {{"tsmno", request_.menu}, {"kpkno", request_.kind}, {"gpkno", request_.goods}},
                                {"line_no"}));
    }
    std::vector<Group> captioned;
    for (const Row& group : found) {
        QString caption = textOf(group, "pkname");
        // A seasoning group is named by the catalogue's `tstst`, in place of the row's own
        // `pkname`.
        if (kind == ItemKind::Seasoning)
            caption =
                trim(TRY(store_.catalogue().lookUp(table::tstst, {{"gtstno", group["gtstno"]}}, "gtstname")).text());
        // `summarise` builds its choice keys and its header lookup from this code, so it is cut of
        // its padding once, here.
        captioned.push_back({trimRight(group["gtstno"].text()), caption});
    }
    return captioned;
}

Result<std::vector<Row>> OptionPicker::items(ItemKind kind, const QString& group) {
    return store_.rows(itemTable(kind), {{"gtstno", group}}, {"line_no"}, {"pkno", nameField(kind), "addprice"});
}

// The size memo holds a single key and no list, so the whole text is compared. A blank memo means
// that no size is chosen.
bool OptionPicker::isSizeChosen(std::int64_t pkno) const {
    return !isBlank(options_.sizeMemo) && options_.sizeMemo == sizeKey(pkno);
}

bool OptionPicker::isChosen(ItemKind kind, const QString& group, std::int64_t pkno) const {
    return memo(kind, memoOf(kind)).contains(choiceKey(group, pkno));
}

int OptionPicker::quantityOf(const QString& group, std::int64_t pkno) const {
    return ChoiceMemo::setMeal(options_.setMealMemo).quantityOf(choiceKey(group, pkno)).value_or(0);
}

Result<> OptionPicker::touchSize(std::int64_t pkno) {
    if (isSizeChosen(pkno)) {
        options_.sizeMemo.clear();
        options_.sizeName.clear();
        options_.sizePrice = {};
        return {};
    }
    // The new key overwrites the old one, which is how a second size moves the choice without a
    // separate clearing step.
    options_.sizeMemo = sizeKey(pkno);
    for (const Row& size : TRY(sizes()))
        if (size["pkno"].integer() == pkno) {
            options_.sizeName = textOf(size, "sizename");
            options_.sizePrice = size["listprice"].number();
        }
    return {};
}

// Works on a parsed copy of the memo, so that a refusal can return before anything is stored. The
// touched item toggles: chosen, it is removed; otherwise it is added after the group's rules have
// had their say.
Result<> OptionPicker::touchItem(ItemKind kind, const QString& group, std::int64_t pkno,
                                 const std::vector<std::int64_t>& page) {
    const std::optional<Row> own = TRY(store_.first(itemTable(kind), {{"gtstno", group}, {"pkno", pkno}}));
    const Row flags = own.value_or(Row{});
    const QString touched = choiceKey(group, pkno);
    ChoiceMemo chosen = memo(kind, memoOf(kind));
    const bool wasChosen = chosen.contains(touched);

    // `oneflag` goes before `maxflag`: the other items of the page are dropped instead of the
    // touch being refused. The touched item is skipped here, as the toggle below deals with it.
    if (flags["oneflag"].integer() > 0) {
        for (const std::int64_t other : page)
            if (other != pkno)
                chosen.remove(choiceKey(group, other));
    } else if (const std::int64_t most = flags["maxflag"].integer(); most > 0 && !wasChosen) {
        // Clearing is never refused, as this branch needs `wasChosen` to be false. With `maxflag`
        // 2 and A and B chosen, a touch on C counts 2 others and is refused, but a touch on A goes
        // on and clears it.
        const auto others = std::ranges::count_if(
            page, [&](std::int64_t other) { return other != pkno && chosen.contains(choiceKey(group, other)); });
        if (others >= most) {
            msgbox(store_.runtime(), "S 最多只能選" + QString::number(most) + "項",
                   "S At most " + QString::number(most) + " may be chosen");
            return {};
        }
    }

    // Only a set-meal item carries a quantity: the one that the form gives when `qtyflag` is 1,
    // else 1. The form starts from 0, since this branch is reached only for an item not yet in the
    // memo.
    if (wasChosen)
        chosen.remove(touched);
    else if (kind == ItemKind::Seasoning)
        chosen.add(touched);
    else
        chosen.add(touched, flags["qtyflag"].integer() == 1
                                ? askQuantity_(itemQuantityForm(request_.mobileMark), quantityOf(group, pkno))
                                : 1);
    // The memo must be stored before the summary, which parses it again from `options_`.
    memoOf(kind) = chosen.text();
    return summarise(kind, group);
}

// The summary lists the chosen items by group and `line_no`, whatever order they were touched in. Each set-meal item
// counts by its own group's `addmark`; one counted by its quantity adds its price times the quantity as an amount,
// rounded to the amount places, so that the sum is the sum of the amounts shown.
Result<> OptionPicker::summarise(ItemKind kind, const QString& touchedGroup) {
    const ChoiceMemo chosen = memo(kind, memoOf(kind));
    const int amountPlaces = decimalsOf(store_.runtime().settings()).amount;
    QString names;
    Decimal sum;
    for (const Group& group : TRY(groups(kind))) {
        const QString& code = group.code;
        bool byQuantity = false;
        if (kind == ItemKind::SetMeal) {
            const std::optional<Row> header = TRY(store_.first(table::tststg, {{"gtstno", code}}));
            // A group without a header row counts each chosen item once, like a group with
            // `addmark` 0.
            byQuantity = header && (*header)["addmark"].integer() != 0;
        }
        for (const Row& item : TRY(items(kind, code))) {
            const QString key = choiceKey(code, item["pkno"].integer());
            if (!chosen.contains(key))
                continue;
            const Decimal each = item["addprice"].number();
            // With `addprice` 15 and quantity 3, an `addmark` group adds 45 and labels the item
            // "(+45)"; any other group adds 15 and shows "(+15)".
            const Decimal price = byQuantity ? each * Decimal{chosen.quantityOf(key).value_or(0)} : each;
            names += u',' + textOf(item, nameField(kind));
            if (!each.isZero())
                names += "(+" + price.rounded(0).toString() + u')';
            sum += byQuantity ? price.rounded(amountPlaces) : price;
        }
    }
    names = withoutLeadingComma(names);
    if (kind == ItemKind::Seasoning) {
        options_.seasoningNames = names;
        options_.seasoningPrice = sum;
        return {};
    }
    options_.setMealNames = names;
    options_.setMealPrice = sum;
    const std::optional<Row> header = TRY(store_.first(table::tststg, {{"gtstno", touchedGroup}}));
    // A positive `taddpri` of the touched group replaces the whole sum, not that group's share
    // alone: items adding up to 45 under a `taddpri` of 100 leave 100.
    if (header && (*header)["taddpri"].number() > Decimal{})
        options_.setMealPrice = (*header)["taddpri"].number();
    return {};
}

} // namespace qn::orderpad
