/*
 * Lets the user choose either a size and seasonings or the parts of a set meal for one item of
 * goods. `picker_` holds the choices, while the grids only show rows and pass touches to it; after
 * a touch on a size or an option the marks or captions and the summary are brought up to date from
 * the picker. `group_` is the group in view, and both the group marks and the item grid read it.
 * The constructor creates the grids and summary boxes before it fills them, since filling and
 * `showSummary` need them in place.
 */
#include "restaurant/option_dialog.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/button_style.h"
#include "orderpad/choice_memo.h"
#include "orderpad/pad_store.h"
#include "orderpad/ui/pad_grid.h"
#include "platform/base/tr.h"
#include "restaurant/pad_forms.h"
#include "sales/document.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::restaurant {

namespace {
struct OptionDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(OptionDialogTexts)
};
} // namespace

using orderpad::ItemKind;
using orderpad::PadGrid;
using sales::textOf;

namespace {

// The price goes on a second line of the button; an empty price text adds no line.
QString priced(const QString& name, const QString& price) {
    return price.isEmpty() ? name : name + u'\n' + price;
}

QLabel* summaryBox(const QString& name, QWidget* parent) {
    auto* box = new QLabel{parent};
    box->setObjectName(name);
    box->setWordWrap(true);
    box->setFrameShape(QFrame::StyledPanel);
    box->setMinimumHeight(40);
    return box;
}

} // namespace

// One constructor serves both kinds and both sizes of screen: `kind` decides which grids and
// summary boxes exist, and the form decides whether the phone measures apply.
OptionDialog::OptionDialog(orderpad::PadStore& store, Kind kind, const orderpad::OptionRequest& request,
                           orderpad::GoodsOptions options, const QString& goodsName, QWidget* parent)
    : QDialog(parent), store_(store), picker_(store, request, std::move(options),
                                              [this](const orderpad::FormCall& form, int quantity) {
                                                  // A cancel leaves the quantity that the form was given.
                                                  return askQuantity(this, form, quantity, quantity);
                                              }),
      kind_(kind) {
    // A request that names no form gets the usual one for its kind. The form gives the dialog its
    // object name and its placing, and tells whether it is a phone's.
    const orderpad::FormCall form =
        request.form.name.isEmpty() ? orderpad::optionForm(kind == Kind::SetMeal, 0) : request.form;
    const bool phone = isPhoneForm(form);
    // A phone shows fewer and bigger buttons a row.
    const int itemColumns = phone ? 2 : 5;
    setObjectName(form.name);
    setWindowTitle((kind == Kind::SetMeal ? OptionDialogTexts::tr("%1: set meal")
                                          : OptionDialogTexts::tr("%1: size and seasonings"))
                       .arg(goodsName));
    auto* layout = new QVBoxLayout{this};
    // A set meal has no size grid, which is why `sizes_` is tested for null further down.
    if (kind == Kind::SizesAndSeasonings) {
        layout->addWidget(formHeading(OptionDialogTexts::tr("Size"), this));
        sizes_ = new PadGrid{"gbtns", phone ? 3 : 4, phone ? 3 : 4, this};
        sizes_->setObjectName("menuctn");
        sizes_->setCaption([this](const Row& size) {
            return priced(textOf(size, "sizename"),
                          orderpad::goodsPriceText(size["listprice"].number(), store_.runtime().settings()));
        });
        sizes_->setChosen([this](const Row& size) { return picker_.isSizeChosen(size["pkno"].integer()); });
        connect(sizes_, &PadGrid::touched, this, [this](const Row& size) {
            report(picker_.touchSize(size["pkno"].integer()));
            // A new size moves only the mark, so the buttons are marked again without reading the
            // sizes anew.
            sizes_->remark();
            showSummary();
        });
        layout->addWidget(sizes_);
    }
    layout->addWidget(formHeading(
        kind == Kind::SetMeal ? OptionDialogTexts::tr("Set meal groups") : OptionDialogTexts::tr("Seasonings"), this));
    groups_ = new PadGrid{kind == Kind::SetMeal ? "GBTNP" : "GBTNO", phone ? 4 : 5, phone ? 2 : 5, this};
    groups_->setObjectName(kind == Kind::SetMeal ? "menuctnp" : "menuctno");
    groups_->setCaption([](const Row& group) { return textOf(group, "caption"); });
    // Read whenever the grid marks its buttons, so `showGroup` must set `group_` before it calls
    // `remark`.
    groups_->setChosen([this](const Row& group) { return textOf(group, "gtstno") == group_; });
    layout->addWidget(groups_);
    items_ = new PadGrid{kind == Kind::SetMeal ? "gbtnpi" : "gbtnoi", phone ? 6 : 10, itemColumns, this};
    items_->setObjectName(kind == Kind::SetMeal ? "menuctnpi" : "menuctnoi");
    // The two kinds keep the item's name in different columns; the rest of the caption is made
    // alike.
    const QString nameField = kind == Kind::SetMeal ? "pkgoodname" : "tstname";
    items_->setCaption([this, nameField](const Row& item) {
        const Settings& settings = store_.runtime().settings();
        QString text = priced(textOf(item, nameField), orderpad::tastePriceText(item["addprice"].number(), settings));
        // Only the parts of a set meal show a quantity, and only above zero: a part chosen twice
        // has " X2" after its price, with the decimals set for quantities.
        if (const int quantity = picker_.quantityOf(group_, item["pkno"].integer());
            itemKind() == ItemKind::SetMeal && quantity > 0)
            text += " X" + Decimal{quantity}.toString(decimalsOf(settings).quantity);
        return text;
    });
    items_->setStyle([this](const Row& item) {
        return orderpad::optionStyle(item, store_.runtime().settings(), {"", 0});
    });
    items_->setChosen([this](const Row& item) { return picker_.isChosen(itemKind(), group_, item["pkno"].integer()); });
    connect(items_, &PadGrid::touched, this, [this](const Row& item) {
        // The picker receives the keys of all the items on the page in view along with the touched
        // one. They are collected before the touch is passed on, while the page is still the one
        // the user saw.
        std::vector<std::int64_t> page;
        for (const Row& shown : items_->page().rows)
            page.push_back(shown["pkno"].integer());
        report(picker_.touchItem(itemKind(), group_, item["pkno"].integer(), page));
        // The page stays: only a group touch goes back to the first.
        report(items_->refresh());
        showSummary();
    });
    layout->addWidget(items_, 1);
    // The chosen names and their prices: size or set meal in `stextbox1` and `stextbox3`, seasonings in `stextbox2`
    // and `stextbox4`; a phone has room for one row of them, without titles.
    auto* summary = new QGridLayout;
    // On a phone both pairs share row 0: pair 0 takes columns 0 and 1, pair 1 columns 2 and 3.
    // Elsewhere each pair has its own row, with the title in column 0 and the boxes in columns 1
    // and 2. Names get four times the stretch of prices.
    const auto addPair = [&](int pair, const QString& title, const QString& names, const QString& price) {
        const int row = phone ? 0 : pair, column = phone ? pair * 2 : 1;
        if (!phone)
            summary->addWidget(new QLabel{title, this}, row, 0);
        summary->addWidget(summaryBox(names, this), row, column);
        summary->addWidget(summaryBox(price, this), row, column + 1);
        summary->setColumnStretch(column, 4);
        summary->setColumnStretch(column + 1, 1);
    };
    if (kind == Kind::SetMeal)
        addPair(0, OptionDialogTexts::tr("Set meal"), "stextbox1", "stextbox3");
    else {
        addPair(0, OptionDialogTexts::tr("Size"), "stextbox1", "stextbox3");
        addPair(1, OptionDialogTexts::tr("Seasonings"), "stextbox2", "stextbox4");
    }
    layout->addLayout(summary);
    // The choices count as confirmed only through this call; the touches before it have changed
    // just the picker's own options.
    layout->addWidget(confirmOrCancel(this, [this] { picker_.confirm(true); }));
    placeForm(*this, form, {900, 620});

    // Added to the style sheet that the grid already has; setting the font rule alone would drop
    // the grid's own styles.
    if (phone)
        for (PadGrid* grid : {sizes_, groups_, items_})
            if (grid)
                grid->setStyleSheet(grid->styleSheet() + " QPushButton { font-size: 20px; }");
    if (sizes_)
        report(sizes_->fill([this] { return picker_.sizes(); }));
    // The picker returns groups as plain pairs of code and caption, but the grid shows rows, so
    // rows of two text columns are made in memory, numbered from 1.
    report(groups_->fill([this]() -> Result<std::vector<Row>> {
        const Structure columns{{{"gtstno", FieldType::Text, 20}, {"caption", FieldType::Text, 60}}};
        std::vector<Row> rows;
        for (const orderpad::OptionPicker::Group& group : TRY(picker_.groups(itemKind())))
            rows.emplace_back(columns, std::ssize(rows) + 1, std::vector<Value>{group.code, group.caption});
        return rows;
    }));
    connect(groups_, &PadGrid::touched, this, [this](const Row& group) { showGroup(textOf(group, "gtstno")); });
    // Opens the first group, since the items are filled only by `showGroup`. Without any group the
    // item grid stays empty and `group_` names none.
    if (!groups_->page().rows.empty())
        showGroup(textOf(groups_->page().rows.front(), "gtstno"));
    showSummary();
}

ItemKind OptionDialog::itemKind() const {
    return kind_ == Kind::SetMeal ? ItemKind::SetMeal : ItemKind::Seasoning;
}

// The group is set first, because both the marks and the item query read `group_`. Filling anew
// starts at the first page, unlike the refresh after an item touch.
void OptionDialog::showGroup(const QString& group) {
    group_ = group;
    groups_->remark();
    report(items_->fill([this] { return picker_.items(itemKind(), group_); }));
}

// Writes the picker's present names and prices into the boxes, the prices with the decimals set
// for prices.
void OptionDialog::showSummary() {
    const orderpad::GoodsOptions& chosen = picker_.options();
    const int places = decimalsOf(store_.runtime().settings()).price;
    // The labels are found by object name and used without a test for null, so only names that the
    // constructor gave to `addPair` for this kind may be passed.
    const auto show = [this, places](const char* names, const QString& text, const char* price, Decimal amount) {
        findChild<QLabel*>(names)->setText(text);
        findChild<QLabel*>(price)->setText(amount.toString(places));
    };
    if (kind_ == Kind::SetMeal) {
        show("stextbox1", chosen.setMealNames, "stextbox3", chosen.setMealPrice);
        // A set meal has just the first pair of boxes; going on would look for `stextbox2` and
        // `stextbox4`, which exist only for sizes and seasonings.
        return;
    }
    show("stextbox1", chosen.sizeName, "stextbox3", chosen.sizePrice);
    show("stextbox2", chosen.seasoningNames, "stextbox4", chosen.seasoningPrice);
}

// Shows a failure and lets the dialog go on; a success is silent, so every result can be passed
// through here.
void OptionDialog::report(const Result<>& result) {
    if (!result)
        msgbox(store_.runtime(), "S " + result.error().message);
}

} // namespace qn::restaurant
