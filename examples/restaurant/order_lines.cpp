/*
 * Builds the part of the order screen that lists the order and keeps it in step with the document:
 * buildLines creates the table, buttons and boxes, and the show methods fill them. The document's
 * current line is the shared state: selecting a row moves it, and the quantity and delete buttons
 * act on it. Those edits run inside change, which marks the order unsent if its contents differ
 * afterwards, then work out the figures and redraw the table. buildLines has to run before the
 * show methods, and showLines also needs the document open and the taste grid built.
 */
#include "restaurant/order_screen.h"

#include "core/decimals.h"
#include "core/runtime.h"
#include "orderpad/order_totals.h"
#include "orderpad/ui/pad_grid.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "sales/totals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The order screen's lines widget: the order's lines, the buttons that change them, and the boxes of its figures.

namespace qn::restaurant {

namespace {
// The macro gives tr() a translation context named after this struct, so a new name would part the
// texts from their translations.
struct OrderScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(OrderScreenTexts)
};
} // namespace

using sales::textOf;

namespace {

QPushButton* padButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton{text, parent};
    button->setObjectName(name);
    button->setMinimumSize(96, 56);
    return button;
}

// A label rather than an edit, so the user cannot type into a figure; showFigures and
// showLastGoods set its text.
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
    // The vertical header sizes rows to their contents and so asks for this hint: a cell that
    // needs 52 pixels of height gets 62. The width is left as it was.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize{0, 10};
    }
};

/// Return in a box ends its entry and goes back to the order lines, rather than sending the order.
class ReturnEndsEntry final : public QObject {
public:
    // The filter belongs to parent but only points at next, which must still exist whenever a key
    // arrives.
    ReturnEndsEntry(QWidget* next, QObject* parent) : QObject(parent), next_(next) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                // The box never handles a key that is swallowed below, so its signal is emitted
                // here to have the entry taken over. Moving the focus afterwards can make the box
                // emit it again, so a connected slot must bear a repeat.
                Q_EMIT box->editingFinished();
                next_->setFocus();
                // Stops the key here. Passed on, it would reach the dialog, whose default button
                // sends the order.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* next_;
};

} // namespace

// All widgets made here hang below the returned panel, which is itself a child of the screen, so
// they are deleted with it. The constructor places the panel in its layout.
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
    // A view does not own its delegate, so the table is also made the delegate's parent.
    lines_->setItemDelegate(new RoomyLines{lines_});
    lines_->setTextElideMode(Qt::ElideNone);
    lines_->verticalHeader()->setMinimumSectionSize(40);
    lines_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lines_->verticalHeader()->hide();
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fires when the user picks another row. showLines blocks this signal while it rebuilds the
    // table.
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
    // The order of the two items matters: offerInvoiceKinds rewrites the text at index 1 when the
    // page changes, so the taxed kind has to stay second. The three-level name is only the start,
    // as the pad tabs are not built yet.
    invoiceKind_->addItems(
        {sales::twoPartInvoiceKind, orderpad::taxedInvoiceKind(runtime_, orderpad::Pad::ThreeLevel)});
    invoiceKind_->setMinimumHeight(40);
    // Connected after the items are in, because the first item becomes current as it is added and
    // would set off refigure in the middle of construction.
    connect(invoiceKind_, &QComboBox::currentTextChanged, this, [this] { refigure(); });
    diners_ = new QSpinBox{panel};
    diners_->setObjectName("inpeople");
    // The spin box holds any value set from code to this range too: an order kept with 35 diners
    // would show 30.
    diners_->setRange(1, 30);
    diners_->setMinimumHeight(40);
    // Puts two widgets in one form row. The second has a stretch of 1, so a first stretch of 3
    // gives the name of the last goods about three quarters of the width.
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
        // Acts only on a number that differs from the head's, which makes a repeated signal
        // harmless and keeps a mere visit to the box from counting as a touch. Later touches of
        // goods read the number from the head.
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
    // reject is virtual, so this reaches the screen's own version, which asks before unsent orders
    // are dropped.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    finish->addWidget(sendButton, 2);
    finish->addWidget(cancel, 1);
    layout->addLayout(finish);
    return panel;
}

// Rebuilds every row from the document and then selects the row of its current line. Lines that
// cannot be read show as an empty table.
void OrderScreen::showLines() {
    const sales::Lines all = document_->lines().value_or(sales::Lines{});
    const sales::LineKey current = document_->current()["pkno"].integer();
    // Without the blocker, rebuilding and selecting would call currentLineChanged, which moves the
    // document's current line while the table is still being filled.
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
            // Every cell carries its line's key, so currentLineChanged can take the key from
            // whichever selected cell comes first.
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
    // The blocked selection signal did not run currentLineChanged, so the taste marks are brought
    // up to date here. The memo must be set before remark, because the grid's chosen test reads
    // it.
    tasteMemo_ = document_->current()["omemo"].text();
    tastes_->remark();
}

void OrderScreen::currentLineChanged() {
    const QList<QTableWidgetItem*> chosen = lines_->selectedItems();
    // A cleared selection leaves the document on the line it was on, so the buttons still have a
    // line to act on.
    if (chosen.isEmpty())
        return;
    (void)document_->goTo(chosen.front()->data(Qt::UserRole).toLongLong());
    tasteMemo_ = document_->current()["omemo"].text();
    tastes_->remark();
}

void OrderScreen::changeQuantity(int step) {
    change([&] { return setQuantity(document_->current()["tradeqty"].number() + Decimal{step}); });
}

// Sets the current line's quantity, never below 1: a step of -1 from 1 gives 0, which is raised to
// 1, so a line leaves the order only by removeLine. A key of 0 means that there is no current
// line, and nothing happens. It does not call change itself; changeQuantity wraps it, while
// openQuantityPad calls it directly.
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
        // The current line has just been removed, so the document needs a new position before
        // showLines looks for the row to select.
        TRY(document_->goToOrLast(std::nullopt));
        refigure();
        showLines();
        return {};
    });
}

void OrderScreen::showFigures(const orderpad::OrderFigures& figures) {
    const Decimals decimals = decimalsOf(runtime_.settings());
    const auto money = [&decimals](Decimal amount) { return amount.toString(decimals.amount); };
    // The two-level pad counts no lines; the screen shows them all the same.
    lineCount_->setText(QString::number(
        figures.lineCount.value_or(document_ ? std::ssize(document_->lines().value_or(sales::Lines{})) : 0)));
    // A figure without a quantity leaves the box as it was instead of blanking it.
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
