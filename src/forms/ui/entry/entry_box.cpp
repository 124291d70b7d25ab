/*
 * A line box that keeps a typed value beside its text. Display sets the type, mask and alignment
 * from a value and remembers both the value and the text shown. Typing passes the validator, which
 * lets through what the format admits; whether it makes a whole value is settled in commit, which
 * checks, stores and displays it anew. Code that changes the text has to call notifyChange itself,
 * since textEdited is sent for the user's edits only.
 */
#include "forms/ui/entry/entry_box.h"

#include "core/runtime.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"
#include "platform/base/tr.h"

#include <QKeyEvent>
#include <QValidator>

namespace qn {
namespace {

struct EntryBoxTexts {
    Q_DECLARE_TR_FUNCTIONS(EntryBoxTexts)
};

/// Keys, pasting and input methods all come through here.
class Admission final : public QValidator {
public:
    explicit Admission(EntryBox& box) : QValidator{&box}, box_(box) {}

    State validate(QString& text, int& caret) const override {
        const std::optional<QString> admitted = box_.format().admit(text, caret >= text.size());
        // QLineEdit then drops the change and keeps the text that it had.
        if (!admitted)
            return Invalid;
        text = *admitted;
        // The admitted text can be shorter than the one typed, so the caret is held within it.
        caret = std::min<int>(caret, text.size());
        return Acceptable;
    }

private:
    EntryBox& box_;
};

} // namespace

EntryBox::EntryBox(StdForms& form, EntryBehaviour::Pieces pieces)
    : QLineEdit{&form}, ValueControl{form}, behaviour_(new EntryBehaviour{form, *this, pieces}) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setValidator(new Admission{*this});
    behaviour_->commit = [this] { return commit(); };
    connect(this, &QLineEdit::textEdited, this, [this] { notifyChange(); });
}

Value EntryBox::value() const {
    // An unedited box answers the value that it was given, so nothing is lost by the way it is
    // shown. Edited text that cannot be read gives an empty date here; commit refuses it before
    // anything is stored.
    return isEdited() ? format_.read(typed()).value_or(QDate{}) : value_;
}

void EntryBox::enter(const Value& value) {
    // Unlike display, this leaves value_ and shown_ alone, so takeBack still returns to the former
    // value.
    setText(format_.show(value));
    notifyChange();
}

void EntryBox::setMask(const QString& mask) {
    // Read before the mask changes, because the typed text has to be understood by the old one.
    const Value held = value();
    format_.mask = mask;
    display(held);
}

void EntryBox::setMaxBytes(int bytes) {
    format_.maxBytes = bytes;
    updateGeometry();
}

void EntryBox::setColumns(int columns) {
    columns_ = columns;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

QSize EntryBox::sizeHint() const {
    // Without set columns the width follows the format, from 2 to 40: a format 60 wide gets 40.
    // Room for one more digit is added below.
    const int columns = columns_ > 0 ? columns_ : std::clamp(std::min(format_.width(), maxLength()), 2, 40);
    return {fontMetrics().horizontalAdvance('0') * (columns + 1) + 2 * look::gap, QLineEdit::sizeHint().height()};
}

void EntryBox::display(const Value& value) {
    // A null carries no type, so the box keeps the one it has.
    if (!value.isNull())
        format_.type = value.type();
    format_.dateForm = form().runtime().dateForm();
    const bool isText = format_.type == Value::Type::Text;
    // Also runs with empty places when a mask is set, to remove it. It comes before setText, so
    // that the text is laid into the new mask.
    if (const QString places = format_.places(); !places.isEmpty() || !inputMask().isEmpty())
        setInputMask(places);
    setAlignment((format_.type == Value::Type::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // A password box has hints of its own from its echo mode, which are kept.
    if (echoMode() == Normal)
        setInputMethodHints(isText ? Qt::ImhNone : Qt::ImhFormattedNumbersOnly);
    setText(format_.show(value));
    // Otherwise setText leaves the caret at the end, and a long text would show its tail.
    if (!hasFocus() || !inputMask().isEmpty())
        setCursorPosition(0);
    value_ = value;
    // Read back from the box, as a mask can make it differ from the text that was set.
    shown_ = typed();
    updateGeometry();
}

void EntryBox::adopt(const Field& field) {
    format_.adopt(field);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // The hot key of a disabled button would otherwise type its letter.
    if (event->modifiers() == Qt::AltModifier)
        return event->ignore();
    // Esc first takes back an edit; with none to take back it goes on as an ordinary key.
    if (event->key() != Qt::Key_Escape || !isEdited())
        return QLineEdit::keyPressEvent(event);
    takeBack();
}

void EntryBox::takeBack() {
    display(value_);
    notifyChange();
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QFocusEvent entered = withoutSelecting(*event);
    QLineEdit::focusInEvent(&entered);
}

// In a password box displayText gives the placeholder characters, so text is read there.
QString EntryBox::typed() const {
    // Under a mask `text` closes up the places that were left blank.
    return inputMask().isEmpty() || echoMode() != Normal ? text() : displayText();
}

Verdict EntryBox::commit() {
    // Noted at the start, because the display below ends the edit and onChange still depends on
    // it.
    const bool edited = isEdited();
    if (edited && !format_.read(typed())) {
        // The form to type is named by an example, in the order and with the Western year that the box shows.
        Runtime& runtime = form().runtime();
        const Value example = format_.type == Value::Type::Date ? Value{runtime.today()}
                                                                : Value{QDateTime{runtime.today(), QTime{9, 30}}};
        return Refusal{
            runtime.text("日期不正確", "Invalid date") +
            EntryBoxTexts::tr(": type it as %1, with the year of the Western calendar").arg(format_.show(example))};
    }
    // Runs for an unedited box too. A refusal here or from the store returns before display, so
    // the typed text stays to be corrected.
    if (Verdict refusal = check ? check(value()) : Verdict{})
        return refusal;
    if (edited) {
        if (Verdict refusal = verdictOf(store(value())))
            return refusal;
        display(value());
        refresh();
    }
    // Runs after each accepted commit, while onChange follows only an edited one.
    if (onAccept)
        onAccept();
    if (edited && onChange)
        onChange();
    return {};
}

} // namespace qn
