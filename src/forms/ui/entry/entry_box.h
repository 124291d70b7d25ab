#pragma once

#include "forms/entry_format.h"
#include "forms/ui/entry/value_control.h"

#include <QLineEdit>

namespace qn {

/// The one-line box under all the others. It holds a text, a number or a date, by the last value or field that it
/// was given, or null. What is typed is checked and stored when the focus leaves; Esc takes it back.
///
/// `setMaxLength` limits a text by characters, and `setEchoMode(Password)` masks it.
class EntryBox : public QLineEdit, public ValueControl {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ scriptValue WRITE setScriptValue)

public:
    explicit EntryBox(StdForms& form,
                      EntryBehaviour::Pieces pieces = EntryBehaviour::Gate | EntryBehaviour::FunctionKeys);

    /// While the text names no day, the empty date.
    Value value() const override;
    EntryBehaviour& behaviour() const { return *behaviour_; }

    /// As if it had been typed: it is checked and stored when the box is left.
    void enter(const Value& value);
    /// What was typed since the value was shown is dropped, as by Esc.
    void takeBack();

    const EntryFormat& format() const { return format_; }
    /// See `EntryFormat::mask`.
    void setMask(const QString& mask);
    void setMaxBytes(int bytes);
    void setUpperCase(bool upperCase) { format_.upperCase = upperCase; }
    /// The width, in Latin characters. Without it the box is as wide as its mask or length asks, within reason.
    void setColumns(int columns);

    /// Runs each time the box is left, before its value is stored.
    std::function<Verdict(const Value&)> check;
    /// After that, with the value stored.
    std::function<void()> onAccept;
    /// After `onAccept`, only when the value was typed anew: leaving a box as it was changes nothing.
    std::function<void()> onChange;

    QSize sizeHint() const override;

protected:
    void display(const Value& value) override;
    void adopt(const Field& field) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool isEdited() const { return typed() != shown_; }
    QString typed() const;
    Verdict commit();

    EntryBehaviour* behaviour_;
    EntryFormat format_;
    Value value_ = ""; ///< stands, with all its decimals, until the text is edited
    QString shown_;
    int columns_ = 0;
};

} // namespace qn
