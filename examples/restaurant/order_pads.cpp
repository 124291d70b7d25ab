/*
 * Builds the grids from which the waiter orders and turns their touches into changes of the
 * document. On the three-level pad a menu loads its kinds and then touches the first of them,
 * which loads the goods; on the two-level pad a category loads its goods directly. Touches of
 * goods and tastes run inside change, hand the work to the orderpad functions with the screen as
 * their host, and then redraw the lines. The members that a grid's chosen test or loader reads
 * must be set before the grid is re-marked or filled.
 */
#include "restaurant/order_screen.h"

#include "core/decimals.h"
#include "core/runtime.h"
#include "orderpad/button_style.h"
#include "orderpad/choice_memo.h"
#include "orderpad/goods_touch.h"
#include "orderpad/option_picker.h"
#include "orderpad/order_views.h"
#include "orderpad/taste_touch.h"
#include "orderpad/two_level_touch.h"
#include "orderpad/ui/pad_grid.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

// The order screen's pad tabs: the three-level pad, the two-level pad and the tastes beside both, and their touches.

namespace qn::restaurant {

namespace {
struct OrderScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(OrderScreenTexts)
};
} // namespace

using orderpad::PadGrid;
using sales::textOf;

namespace {

/// A button's name, and below it its price when it has one.
QString captionOf(const QString& name, const QString& price) {
    return price.isEmpty() ? name : name + u'\n' + price;
}

} // namespace

// Takes the list price from the goods' master record, and the button row's own when the master is
// missing, unreadable or priced at zero: a master of 45 beats a button of 40, but a master of 0
// gives 40. The result is text, rounded to the price decimals of the settings, which callers turn
// back into a number.
QString OrderScreen::goodsPrice(const Row& goods) {
    const Result<std::optional<Row>> master = store_.catalogue().goods(textOf(goods, "goodno"));
    const Decimal own = master && *master ? (**master)["listprice"].number() : Decimal{};
    return (own.isZero() ? goods["listprice"].number() : own).toString(decimalsOf(runtime_.settings()).price);
}

QWidget* OrderScreen::buildThreeLevel() {
    auto* panel = new QWidget{this};
    panel->setObjectName("threelevel");
    auto* layout = new QVBoxLayout{panel};
    menus_ = new PadGrid{"mbtn", 6, 6, panel};
    menus_->setObjectName("menuctn");
    menus_->setCaption([](const Row& menu) { return textOf(menu, "tsmname"); });
    // Trimmed on both sides, so that padding in a stored number cannot hide the mark.
    menus_->setChosen([this](const Row& menu) { return trim(menu["tsmno"].text()) == trim(menu_); });
    kinds_ = new PadGrid{"kbtn", 6, 6, panel};
    kinds_->setObjectName("kindctn");
    kinds_->setCaption([](const Row& kind) { return textOf(kind, "mkdname"); });
    kinds_->setChosen([this](const Row& kind) { return kind["pkno"].integer() == kind_; });
    goods_ = new PadGrid{"gbtn", 16, 4, panel};
    goods_->setObjectName("goodctn");
    goods_->setCaption([this](const Row& goods) {
        return captionOf(textOf(goods, "goodname2"),
                         orderpad::goodsPriceText(Decimal::leading(goodsPrice(goods)), runtime_.settings()));
    });
    const orderpad::StyleDefaults plain{"", 0};
    menus_->setStyle([plain](const Row& menu) {
        return orderpad::mainPadStyle(menu, {"tsmcolor", "tsmfont", "tsmbcolor"}, true, nullptr, plain);
    });
    kinds_->setStyle([plain](const Row& kind) {
        return orderpad::mainPadStyle(kind, {"tskcolor", "tskfont", "tskbcolor"}, true, nullptr, plain);
    });
    // The style gets a pointer to the member and not a copy, so it sees the kind touched last. The
    // handler for kinds therefore sets kindRow_ before it fills this grid.
    goods_->setStyle([this, plain](const Row& goods) {
        return orderpad::mainPadStyle(goods, {"tsgcolor", "tsgfont", "tsgbcolor"}, true, &kindRow_, plain);
    });
    connect(menus_, &PadGrid::touched, this, [this](const Row& menu) {
        menu_ = menu["tsmno"].text();
        menus_->remark();
        run([this]() -> Result<> {
            // Goods of the menu shown before would otherwise stay on the pad when the new menu has
            // no kinds.
            goods_->clear();
            return kinds_->fill([this] {
                return store_.rows(orderpad::table::tsmmk, {{"tsmno", menu_}}, {"line_no"});
            });
        });
        // Emitted only after run has returned. The kind's handler calls run itself, and the guard
        // ignores a touch inside another, so from within the block above the goods would never
        // load.
        if (!kinds_->page().rows.empty())
            Q_EMIT kinds_->touched(kinds_->page().rows.front());
    });
    connect(kinds_, &PadGrid::touched, this, [this](const Row& kind) {
        kind_ = kind["pkno"].integer();
        kindRow_ = kind;
        kinds_->remark();
        run([this]() -> Result<> {
            return goods_->fill([this] {
                return store_.rows(orderpad::table::tsmmg, {{"tsmno", menu_}, {"kpkno", kind_}}, {"line_no"});
            });
        });
    });
    connect(goods_, &PadGrid::touched, this, [this](const Row& goods) { touchGoods(goods); });
    layout->addWidget(new QLabel{OrderScreenTexts::tr("Menus"), panel});
    layout->addWidget(menus_);
    layout->addWidget(new QLabel{OrderScreenTexts::tr("Kinds"), panel});
    layout->addWidget(kinds_);
    layout->addWidget(goods_, 1);
    return panel;
}

QWidget* OrderScreen::buildTwoLevel() {
    auto* panel = new QWidget{this};
    // shownPad recognises this page by its object name and takes any other for the three-level
    // pad. Under a new name, the figures and invoice kinds of this page would follow the wrong
    // rule.
    panel->setObjectName("twolevel");
    auto* layout = new QVBoxLayout{panel};
    categories_ = new PadGrid{"kbtn", 6, 6, panel};
    categories_->setObjectName("kindctn");
    categories_->setCaption([](const Row& category) { return textOf(category, "tsmname"); });
    categories_->setChosen([this](const Row& category) { return trim(category["tsmno"].text()) == trim(menu_); });
    menuItems_ = new PadGrid{"gbtn", 20, 5, panel};
    menuItems_->setObjectName("goodctn");
    // The price comes from the menu row itself; unlike goodsPrice, nothing is looked up in the
    // catalogue.
    menuItems_->setCaption([this](const Row& goods) {
        return captionOf(textOf(goods, "goodname"),
                         orderpad::goodsPriceText(goods["saleprice"].number(), runtime_.settings()));
    });
    // Both grids share one style rule and differ only in the columns it reads. The lambda copies
    // columns because the list it comes from is gone after the loop, while the grid keeps the
    // style.
    for (const auto& [grid, columns] :
         {std::pair{categories_, orderpad::StyleColumns{"tsmcolor", "tsmfont", "tsmbcolor"}},
          std::pair{menuItems_, orderpad::StyleColumns{"tsgcolor", "tsgfont", "tsgbcolor"}}})
        grid->setStyle([this, columns](const Row& row) {
            return orderpad::twoLevelStyle(row, columns, runtime_.settings(), {"", 0});
        });
    connect(categories_, &PadGrid::touched, this, [this](const Row& category) {
        menu_ = category["tsmno"].text();
        categories_->remark();
        run([this]() -> Result<> {
            return menuItems_->fill([this] {
                return store_.rows(orderpad::table::tsmenui, {{"tsmno", menu_}}, orderpad::menuItemOrder(store_));
            });
        });
    });
    connect(menuItems_, &PadGrid::touched, this, [this](const Row& goods) { touchMenuItem(goods); });
    // Turning a page does not pass through showLines, which gives the focus back after a touch, so
    // the pager buttons do it themselves.
    for (PadGrid* grid : {categories_, menuItems_})
        for (QPushButton* turn : {grid->backButton(), grid->nextButton()})
            connect(turn, &QPushButton::clicked, this, [this] { lines_->setFocus(); });
    layout->addWidget(new QLabel{OrderScreenTexts::tr("Categories"), panel});
    layout->addWidget(categories_);
    layout->addWidget(menuItems_, 1);
    // The scale of this till is the weight that the waiter reads off it and sets here.
    auto* weighing = new QHBoxLayout;
    weighing->addWidget(new QLabel{OrderScreenTexts::tr("Scale (grams, for goods sold by weight)"), panel});
    scale_ = new QSpinBox{panel};
    scale_->setObjectName("qnmscomqty");
    // In grams. readWeight divides by 1000 and keeps three places, so 350 becomes 0.350 and the
    // largest entry 99.999.
    scale_->setRange(0, 99999);
    scale_->setSingleStep(10);
    scale_->setMinimumSize(160, 44);
    weighing->addWidget(scale_);
    weighing->addStretch(1);
    layout->addLayout(weighing);
    return panel;
}

// The grid is a child of the screen and not of a tab, so it stays in view on both pages. Its style
// is set in the constructor.
PadGrid* OrderScreen::buildTastes() {
    tastes_ = new PadGrid{"mbtn", 8, 8, this};
    tastes_->setObjectName("menuctn");
    tastes_->setCaption([this](const Row& taste) {
        return captionOf(textOf(taste, "taname"),
                         orderpad::tastePriceText(taste["taprice"].number(), runtime_.settings()));
    });
    // A taste is marked when the current line's memo contains its key. showLines and
    // currentLineChanged refresh tasteMemo_ and then call remark, so the marks follow the chosen
    // line.
    tastes_->setChosen([this](const Row& taste) {
        return orderpad::ChoiceMemo::tastes(tasteMemo_).contains(orderpad::tasteKey(taste["tasteno"].text()));
    });
    connect(tastes_, &PadGrid::touched, this, [this](const Row& taste) { touchTaste(taste); });
    return tastes_;
}

void OrderScreen::touchGoods(const Row& goods) {
    change([&]() -> Result<> {
        // The price goes through goodsPrice just as the caption's does, so the touch works with
        // the figure that the button was given, rounding included.
        const orderpad::GoodsButton button{
            textOf(goods, "goodno"), textOf(goods, "goodname2"), Decimal::leading(goodsPrice(goods)),
            goods["tsmno"].text(),   goods["kpkno"].integer(),   goods["pkno"].integer()};
        // A touch that fails after it added its line leaves the line in the order: the screen shows it all the same.
        const Result<bool> touched =
            orderpad::touchGoods(store_, *document_, *this, button, textOf(document_->head(), "ctmno"));
        if (!touched)
            refigure();
        showLines();
        // The error is handed on only now; returning it straight after the touch would skip the
        // redraw. The bool of a successful touch is not used.
        return touched ? Result<>{} : fail(touched.error());
    });
}

// Passes only the name, menu number and key of the button; price and customer, which touchGoods
// hands over, are not among the arguments here.
void OrderScreen::touchMenuItem(const Row& goods) {
    change([&]() -> Result<> {
        const Result<bool> touched = orderpad::touchMenuItem(
            store_, *document_, *this, {textOf(goods, "goodname"), goods["tsmno"].text(), goods["pkno"].integer()});
        if (!touched)
            refigure();
        showLines();
        return touched ? Result<>{} : fail(touched.error());
    });
}

void OrderScreen::touchTaste(const Row& taste) {
    // The waiter's line stays chosen, so that several tastes go on one part of a set meal.
    change([&]() -> Result<> {
        // Noted before the touch, which may leave the document on another line. Going back to it
        // comes before showLines, because that selects whichever line is current.
        const sales::LineKey chosen = document_->current()["pkno"].integer();
        TRY(orderpad::touchTaste(store_, *document_, *this, taste["tasteno"].text()));
        TRY(document_->goToOrLast(chosen));
        // The tastes stand beside both pads; on the three-level page the boxes keep that pad's rule.
        if (shownPad() == orderpad::Pad::ThreeLevel)
            refigure();
        showLines();
        return {};
    });
}

} // namespace qn::restaurant
