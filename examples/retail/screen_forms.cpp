// The forms that a host program offers its tiles, as this screen offers them.
#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/workspace.h"
#include "retail/retail_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace qn::retail {
namespace {

struct RetailScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(RetailScreenTexts)
};

/// Room that a window manager's title bar takes beside the title: its icon and its three buttons.
constexpr int titleBarButtons = 160;

int titleRoom(const QWidget& dialog) {
    return dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + titleBarButtons;
}

/// Wide enough that the title shows whole in the title bar, in either language.
void fitTitle(QDialog& dialog) {
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), titleRoom(dialog)));
}

/// A choice from a list, under a title that shows whole.
std::optional<QString> chosenItem(QWidget* parent, const QString& title, const QString& label,
                                  const QStringList& choices, int current) {
    QInputDialog dialog{parent};
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    // Set after the items, since a list that cannot be edited takes only a text it already holds.
    // An index outside the list gives an empty text, which leaves the first entry selected.
    dialog.setTextValue(choices.value(current));
    // The form sizes itself to its contents, so its list is what is widened.
    if (auto* list = dialog.findChild<QComboBox*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins{};
        list->setMinimumWidth(titleRoom(dialog) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

// The choice goes from 0 to the most the promotion grants; with nothing to grant there is nothing to ask.
tiles::AddOnChoice RetailScreen::getitemg(const tiles::AddOnOffer& offer) {
    constexpr int manyAddOns = 9999;
    // Fractions are cut, so 2.7 grants 2. The clamp comes before the narrowing to int, so a huge
    // maximum ends at 9999, and a negative one, or one with no integer value, at 0.
    const int maximum =
        static_cast<int>(std::clamp<qint64>(offer.maximum.truncated().toInteger().value_or(0), 0, manyAddOns));
    if (maximum == 0)
        return {0, false};
    bool confirmed = false;
    // A cancelled dialog returns its starting value, 1, so the quantity counts only when confirmed
    // is true.
    const int quantity = QInputDialog::getInt(
        this, RetailScreenTexts::tr("Add-on purchase"),
        RetailScreenTexts::tr("With %1 you may buy %2. How many?").arg(offer.goodsName, offer.addOnName), 1, 0, maximum,
        1, &confirmed);
    return {Decimal{quantity}, confirmed};
}

void RetailScreen::bomadd() {
    runtime_.prompts().show(
        {RetailScreenTexts::tr("Set meal"),
         RetailScreenTexts::tr("The contents of a set meal are added by the main program's set meal form.")});
}

// Without an ok flag a cancelled dialog cannot be told from an accepted one: cancelling gives the
// starting value of 1. The range also lets the user answer 0.
Decimal RetailScreen::peopleadd() {
    return QInputDialog::getInt(this, RetailScreenTexts::tr("Head count"), RetailScreenTexts::tr("People admitted:"), 1,
                                0, 999);
}

QString RetailScreen::getpromo(const std::vector<Row>& candidates) {
    // None takes index 0, so the 1 passed below preselects the first candidate.
    QStringList choices{RetailScreenTexts::tr("None")};
    for (const Row& row : candidates)
        choices << trim(row["promono"].text());
    const std::optional<QString> answer =
        chosenItem(this, RetailScreenTexts::tr("Bundle promotions"), RetailScreenTexts::tr("Promotion:"), choices, 1);
    // Cancelling and None give the same answer: ten spaces, the full width of a blank promono
    // field, not an empty string.
    return answer && *answer != choices.front() ? *answer : QString{10, u' '};
}

QString RetailScreen::lookpgood(const QString& goodno, const std::vector<Row>& units) {
    QStringList choices;
    // The goods number must come first and hold no space, because the answer is cut at its first
    // space: "W12  name / unit" gives W12. Cancelling keeps the goods number the caller passed.
    for (const Row& row : units)
        choices << trim(row["goodno"].text()) + "  " + trim(row["goodname"].text()) + " / " + trim(row["unit"].text());
    const std::optional<QString> answer =
        chosenItem(this, RetailScreenTexts::tr("Package units"), RetailScreenTexts::tr("Unit:"), choices, 0);
    return answer ? answer->section(u' ', 0, 0) : goodno;
}

// Writes the ticks back into options only after OK; on Cancel the options keep their state and a
// default ProcessChoice is returned.
tiles::ProcessChoice RetailScreen::processOptions(const QString& form, std::vector<tiles::ProcessOption>& options) {
    QDialog dialog{this};
    dialog.setObjectName(form);
    dialog.setWindowTitle(RetailScreenTexts::tr("Processing options"));
    auto* layout = new QFormLayout(&dialog);
    // Runs in step with options, so index i means the same option in both. The layout gives the
    // boxes to the dialog, which deletes them when it goes out of scope.
    std::vector<QCheckBox*> boxes;
    for (const tiles::ProcessOption& option : options) {
        boxes.push_back(new QCheckBox(trim(option.row["mkname"].text())));
        layout->addRow(boxes.back());
    }
    // In the company's places, as the tiles show quantities and prices.
    const Decimals places = decimalsOf(runtime_.settings());
    auto* quantity = new QDoubleSpinBox;
    quantity->setObjectName("quantity");
    quantity->setDecimals(places.quantity);
    quantity->setRange(0, 999);
    quantity->setValue(1);
    auto* price = new QDoubleSpinBox;
    price->setObjectName("price");
    price->setDecimals(places.price);
    price->setRange(0, 99999);
    layout->addRow(RetailScreenTexts::tr("Quantity"), quantity);
    layout->addRow(RetailScreenTexts::tr("Unit price"), price);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    fitTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i].chosen = boxes[i]->isChecked();
    // Going through text with the spin box's own places keeps binary fractions out of the Decimal:
    // with two places, 0.1 is parsed from "0.10".
    return {true, Decimal::parse(QString::number(quantity->value(), 'f', places.quantity)).value_or(Decimal{}),
            Decimal::parse(QString::number(price->value(), 'f', places.price)).value_or(Decimal{})};
}

Decimal RetailScreen::gettare() {
    // Text that does not parse as a number counts as Decimal{}, and cancelling hands an empty text
    // to the same parse.
    return Decimal::parse(QInputDialog::getText(this, RetailScreenTexts::tr("Tare"),
                                                RetailScreenTexts::tr("Tare (catties):"), QLineEdit::Normal, "0"))
        .value_or(Decimal{});
}

// Changes every record with this goods number, not just the first, and succeeds without writing
// when there is none. The first failure ends the loop and is returned; records updated before it
// are not put back here.
Result<> RetailScreen::writeLoan(const QString& goodno, const Changes& loan) {
    const std::shared_ptr<Table> goods = TRY(runtime_.tables().open("goods"));
    for (const Record& record : TRY(goods->select(*goods->structure().find("goodno"), goodno)))
        TRY(goods->update(record.number, loan));
    return {};
}

// The customer number passed in is ignored; the member typed here is the one written. The loan
// number is L and the day, so loans of one day share it, and a loan made on 5 March falls due on
// 19 March.
bool RetailScreen::borrowadd(const QString& goodno, const QString&) {
    bool given = false;
    const QString member =
        QInputDialog::getText(this, RetailScreenTexts::tr("Lend"), RetailScreenTexts::tr("Member number:"),
                              QLineEdit::Normal, "C001", &given);
    if (!given || trim(member).isEmpty())
        return false;
    const QDate today = runtime_.clock().today();
    return succeeded(runtime_, writeLoan(goodno, {{"ctmno", trim(member)},
                                                  {"btradeno", "L" + today.toString("yyyyMMdd")},
                                                  {"bedate", today.addDays(14)}}));
}

bool RetailScreen::retboradd(const QString& goodno, const QString& ctmno, const QString&) {
    const Box question{RetailScreenTexts::tr("Return"),
                       RetailScreenTexts::tr("Does %1 return %2?").arg(ctmno, goodno),
                       Box::Icon::Question,
                       {Answer::Yes, Answer::No}};
    if (runtime_.prompts().show(question) != Answer::Yes)
        return false;
    // Blanks the same three fields that borrowadd fills, so a field added there has to be cleared
    // here too.
    return succeeded(runtime_, writeLoan(goodno, {{"ctmno", ""}, {"btradeno", ""}, {"bedate", QDate{}}}));
}

void RetailScreen::openGoods(const QString& goodno) {
    runtime_.prompts().show(
        {RetailScreenTexts::tr("Goods"),
         RetailScreenTexts::tr("Here the main program would open its goods form, showing the goods %1.").arg(goodno)});
}

} // namespace qn::retail
