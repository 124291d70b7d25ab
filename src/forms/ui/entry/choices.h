#pragma once

#include "forms/ui/entry/value_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

class QBoxLayout;
class QButtonGroup;

// The entry controls that are chosen from rather than typed in. Each stores its value at every change.
namespace qn {

/// Its value is a logical, or 1 and 0 once it has been given a number.
class ChkBox : public QCheckBox, public ValueControl {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)
    Q_PROPERTY(QVariant value READ scriptValue WRITE setScriptValue)

public:
    explicit ChkBox(StdForms& form, const QString& caption = "說明");

    Value value() const override;
    void setCaption(const QString& caption);

private:
    void display(const Value& value) override;

    bool numeric_ = false;
};

/// An option group. Its value is the number of the chosen option, from 1, or 0 for none; once it has been given a
/// text, that option's caption.
class OpKey : public QWidget, public ValueControl {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ scriptValue WRITE setScriptValue)

public:
    /// The buttons are named "Option1", "Option2" and so on.
    explicit OpKey(StdForms& form, const QStringList& captions = {"Option1", "Option2"},
                   Qt::Orientation orientation = Qt::Horizontal);

    Value value() const override;
    /// Only the first two options answer to the function keys.
    QAbstractButton* addOption(const QString& caption);
    QAbstractButton* option(int number) const;

private:
    void display(const Value& value) override;

    QButtonGroup* group_;
    QBoxLayout* line_;
    bool byCaption_ = false;
};

/// A drop-down list. Its value is the chosen text; once it has been given a number, that text's position from 1.
class Combo : public QComboBox, public ValueControl {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ scriptValue WRITE setScriptValue)

public:
    enum Typing { ListOnly, FreeText };

    explicit Combo(StdForms& form, const QStringList& items = {}, Typing typing = ListOnly);

    Value value() const override;
    void showPopup() override;

    bool pdropdown = false; ///< the list has been opened

private:
    void display(const Value& value) override;

    bool byPosition_ = false;
};

/// A whole number.
class Spin : public QSpinBox, public ValueControl {
    Q_OBJECT

public:
    explicit Spin(StdForms& form, int least = -999'999'999, int most = 999'999'999);

    Value value() const override;
    using ValueControl::setValue;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void display(const Value& value) override;
};

} // namespace qn
