/*
 * Moves a typed value between a control, the cursor field it may be bound to, and scripts. A value
 * that is set is displayed first and then stored; if the store fails, the field is shown again and
 * the user gets the message. Derived controls supply `value` and `display`, and may take over a
 * field's type and size in `adopt`.
 */
#include "forms/ui/entry/value_control.h"

#include "core/runtime.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

void ValueControl::setValue(const Value& value) {
    display(value);
    storeOrRevert(value);
}

Result<> ValueControl::bind(std::shared_ptr<Cursor> cursor, const QString& field) {
    // An unknown field returns here, before anything has changed, so an earlier binding stays
    // whole.
    const Field& bound = *TRY(cursor->structure().field(field));
    adopt(bound);
    // The row may hold a null, which has no type to go by.
    display(bound.blank());
    cursor_ = std::move(cursor);
    field_ = field;
    refresh();
    return {};
}

Result<> ValueControl::bind(const QString& source) {
    // `outp.datadate` gives the alias `outp` and the field `datadate`. Everything behind the first
    // dot belongs to the field.
    return bind(TRY(form_.runtime().cursors().get(source.section('.', 0, 0))), source.section('.', 1));
}

void ValueControl::refresh() {
    if (cursor_)
        display(cursor_->value(field_));
}

Result<Value> ValueControl::evaluate(const QString& expression) const {
    return form_.evaluate(expression, cursor_ ? cursor_->row() : Row{});
}

Result<> ValueControl::store(const Value& value) {
    // An unbound control succeeds without storing, and an equal value is not written again.
    if (!cursor_ || cursor_->value(field_) == value)
        return {};
    return cursor_->set(field_, value);
}

void ValueControl::storeOrRevert(const Value& value) {
    if (const Result<> stored = store(value); !stored) {
        refresh();
        showEntryMessage(form_.runtime(), stored.error().message);
    }
}

void ValueControl::changedByUser() {
    storeOrRevert(value());
    notifyChange();
}

void ValueControl::notifyChange() const {
    if (onChange)
        onChange();
}

QVariant ValueControl::scriptValue() const {
    const Value held = value();
    switch (held.type()) {
    case Value::Type::Text:
        return held.text();
    case Value::Type::Number:
        return held.number().toDouble();
    case Value::Type::Date:
        return held.date().startOfDay();
    case Value::Type::DateTime:
        // The clock reading is kept and not converted: 14:30 in the field is 14:30 local time for
        // the script.
        return held.dateTime().isValid() ? QDateTime{held.dateTime().date(), held.dateTime().time()} : QDateTime{};
    case Value::Type::Logical:
        return held.logical();
    default:
        return QVariant::fromValue(nullptr);
    }
}

void ValueControl::setScriptValue(const QVariant& given) {
    switch (given.typeId()) {
    case QMetaType::QString:
        return setValue(given.toString());
    case QMetaType::Int:
    case QMetaType::Double:
        // Fifteen digits drop the noise of binary fractions: 0.1 + 0.2 arrives as
        // 0.30000000000000004 and is set as 0.3.
        return setValue(Decimal::parse(QString::number(given.toDouble(), 'g', 15)).value_or(0));
    case QMetaType::QDate:
        return setValue(given.toDate());
    case QMetaType::QDateTime: {
        // A control of a date-time field keeps the time of day of the local clock; one of a date, the day.
        const QDateTime local = given.toDateTime().toLocalTime();
        if (value().type() != Value::Type::DateTime)
            return setValue(local.date());
        // The reverse of `scriptValue`: 09:00 on the local clock is kept as 09:00 marked UTC, with
        // no shift.
        return setValue(local.isValid() ? QDateTime{local.date(), local.time(), Qt::UTC} : QDateTime{});
    }
    case QMetaType::Bool:
        return setValue(given.toBool());
    default:
        return setValue({});
    }
}

} // namespace qn
