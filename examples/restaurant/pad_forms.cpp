/*
 * Builds the touch forms that ask for a quantity, flavours or a paired promotion, along with the
 * heading, buttons and placement helpers they use. Each form keeps its answer in its own members
 * while it is open, and the caller reads it once the form has closed. In the quantity form, screen
 * keys and keyboard keys end in the same handler. In the flavour form, touches go through a picker
 * tied to the set on show, and the last accepted result is kept apart from that picker, so it
 * outlives a change of set. Leaving the flavour form without confirming yields an empty answer.
 */
#include "restaurant/pad_forms.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/button_style.h"
#include "orderpad/flavour_picker.h"
#include "orderpad/pad_store.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "sales/document.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::restaurant {

namespace {
// Free functions have no tr() of their own; the macro supplies one whose translation context is
// this struct's name, so renaming the struct detaches its texts from their translations.
struct PadFormsTexts {
    Q_DECLARE_TR_FUNCTIONS(PadFormsTexts)
};
} // namespace

using sales::textOf;

namespace {

// Both the starting quantity and typed digits are held to this bound, which also keeps the
// multiplication by ten in `press` far inside an int.
constexpr int mostQuantity = 99999;

// The object name is how a button can be found from outside the form. The expanding policy lets
// the keys share whatever space the form has, down to the minimum size.
QPushButton* formButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton{text, parent};
    button->setObjectName(name);
    button->setMinimumSize(88, 56);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

QLabel* formHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel{text, parent};
    QFont font = label->font();
    font.setPointSize(13);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The callback is captured by copy because it runs long after this function has returned.
// Cancelling never runs it.
QDialogButtonBox* confirmOrCancel(QDialog* form, const std::function<void()>& confirmed) {
    auto* buttons = new QDialogButtonBox{form};
    QPushButton* confirm = buttons->addButton(PadFormsTexts::tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(PadFormsTexts::tr("Cancel"), QDialogButtonBox::RejectRole);
    confirm->setObjectName("okbtn");
    cancel->setObjectName("cancelbtn");
    for (QPushButton* button : {confirm, cancel})
        button->setMinimumSize(140, 56);
    // The callback comes before accept(), so what it stores is already in place when exec()
    // returns to the caller.
    QObject::connect(buttons, &QDialogButtonBox::accepted, form, [form, confirmed] {
        confirmed();
        form->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, form, &QDialog::reject);
    return buttons;
}

// All three conditions must hold: `mtqtyadd` opened at 0, 0 is a phone form, while `tqtyadd` at 0,
// 0 and `mtqtyadd` at 0, 5 are desktop ones.
bool isPhoneForm(const orderpad::FormCall& form) {
    return form.name.startsWith(u'm') && form.first == 0 && form.second == 0;
}

void placeForm(QDialog& form, const orderpad::FormCall& call, QSize desktopSize) {
    if (!isPhoneForm(call)) {
        form.resize(desktopSize);
        return;
    }
    form.setStyleSheet("QPushButton { font-size: 20px; min-height: 72px; }");
    // A form without a parent has no window to copy, so it is maximized, as it is over a maximized
    // station.
    const QWidget* station = form.parentWidget() ? form.parentWidget()->window() : nullptr;
    if (station && !station->isMaximized())
        form.setGeometry(station->geometry());
    else
        form.setWindowState(Qt::WindowMaximized);
}

// A quantity outside the range is pulled to its nearest end: -3 starts at 0 and 120000 at 99999.
QuantityForm::QuantityForm(const orderpad::FormCall& form, int quantity, QWidget* parent)
    : QDialog(parent), quantity_(std::clamp(quantity, 0, mostQuantity)) {
    setObjectName(form.name);
    setWindowTitle(PadFormsTexts::tr("Quantity"));
    auto* layout = new QVBoxLayout{this};
    shown_ = new QLabel{QString::number(quantity_), this};
    shown_->setObjectName("lnTradeqty");
    shown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown_->setFrameShape(QFrame::StyledPanel);
    shown_->setMinimumHeight(56);
    shown_->setStyleSheet("font-size: 30px; font-weight: bold; padding: 0 12px;");
    layout->addWidget(shown_);
    auto* keys = new QGridLayout;
    // The list is read row by row into three columns: "0" stands at index 10, so it lands in row
    // 3, column 1, below the "2".
    const QStringList order{"7", "8", "9", "4", "5", "6", "1", "2", "3", "C", "0", "←"};
    for (int at = 0; at < order.size(); ++at) {
        const QString& key = order[at];
        const QString name = key == "C" ? "keyclear" : key == "←" ? "keyback" : "key" + key;
        QPushButton* button = formButton(key, name, this);
        // Without this a touched key would take the keyboard focus, and a later space bar would
        // press that key again.
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet("font-size: 24px;");
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
        keys->addWidget(button, at / 3, at % 3);
    }
    layout->addLayout(keys, 1);
    // Nothing is left to do on confirming, since each key press has already updated the quantity.
    layout->addWidget(confirmOrCancel(this, [] {}));
    placeForm(*this, form, {360, 460});
}

void QuantityForm::press(const QString& key) {
    if (key == "C") {
        quantity_ = 0;
    } else if (key == "←") {
        // Integer division drops the last digit: 125 becomes 12, and 5 becomes 0. It works on the
        // quantity given too, and digits typed afterwards are appended to what remains.
        quantity_ /= 10;
    } else {
        // The first digit replaces the quantity given; the next ones follow it.
        const int digit = key.toInt();
        // Starting from 3, the keys 1 and 2 give 1 and then 12, not 31 and 312.
        const int next = typed_ ? quantity_ * 10 + digit : digit;
        // A digit that would pass the bound is ignored and the quantity stays: 12345 followed by 6
        // remains 12345.
        if (next <= mostQuantity)
            quantity_ = next;
    }
    typed_ = true;
    shown_->setText(QString::number(quantity_));
}

// Digits, Backspace and Delete act as the keypad's keys. The rest goes to QDialog, which keeps
// Enter and Escape working.
void QuantityForm::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() == 1 && text.front().isDigit())
        press(text);
    else if (event->key() == Qt::Key_Backspace)
        press("←");
    else if (event->key() == Qt::Key_Delete)
        press("C");
    else
        QDialog::keyPressEvent(event);
}

// A confirmed 0 is a real answer, so a caller that must tell it from leaving the form passes a
// `cancelled` value outside 0 to 99999.
int askQuantity(QWidget* parent, const orderpad::FormCall& form, int quantity, int cancelled) {
    QuantityForm asked{form, quantity, parent};
    return asked.exec() == QDialog::Accepted ? asked.quantity() : cancelled;
}

FlavourForm::FlavourForm(orderpad::PadStore& store, const QString& category, std::int64_t goods, const QString& name,
                         QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName("flavorform");
    setWindowTitle(PadFormsTexts::tr("%1: flavours").arg(name));
    resize(980, 640);
    setStyleSheet("QPushButton:checked { background: #ffd27f; border: 3px solid #b86e00; font-weight: bold; }");
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(formHeading(PadFormsTexts::tr("%1: flavour sets").arg(name), this));

    const Result<std::vector<Row>> sets =
        store.rows(orderpad::table::tsfset, {{"tsmno", category}, {"pkno", goods}}, {"fsetno"});
    // A failed read is reported but does not stop the form: it opens without set buttons, and the
    // tastes below are still built.
    if (!sets)
        msgbox(store.runtime(), "S " + sets.error().message);
    auto* setRow = new QHBoxLayout;
    QStringList setNumbers;
    for (const Row& set : sets.value_or(std::vector<Row>{})) {
        const QString number = textOf(set, "fsetno");
        setNumbers << number;
        QString caption = PadFormsTexts::tr("Set %1").arg(number);
        // The limits are added to the caption only off the server and when both are filled in: set
        // F1 with 1 and 3 reads "Set F1 (choose 1 to 3)". A failed read leaves the plain caption
        // without a message.
        if (const Result<std::optional<Row>> limits = store.first({"flavor", "ts_"}, {{"fsetno", number}});
            !store.onServer() && limits && *limits && !(**limits)["minqty"].isEmpty() &&
            !(**limits)["maxqty"].isEmpty())
            caption += PadFormsTexts::tr(" (choose %1 to %2)")
                           .arg((**limits)["minqty"].integer())
                           .arg((**limits)["maxqty"].integer());
        QPushButton* button = formButton(caption, "fset" + QString::number(setNumbers.size()), this);
        button->setCheckable(true);
        // Exclusivity covers the auto-exclusive buttons of one parent. The taste buttons share
        // that parent but do not set it, so several tastes can be checked at once.
        button->setAutoExclusive(true);
        button->setChecked(setNumbers.size() == 1);
        connect(button, &QPushButton::clicked, this, [this, number] { showSet(number); });
        setRow->addWidget(button);
    }
    setRow->addStretch(1);
    layout->addLayout(setRow);

    const Result<std::vector<Row>> tastes = store.rows(orderpad::table::taste, {}, {"tasteno"});
    if (!tastes)
        msgbox(store.runtime(), "S " + tastes.error().message);
    const std::vector<Row> shown = tastes.value_or(std::vector<Row>{});
    auto* grid = new QGridLayout;
    // The grid has five rows of seven, so button 8 starts the second row. Tastes after the 35th
    // get no button; places without a taste get a hidden one.
    for (int number = 1; number <= 35; ++number) {
        const Row* taste = number <= std::ssize(shown) ? &shown[number - 1] : nullptr;
        const Decimal price = taste ? (*taste)["taprice"].number() : Decimal{};
        const QString priceText = orderpad::tastePriceText(price, store.runtime().settings());
        QPushButton* button = formButton(
            taste ? textOf(*taste, "taname") + (priceText.isEmpty() ? QString{} : u'\n' + priceText) : QString{},
            "gflavbtn" + QString::number(number), this);
        if (store.runtime().isEnglish()) {
            QFont font = button->font();
            font.setFamily("Arial");
            button->setFont(font);
        }
        button->setCheckable(true);
        button->setVisible(taste != nullptr);
        // A place without a taste still adds an entry, which keeps `codes_` and `buttons_` in
        // step: button 8 belongs to index 7 in both.
        codes_ << (taste ? textOf(*taste, "tasteno") : QString{});
        // A refused touch shows its message and leaves the choice alone. An accepted one replaces
        // the choice only when the memo changed, and the new choice counts as unconfirmed until
        // OK.
        connect(button, &QPushButton::clicked, this, [this, number] {
            if (const Result<> touched = picker_->touch(codes_[number - 1]); !touched)
                msgbox(store_.runtime(), "S " + touched.error().message);
            else if (picker_->memo() != chosen_.memo)
                chosen_ = {false, picker_->memo(), picker_->names(), picker_->addPrice()};
            // Qt has already toggled the clicked button by now, so the marks are set again from
            // the picker even after a refused touch.
            remark();
        });
        grid->addWidget(button, (number - 1) / 7, (number - 1) % 7);
        buttons_.push_back(button);
    }
    layout->addLayout(grid, 1);
    names_ = new QLabel{PadFormsTexts::tr("None chosen yet"), this};
    names_->setObjectName("stextbox2");
    names_->setWordWrap(true);
    names_->setMinimumHeight(40);
    layout->addWidget(names_);
    layout->addWidget(confirmOrCancel(this, [this] { chosen_.confirmed = true; }));
    // This has to come after the loop that fills `codes_`, which the picker is given, and before
    // any touch, since there is no picker until then.
    showSet(setNumbers.value(0));
}

// The header only forward-declares FlavourPicker, and unique_ptr needs the complete type to delete
// it, so the destructor is defined here.
FlavourForm::~FlavourForm() = default;

// The tastes chosen stay chosen when the waiter turns to another set; its limits apply from the next touch.
void FlavourForm::showSet(const QString& set) {
    picker_ = std::make_unique<orderpad::FlavourPicker>(store_, set, codes_, chosen_.memo);
}

void FlavourForm::remark() {
    for (int at = 0; at < std::ssize(buttons_); ++at)
        buttons_[at]->setChecked(picker_->isChosen(codes_[at]));
    const QString price =
        chosen_.price.isZero()
            ? QString{}
            : PadFormsTexts::tr("  add %1").arg(chosen_.price.toString(decimalsOf(store_.runtime().settings()).price));
    names_->setText(chosen_.names.isEmpty() ? PadFormsTexts::tr("None chosen yet") : chosen_.names + price);
}

// The choice is kept in the form even when it is cancelled; the confirmed flag decides whether the
// caller gets it.
orderpad::Flavours FlavourForm::flavours() const {
    return chosen_.confirmed ? chosen_ : orderpad::Flavours{};
}

// Numbers count from 1, as in the button names; anything outside the grid gives null, while a
// place without a taste gives its hidden button.
QPushButton* FlavourForm::flavour(int number) const {
    return number >= 1 && number <= std::ssize(buttons_) ? buttons_[number - 1] : nullptr;
}

// The height allows one row more than there are promotions, for the refusal button: two promotions
// give 120 + 76 * 3 = 348.
PromotionForm::PromotionForm(orderpad::PadStore& store, const std::vector<Row>& promotions, QWidget* parent)
    : QDialog(parent) {
    setObjectName("getpromo");
    setWindowTitle(PadFormsTexts::tr("Paired promotions"));
    resize(560, 120 + 76 * static_cast<int>(promotions.size() + 1));
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(formHeading(PadFormsTexts::tr("Promotions to pair with"), this));
    const int places = decimalsOf(store.runtime().settings()).price;
    for (const Row& promotion : promotions) {
        // If the partner goods cannot be read or found, its name stays blank and the promotion is
        // still offered.
        const Result<std::optional<Row>> paired = store.first(
            orderpad::table::tsmenui, {{"tsmno", promotion["mtsmno"]}, {"pkno", promotion["mpkno"].integer()}});
        const QString pairedName = paired && *paired ? textOf(**paired, "goodname") : QString{};
        // `promt2` decides which amount counts: 1 shows the special price in `mprice`, anything
        // else the reduction in `mdis`.
        const bool special = promotion["promt2"].integer() == 1;
        const QString offer =
            special ? PadFormsTexts::tr("special NT$%1").arg(promotion["mprice"].number().toString(places))
                    : PadFormsTexts::tr("less NT$%1").arg(promotion["mdis"].number().toString(places));
        const QString number = textOf(promotion, "promono");
        // The heading is already in the layout, so its count is 1 for the first promotion and the
        // names start at `promo1`. A widget added above the loop would shift them.
        QPushButton* button = formButton(PadFormsTexts::tr("%1  with %2  %3").arg(number, pairedName, offer),
                                         "promo" + QString::number(layout->count()), this);
        connect(button, &QPushButton::clicked, this, [this, number] {
            chosen_ = number;
            accept();
        });
        layout->addWidget(button);
    }
    QPushButton* none = formButton(PadFormsTexts::tr("No promotion"), "nopromo", this);
    connect(none, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(none);
}

} // namespace qn::restaurant
