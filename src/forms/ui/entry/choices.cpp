/*
 * Implements a check box, an option group, a drop-down list and a spin box over one pattern. A
 * value comes in through display, which for the first three also notes its type, so that value
 * answers in the same type later. A user's change goes out through changedByUser, and the signals
 * are chosen or blocked so that display does not set that off.
 */
#include "forms/ui/entry/choices.h"

#include "forms/captions.h"
#include "forms/ui/form/focus_guard.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QRadioButton>

namespace qn {
namespace {

EntryBehaviour* makeEntry(StdForms& form, QWidget& control) {
    // Rolling the wheel over a control is not meant to take the focus.
    control.setFocusPolicy(Qt::StrongFocus);
    // The behaviour remembers the focus policy that it finds as the one for an open gate, so the
    // policy is set before this. It is a child of the control and is deleted with it.
    return new EntryBehaviour{form, control, EntryBehaviour::Gate | EntryBehaviour::FunctionKeys};
}

/// A null says nothing about the type, so the control stays as it is.
void noteType(const Value& value, Value::Type type, bool& isOfType) {
    if (!value.isNull())
        isOfType = value.type() == type;
}

} // namespace

ChkBox::ChkBox(StdForms& form, const QString& caption) : QCheckBox{&form}, ValueControl{form} {
    setCaption(caption);
    form.focusGuard().watchHotKey(*this);
    makeEntry(form, *this);
    // The clicked signal is not sent by setChecked, so display does not count as a change by the
    // user.
    connect(this, &QCheckBox::clicked, this, [this] { changedByUser(); });
}

Value ChkBox::value() const {
    return numeric_ ? Value{isChecked() ? 1 : 0} : Value{isChecked()};
}

void ChkBox::setCaption(const QString& caption) {
    setText(withHotKey(caption));
}

void ChkBox::display(const Value& value) {
    noteType(value, Value::Type::Number, numeric_);
    setChecked(!value.isEmpty());
}

OpKey::OpKey(StdForms& form, const QStringList& captions, Qt::Orientation orientation)
    : QWidget{&form}, ValueControl{form}, group_(new QButtonGroup{this}),
      line_(orientation == Qt::Horizontal ? layout::row({layout::stretch}) : layout::column({layout::stretch})) {
    if (orientation == Qt::Vertical)
        line_->setSpacing(0);
    setLayout(line_);
    for (const QString& caption : captions)
        addOption(caption);
    // Starts on the first option. Being a number, the 1 leaves byCaption_ false.
    OpKey::display(1);
    connect(group_, &QButtonGroup::idClicked, this, [this] { changedByUser(); });
}

Value OpKey::value() const {
    if (byCaption_)
        return group_->checkedButton() ? group_->checkedButton()->text() : "";
    // With no option checked the id is -1, which becomes 0.
    return std::max(group_->checkedId(), 0);
}

QAbstractButton* OpKey::addOption(const QString& caption) {
    // Ids run from 1. After two options the next gets id 3 and goes in at index 2, just before the
    // stretch that ends the line.
    const int number = static_cast<int>(group_->buttons().size()) + 1;
    auto* button = new QRadioButton{withHotKey(caption)};
    button->setObjectName("Option" + QString::number(number));
    group_->addButton(button, number);
    line_->insertWidget(number - 1, button);
    makeEntry(form(), *button)->setPiece(EntryBehaviour::FunctionKeys, number <= 2);
    return button;
}

QAbstractButton* OpKey::option(int number) const {
    return group_->button(number);
}

void OpKey::display(const Value& value) {
    noteType(value, Value::Type::Text, byCaption_);
    // An exclusive group does not let its checked button be unchecked, so a value that matches no
    // option could not clear the choice.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(value == (byCaption_ ? Value{button->text()} : Value{group_->id(button)}));
    group_->setExclusive(true);
}

Combo::Combo(StdForms& form, const QStringList& items, Typing typing) : QComboBox{&form}, ValueControl{form} {
    setEditable(typing == FreeText);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToContents);
    setMinimumContentsLength(typing == FreeText ? 12 : 0);
    addItems(items);
    // Adding items to an empty combo box makes the first one current; this goes back to no choice.
    setCurrentIndex(-1);
    // Typing sends no activated signal, so free text is stored here, when the focus leaves. A
    // choice from the list has been stored already.
    makeEntry(form, *this)->commit = [this] { return isEditable() ? verdictOf(store(value())) : Verdict{}; };
    connect(this, &QComboBox::activated, this, [this] { changedByUser(); });
}

Value Combo::value() const {
    return byPosition_ ? Value{currentIndex() + 1} : Value{trimRight(currentText())};
}

void Combo::showPopup() {
    pdropdown = true;
    QComboBox::showPopup();
}

void Combo::display(const Value& value) {
    noteType(value, Value::Type::Number, byPosition_);
    const QString text = trimRight(value.text());
    // Position 3 is index 2, and position 0 gives -1, no choice. A text that is not in the list
    // gives -1 too.
    setCurrentIndex(byPosition_ ? static_cast<int>(value.integer()) - 1 : findText(text));
    // Comes after the index, which overwrites the edit line; a text that is not in the list still
    // shows this way.
    if (isEditable() && !byPosition_)
        setEditText(text);
}

Spin::Spin(StdForms& form, int least, int most) : QSpinBox{&form}, ValueControl{form} {
    setRange(least, most);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeEntry(form, *this);
    connect(this, &QSpinBox::valueChanged, this, [this] { changedByUser(); });
}

Value Spin::value() const {
    return QSpinBox::value();
}

void Spin::display(const Value& value) {
    // Unlike the signals used above, valueChanged is also sent when code sets the value.
    const QSignalBlocker notByUser{this};
    // Clamped while still 64 bits wide: 5,000,000,000 becomes the maximum rather than wrapping
    // round in an int.
    QSpinBox::setValue(static_cast<int>(std::clamp<std::int64_t>(value.integer(), minimum(), maximum())));
}

void Spin::focusInEvent(QFocusEvent* event) {
    QFocusEvent entered = withoutSelecting(*event);
    QSpinBox::focusInEvent(&entered);
}

} // namespace qn
