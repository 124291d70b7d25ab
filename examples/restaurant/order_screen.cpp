#include "restaurant/order_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/choice_memo.h"
#include "orderpad/order_totals.h"
#include "orderpad/order_views.h"
#include "orderpad/taste_touch.h"
#include "orderpad/two_level_touch.h"
#include "orderpad/ui/pad_grid.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "restaurant/option_dialog.h"
#include "restaurant/pad_forms.h"
#include "sales/totals.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// The host of the order screen: it opens the table's order, answers the pads' questions and sends the order. The
// lines widget is built in order_lines.cpp, the pad tabs in order_pads.cpp.

namespace qn::restaurant {

namespace {
struct OrderScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(OrderScreenTexts)
};
} // namespace

using orderpad::PadGrid;
using sales::textOf;

namespace {

/// What the order holds, head and lines, to tell a touch that changed it from one whose form was cancelled.
std::vector<std::vector<Value>> contentsOf(const sales::Document& document) {
    std::vector<std::vector<Value>> contents;
    const auto add = [&](const Row& row) {
        std::vector<Value>& values = contents.emplace_back();
        for (const Field& field : row.structure().fields())
            values.push_back(row.value(field));
    };
    add(document.head());
    if (const Result<sales::Lines> lines = document.lines())
        std::ranges::for_each(*lines, add);
    else
        contents.clear(); // unreadable: counts as changed
    return contents;
}

} // namespace

Result<> NoPort::open(int) {
    return fail(Error::Missing, OrderScreenTexts::tr("This till has no customer display"));
}

Result<> NoPort::write(const QByteArray&) {
    return fail(Error::Missing, OrderScreenTexts::tr("This till has no customer display"));
}

OrderScreen::OrderScreen(Runtime& runtime, bool onServer, const orderpad::OrderRequest& request, QWidget* parent)
    : QDialog(parent), runtime_(runtime), store_(runtime, onServer), request_(request) {
    setObjectName("output4");
    setWindowTitle(OrderScreenTexts::tr("Order at %1").arg(request.tableno));
    resize(1366, 768);
    setWindowState(Qt::WindowMaximized);
    if (Result<orderpad::OpenOrder> opened = orderpad::openTableOrder(store_, request)) {
        order_ = *opened;
    } else {
        // The screen shows the failure and an empty order, which it will not send over the kept one.
        msgbox(runtime, "S " + opened.error().message);
        (void)orderpad::openOrderInMemory(runtime, {{"imaxno", 0}, {"bmaxno", 0}, {"taxrate", 5}});
    }
    // An order kept in memory always opens.
    document_.emplace(sales::Document::open(runtime).value());

    auto* layout = new QHBoxLayout{this};
    layout->addWidget(buildLines(), 4);
    auto* right = new QVBoxLayout;
    pads_ = new QTabWidget{this};
    // Each pad keeps the container names of its own screen, on its page `threelevel` or `twolevel`: the two-level
    // pad's categories in `kindctn`, its goods in `goodctn`, and the tastes beside both pads in `menuctn`.
    pads_->addTab(buildThreeLevel(), OrderScreenTexts::tr("By menu"));
    pads_->addTab(buildTwoLevel(), OrderScreenTexts::tr("By category"));
    right->addWidget(pads_, 3);
    auto* tasteTitle = new QLabel{OrderScreenTexts::tr("Tastes (on the chosen line)"), this};
    right->addWidget(tasteTitle);
    right->addWidget(buildTastes(), 1);
    layout->addLayout(right, 6);
    diners_->setValue(order_ && order_->diners > 0 ? order_->diners : 2);
    customer_->setText(trim(textOf(document_->head(), "ctmno")));

    tastes_->setStyle([this](const Row& taste) {
        return orderpad::twoLevelStyle(taste, {"tstcolor", "tstfont", "tstbcolor"}, runtime_.settings(), {"", 0});
    });
    // Under the English switch the two-level pad's pagers read as its users know them.
    if (runtime.isEnglish())
        for (PadGrid* grid : {categories_, menuItems_, tastes_}) {
            grid->setPagerCaptions("PgUp", "PgDn");
            for (QPushButton* turn : {grid->backButton(), grid->nextButton()}) {
                QFont font = turn->font();
                font.setFamily("Arial");
                font.setBold(true);
                turn->setFont(font);
            }
        }
    for (PadGrid* grid : {menus_, kinds_, goods_, categories_, menuItems_, tastes_})
        connect(grid, &PadGrid::failed, this, [this](const QString& message) { msgbox(runtime_, "S " + message); });
    run([this]() -> Result<> {
        TRY(menus_->fill([this] { return store_.rows(orderpad::table::tsmenu, {}, {"tsmno"}); }));
        TRY(categories_->fill([this]() -> Result<std::vector<Row>> {
            return store_.rows(orderpad::table::tsmenu, {{"showmk", 1}}, orderpad::categoryOrder(store_));
        }));
        TRY(tastes_->fill([this] { return store_.rows(orderpad::table::taste, {}, {"tasteno"}); }));
        return {};
    });
    // The first menu and category open as if touched, each a touch of its own: a touch inside another is ignored.
    if (!menus_->page().rows.empty())
        Q_EMIT menus_->touched(menus_->page().rows.front());
    if (!categories_->page().rows.empty())
        Q_EMIT categories_->touched(categories_->page().rows.front());
    // A kept order opens as it was sent: on the page of its pad, with its invoice kind, and with its tax, which an
    // invoice kind without a tax of its own keeps. The tax of a taxed kind is the pad's to compute again.
    if (order_ && order_->shown) {
        if (trim(order_->shown->invoiceKind) != orderpad::taxedInvoiceKind(runtime, order_->shown->pad))
            keptTax_ = order_->shown->tax;
        pads_->setCurrentIndex(order_->shown->pad == orderpad::Pad::TwoLevel ? 1 : 0);
        offerInvoiceKinds();
        if (const int kind = invoiceKind_->findText(order_->shown->invoiceKind); kind >= 0)
            invoiceKind_->setCurrentIndex(kind);
    }
    // Each pad shows the order by its own rule: a change of page shows it by the other's.
    connect(pads_, &QTabWidget::currentChanged, this, [this] {
        offerInvoiceKinds();
        refigure();
    });
    refigure();
    (void)document_->goToOrLast(std::nullopt);
    showLines();
}

void OrderScreen::run(const std::function<Result<>()>& touch) {
    guard_.run(runtime_, touch);
}

// Only a touch that changed the order leaves something unsent: one whose option form was cancelled does not.
void OrderScreen::change(const std::function<Result<>()>& touch) {
    run([&]() -> Result<> {
        const std::vector<std::vector<Value>> before = contentsOf(*document_);
        const Result<> done = touch();
        const std::vector<std::vector<Value>> after = contentsOf(*document_);
        if (after.empty() || after != before)
            unsent_ = true;
        return done;
    });
}

// Nothing is reported sent before the head, every line and the table's seat are stored together.
void OrderScreen::send() {
    run([&]() -> Result<> {
        if (TRY(document_->lines()).empty()) {
            msgbox(runtime_, u'S' + OrderScreenTexts::tr("Nothing has been ordered yet"));
            return {};
        }
        if (!order_)
            return fail(Error::Failed,
                        OrderScreenTexts::tr("The orders of this table could not be read; open the table again"));
        const orderpad::OrderFigures shown = figures();
        const Result<QString> sent =
            orderpad::sendTableOrder(store_, request_, *order_, *document_, diners_->value(), shown.total,
                                     {invoiceKind(), shown.tax, shownPad()}, seating_);
        if (!sent) {
            // The send is all or nothing: the waiter must know that the kitchen has none of it. A table that is
            // another station's now takes no send of this one, however often it is tried.
            const bool lost = sent.error().kind == Error::Conflict;
            msgbox(runtime_,
                   u'W' + (lost
                               ? OrderScreenTexts::tr("Nothing of this order was sent: %1. The table is no longer this "
                                                      "station's; leave the order and open the table again.")
                               : OrderScreenTexts::tr("Nothing of this order was sent: %1. The order stays on the "
                                                      "screen; send it again."))
                              .arg(sent.error().message));
            return {};
        }
        order_->tradeno = *sent;
        unsent_ = false;
        accept();
        return {};
    });
}

void OrderScreen::reject() {
    if (unsent_ && msgbox(runtime_, u'Y' + OrderScreenTexts::tr(
                                               "The orders not yet sent will be lost. Leave anyway?")) != Answer::Yes)
        return;
    QDialog::reject();
}

orderpad::GoodsOptions OrderScreen::chooseSizeAndSeasonings(const orderpad::OptionRequest& request,
                                                            orderpad::GoodsOptions options) {
    OptionDialog form{store_, OptionDialog::Kind::SizesAndSeasonings, request, std::move(options), request.goodsName,
                      this};
    form.exec();
    return form.result() == QDialog::Accepted ? form.options() : orderpad::GoodsOptions{};
}

orderpad::GoodsOptions OrderScreen::chooseSetMeal(const orderpad::OptionRequest& request,
                                                  orderpad::GoodsOptions options) {
    OptionDialog form{store_, OptionDialog::Kind::SetMeal, request, std::move(options), request.goodsName, this};
    form.exec();
    return form.result() == QDialog::Accepted ? form.options() : orderpad::GoodsOptions{};
}

int OrderScreen::askItemQuantity(const orderpad::FormCall& form, int quantity) {
    return restaurant::askQuantity(this, form, quantity, quantity);
}

// The screen's quantity pad sets the quantity of the current line.
void OrderScreen::openQuantityPad() {
    const int now = static_cast<int>(document_->current()["tradeqty"].integer());
    const int quantity = restaurant::askQuantity(this, {"shape7", 113, 447}, now, 0);
    if (quantity == 0)
        return;
    if (const Result<> set = setQuantity(Decimal{quantity}); !set)
        msgbox(runtime_, "S " + set.error().message);
}

int OrderScreen::mobileMark() const {
    return static_cast<int>(runtime_.settings().variable("_xMobilemark").integer());
}

Decimal OrderScreen::askQuantity(const orderpad::FormCall& form) {
    return restaurant::askQuantity(this, form, 1, 0);
}

orderpad::Flavours OrderScreen::chooseFlavours(const QString& category, std::int64_t goods, const QString& name) {
    FlavourForm form{store_, category, goods, name, this};
    form.exec();
    return form.flavours();
}

Decimal OrderScreen::readWeight(int) {
    return Decimal{scale_->value()}.dividedBy(1000, 3);
}

QString OrderScreen::choosePromotion(const std::vector<Row>& promotions) {
    PromotionForm form{store_, promotions, this};
    form.exec();
    return form.chosen();
}

// The question names what the add-on costs, a gift only when it is free, and the waiter chooses how many: up to the
// most that the promotion names, and at least the one that it would add.
orderpad::AddOnOffer OrderScreen::offerAddOn(orderpad::AddOnOffer offer) {
    constexpr int manyAddOns = 999;
    const int most =
        static_cast<int>(std::clamp<qint64>(offer.maxQuantity.truncated().toInteger().value_or(0), 1, manyAddOns));
    const QString question =
        offer.price.isZero()
            ? OrderScreenTexts::tr("With %1 you get %2 free of charge. How many?").arg(offer.goodsName, offer.addOnName)
            : OrderScreenTexts::tr("With %1 you may add %2 at %3 each. How many?")
                  .arg(offer.goodsName, offer.addOnName, offer.price.toString(decimalsOf(runtime_.settings()).price));
    bool taken = false;
    const int quantity = QInputDialog::getInt(this, OrderScreenTexts::tr("Add-on"), question, 1, 0, most, 1, &taken);
    offer.taken = taken && quantity > 0;
    offer.quantity = Decimal{quantity};
    return offer;
}

orderpad::PartnerOffer OrderScreen::offerPartners(orderpad::PartnerOffer offer) {
    return offer;
}

// The second kind is the one that carries tax on the page in front, which under the English switch differs between
// the pads; a change of page keeps the choice of a taxed or an untaxed kind.
void OrderScreen::offerInvoiceKinds() {
    const QSignalBlocker quiet{invoiceKind_};
    invoiceKind_->setItemText(1, orderpad::taxedInvoiceKind(runtime_, shownPad()));
}

QString OrderScreen::invoiceKind() const {
    return invoiceKind_->currentText();
}

// The tax that the pad takes as given, under an invoice kind without a tax of its own: the kept order's, never a figure
// that the box shows for another kind, which the user did not give.
Decimal OrderScreen::taxBox() const {
    return keptTax_;
}

orderpad::Pad OrderScreen::shownPad() const {
    return pads_ && pads_->currentWidget() && pads_->currentWidget()->objectName() == "twolevel"
               ? orderpad::Pad::TwoLevel
               : orderpad::Pad::ThreeLevel;
}

orderpad::OrderFigures OrderScreen::figures() {
    const orderpad::Pad pad = shownPad();
    orderpad::OrderFigures figures =
        orderpad::ordertotals(runtime_, pad, *document_, *this, pad == orderpad::Pad::ThreeLevel);
    if (pad == orderpad::Pad::TwoLevel)
        figures.quantity = orderpad::twoLevelQuantity(runtime_, document_->lines().value_or(sales::Lines{}),
                                                      orderpad::QuantityCount::GoodsTouch);
    return figures;
}

void OrderScreen::refigure() {
    showFigures(figures());
}

} // namespace qn::restaurant
