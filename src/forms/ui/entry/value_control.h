#pragma once

#include "forms/ui/entry/entry_behaviour.h"
#include "forms/ui/form/refreshable.h"
#include "platform/table/cursor.h"

#include <QVariant>

namespace qn {

/// What all entry controls have in common: a typed value, which may be bound to a field of a cursor's current row.
class ValueControl : public Refreshable {
public:
    /// What the control shows now, stored or not.
    virtual Value value() const = 0;
    /// Writes the bound field too. When that is refused the user is told, and the control shows the field again.
    void setValue(const Value& value);

    /// The control takes the field's type and size, and shows it from now on.
    Result<> bind(std::shared_ptr<Cursor> cursor, const QString& field);
    /// By "alias.field".
    Result<> bind(const QString& source);
    /// Null when not bound.
    const std::shared_ptr<Cursor>& boundCursor() const { return cursor_; }
    void refresh() override;

    StdForms& form() const { return form_; }
    /// A script expression of the control's, which sees the fields of the bound row.
    Result<Value> evaluate(const QString& expression) const;

    /// After each change that the user makes.
    std::function<void()> onChange;

protected:
    explicit ValueControl(StdForms& form) : form_(form) {}

    virtual void display(const Value& value) = 0;
    virtual void adopt(const Field& /*field*/) {}

    Result<> store(const Value& value);
    /// For controls that store at every change.
    void changedByUser();
    void notifyChange() const;

    // For the property `value` that scripts see.
    QVariant scriptValue() const;
    void setScriptValue(const QVariant& given);

private:
    void storeOrRevert(const Value& value);

    StdForms& form_;
    std::shared_ptr<Cursor> cursor_;
    QString field_;
};

} // namespace qn
