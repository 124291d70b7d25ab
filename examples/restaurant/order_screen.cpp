#include "restaurant/order_screen.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/button_style.h"
#include "orderpad/choice_memo.h"
#include "orderpad/goods_touch.h"
#include "orderpad/option_picker.h"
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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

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

QPushButton* padButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton{text, parent};
    button->setObjectName(name);
    button->setMinimumSize(96, 56);
    return button;
}

QLabel* box(const QString& name, QWidget* parent) {
    auto* label = new QLabel{parent};
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumHeight(32);
    QFont font = label->font();
    font.setPointSize(13);
    label->setFont(font);
    return label;
}

/// A line's cells keep some air above and below a remark that wraps.
class RoomyLines final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize{0, 10};
    }
};

/// Return in a box ends its entry and goes back to the order lines, rather than sending the order.
class ReturnEndsEntry final : public QObject {
public:
    ReturnEndsEntry(QWidget* next, QObject* parent) : QObject(parent), next_(next) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                Q_EMIT box->editingFinished();
                next_->setFocus();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* next_;
};

/// A button's name, and below it its price when it has one.
QString captionOf(const QString& name, const QString& price) {
    return price.isEmpty() ? name : name + u'\n' + price;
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
    if (Result<OpenOrder> opened = openTableOrder(store_, request)) {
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
    tastes_ = new PadGrid{"mbtn", 8, 8, this};
    tastes_->setObjectName("menuctn");
    tastes_->setCaption([this](const Row& taste) {
        return captionOf(textOf(taste, "taname"),
                         orderpad::tastePriceText(taste["taprice"].number(), runtime_.settings()));
    });
    tastes_->setChosen([this](const Row& taste) {
        return orderpad::ChoiceMemo::tastes(tasteMemo_).contains(orderpad::tasteKey(taste["tasteno"].text()));
    });
    connect(tastes_, &PadGrid::touched, this, [this](const Row& taste) { touchTaste(taste); });
    right->addWidget(tastes_, 1);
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

QWidget* OrderScreen::buildLines() {
    auto* panel = new QWidget{this};
    auto* layout = new QVBoxLayout{panel};
    auto* title = new QLabel{
        OrderScreenTexts::tr("Table %1   Operator %2   %3").arg(request_.tableno, request_.operatorNo, request_.time),
        panel};
    QFont big = title->font();
    big.setPointSize(15);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    lines_ = new QTableWidget{0, 4, panel};
    lines_->setObjectName("xbrowse1");
    lines_->setHorizontalHeaderLabels({OrderScreenTexts::tr("Item"), OrderScreenTexts::tr("Quantity"),
                                       OrderScreenTexts::tr("Price"), OrderScreenTexts::tr("Remark")});
    // The name and the figures take what they need, the name at most a third of the grid; the remark has the rest,
    // and a long one wraps onto the lines that its row grows to, so that nothing of it is cut.
    lines_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setMaximumSectionSize(150);
    lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    lines_->setWordWrap(true);
    lines_->setItemDelegate(new RoomyLines{lines_});
    lines_->setTextElideMode(Qt::ElideNone);
    lines_->verticalHeader()->setMinimumSectionSize(40);
    lines_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lines_->verticalHeader()->hide();
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(lines_, &QTableWidget::itemSelectionChanged, this, [this] { currentLineChanged(); });
    layout->addWidget(lines_, 1);

    auto* edits = new QHBoxLayout;
    QPushButton* more = padButton(OrderScreenTexts::tr("Quantity +"), "qtyplus", panel);
    QPushButton* less = padButton(OrderScreenTexts::tr("Quantity −"), "qtyminus", panel);
    QPushButton* remove = padButton(OrderScreenTexts::tr("Delete"), "delline", panel);
    connect(more, &QPushButton::clicked, this, [this] { changeQuantity(1); });
    connect(less, &QPushButton::clicked, this, [this] { changeQuantity(-1); });
    connect(remove, &QPushButton::clicked, this, [this] { removeLine(); });
    for (QPushButton* button : {more, less, remove})
        edits->addWidget(button);
    layout->addLayout(edits);

    auto* figures = new QFormLayout;
    lastGoods_ = box("stextbox1", panel);
    lastQuantity_ = box("stextbox10", panel);
    lineCount_ = box("stextbox8", panel);
    quantity_ = box("stextbox5", panel);
    amount_ = box("getkey6", panel);
    discount_ = box("stextbox4", panel);
    tax_ = box("getkey7", panel);
    total_ = box("stextbox3", panel);
    invoiceKind_ = new QComboBox{panel};
    invoiceKind_->setObjectName("getkey11");
    invoiceKind_->addItems(
        {sales::twoPartInvoiceKind, orderpad::taxedInvoiceKind(runtime_, orderpad::Pad::ThreeLevel)});
    invoiceKind_->setMinimumHeight(40);
    connect(invoiceKind_, &QComboBox::currentTextChanged, this, [this] { refigure(); });
    diners_ = new QSpinBox{panel};
    diners_->setObjectName("inpeople");
    diners_->setRange(1, 30);
    diners_->setMinimumHeight(40);
    const auto pair = [](QWidget* first, QWidget* second, int firstStretch) {
        auto* row = new QHBoxLayout;
        row->addWidget(first, firstStretch);
        row->addWidget(second, 1);
        return row;
    };
    figures->addRow(OrderScreenTexts::tr("Last touched"), pair(lastGoods_, lastQuantity_, 3));
    figures->addRow(OrderScreenTexts::tr("Lines / quantity"), pair(lineCount_, quantity_, 1));
    figures->addRow(OrderScreenTexts::tr("Amount / discount"), pair(amount_, discount_, 1));
    figures->addRow(OrderScreenTexts::tr("Invoice / tax"), pair(invoiceKind_, tax_, 1));
    figures->addRow(OrderScreenTexts::tr("Total"), total_);
    // The customer whose price percent the goods take (`ctm` `discrate`).
    customer_ = new QLineEdit{panel};
    customer_->setObjectName("fgetkey2");
    customer_->setPlaceholderText(OrderScreenTexts::tr("Customer no."));
    customer_->setMaxLength(10);
    customer_->setMinimumHeight(40);
    customer_->installEventFilter(new ReturnEndsEntry{lines_, customer_});
    connect(customer_, &QLineEdit::editingFinished, this, [this] {
        if (trim(customer_->text()) != trim(textOf(document_->head(), "ctmno")))
            change([this] { return document_->setHead({{"ctmno", trim(customer_->text())}}); });
    });
    figures->addRow(OrderScreenTexts::tr("Diners / customer"), pair(diners_, customer_, 1));
    layout->addLayout(figures);

    auto* finish = new QHBoxLayout;
    QPushButton* sendButton = padButton(OrderScreenTexts::tr("Send order"), "sendbtn", panel);
    QPushButton* cancel = padButton(OrderScreenTexts::tr("Cancel"), "cancelbtn", panel);
    sendButton->setDefault(true);
    connect(sendButton, &QPushButton::clicked, this, [this] { send(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    finish->addWidget(sendButton, 2);
    finish->addWidget(cancel, 1);
    layout->addLayout(finish);
    return panel;
}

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
    goods_->setStyle([this, plain](const Row& goods) {
        return orderpad::mainPadStyle(goods, {"tsgcolor", "tsgfont", "tsgbcolor"}, true, &kindRow_, plain);
    });
    connect(menus_, &PadGrid::touched, this, [this](const Row& menu) {
        menu_ = menu["tsmno"].text();
        menus_->remark();
        run([this]() -> Result<> {
            goods_->clear();
            return kinds_->fill([this] {
                return store_.rows(orderpad::table::tsmmk, {{"tsmno", menu_}}, {"line_no"});
            });
        });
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
    panel->setObjectName("twolevel");
    auto* layout = new QVBoxLayout{panel};
    categories_ = new PadGrid{"kbtn", 6, 6, panel};
    categories_->setObjectName("kindctn");
    categories_->setCaption([](const Row& category) { return textOf(category, "tsmname"); });
    categories_->setChosen([this](const Row& category) { return trim(category["tsmno"].text()) == trim(menu_); });
    menuItems_ = new PadGrid{"gbtn", 20, 5, panel};
    menuItems_->setObjectName("goodctn");
    menuItems_->setCaption([this](const Row& goods) {
        return captionOf(textOf(goods, "goodname"),
                         orderpad::goodsPriceText(goods["saleprice"].number(), runtime_.settings()));
    });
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
    scale_->setRange(0, 99999);
    scale_->setSingleStep(10);
    scale_->setMinimumSize(160, 44);
    weighing->addWidget(scale_);
    weighing->addStretch(1);
    layout->addLayout(weighing);
    return panel;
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

void OrderScreen::touchGoods(const Row& goods) {
    change([&]() -> Result<> {
        const orderpad::GoodsButton button{
            textOf(goods, "goodno"), textOf(goods, "goodname2"), Decimal::leading(goodsPrice(goods)),
            goods["tsmno"].text(),   goods["kpkno"].integer(),   goods["pkno"].integer()};
        // A touch that fails after it added its line leaves the line in the order: the screen shows it all the same.
        const Result<bool> touched =
            orderpad::touchGoods(store_, *document_, *this, button, textOf(document_->head(), "ctmno"));
        if (!touched)
            refigure();
        showLines();
        return touched ? Result<>{} : fail(touched.error());
    });
}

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

void OrderScreen::showLines() {
    const sales::Lines all = document_->lines().value_or(sales::Lines{});
    const sales::LineKey current = document_->current()["pkno"].integer();
    const QSignalBlocker quiet{lines_};
    lines_->setRowCount(static_cast<int>(all.size()));
    int selected = -1;
    for (int at = 0; at < std::ssize(all); ++at) {
        const Row& line = all[at];
        // A weighed goods shows its weight as it was read.
        const QStringList texts{textOf(line, "goodname2"), line["tradeqty"].number().toString(),
                                line["saleprice"].number().toString(decimalsOf(runtime_.settings()).price),
                                textOf(line, "rem")};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem{texts[column]};
            item->setData(Qt::UserRole, QVariant::fromValue<qint64>(line["pkno"].integer()));
            if (column == 1 || column == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (sales::kindOf(line) == sales::kind::promotion && column == 2)
                item->setForeground(Qt::red);
            lines_->setItem(at, column, item);
        }
        if (line["pkno"].integer() == current)
            selected = at;
    }
    if (selected >= 0) {
        lines_->selectRow(selected);
        lines_->scrollToItem(lines_->item(selected, 0));
    }
    // The waiter goes on at the order lines, as after every touch of the pad.
    lines_->setFocus();
    tasteMemo_ = document_->current()["omemo"].text();
    tastes_->remark();
}

void OrderScreen::currentLineChanged() {
    const QList<QTableWidgetItem*> chosen = lines_->selectedItems();
    if (chosen.isEmpty())
        return;
    (void)document_->goTo(chosen.front()->data(Qt::UserRole).toLongLong());
    tasteMemo_ = document_->current()["omemo"].text();
    tastes_->remark();
}

void OrderScreen::changeQuantity(int step) {
    change([&] { return setQuantity(document_->current()["tradeqty"].number() + Decimal{step}); });
}

Result<> OrderScreen::setQuantity(Decimal quantity) {
    const Row line = document_->current();
    if (line["pkno"].integer() == 0)
        return {};
    TRY(document_->change(line["pkno"].integer(), {{"tradeqty", std::max(quantity, Decimal{1})}}));
    refigure();
    showLines();
    return {};
}

void OrderScreen::removeLine() {
    change([&]() -> Result<> {
        const Row line = document_->current();
        if (line["pkno"].integer() == 0)
            return {};
        const std::int64_t group = line["bpkno"].integer();
        for (const Row& other : TRY(document_->lines()))
            if (other["bpkno"].integer() == group)
                TRY(document_->remove(other["pkno"].integer()));
        TRY(document_->goToOrLast(std::nullopt));
        refigure();
        showLines();
        return {};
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
        const Result<QString> sent = sendTableOrder(store_, request_, *order_, *document_, diners_->value(),
                                                    shown.total, {invoiceKind(), shown.tax, shownPad()}, seating_);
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

void OrderScreen::showFigures(const orderpad::OrderFigures& figures) {
    const Decimals decimals = decimalsOf(runtime_.settings());
    const auto money = [&decimals](Decimal amount) { return amount.toString(decimals.amount); };
    // The two-level pad counts no lines; the screen shows them all the same.
    lineCount_->setText(QString::number(
        figures.lineCount.value_or(document_ ? std::ssize(document_->lines().value_or(sales::Lines{})) : 0)));
    if (figures.quantity)
        quantity_->setText(figures.quantity->toString(decimals.quantity));
    amount_->setText(money(figures.amount));
    discount_->setText(money(figures.discount));
    tax_->setText(money(figures.tax));
    total_->setText(money(figures.total));
}

void OrderScreen::showLastGoods(const QString& name, Decimal quantity) {
    lastGoods_->setText(name);
    lastQuantity_->setText(quantity.toString(decimalsOf(runtime_.settings()).quantity));
}

} // namespace qn::restaurant
