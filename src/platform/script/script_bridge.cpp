/*
 * Carries values, functions and objects between the program and its scripts. Plain values are
 * converted by their type in either direction, while functions and objects go in as script-side
 * wrappers that call back into the bridge. A function wrapper knows its function by an index, and
 * an object wrapper looks up by name what its target lacks. One script, evaluated when the first
 * wrapper is needed, makes both kinds.
 */
#include "platform/script/script_bridge.h"

#include <QDateTime>
#include <QJSEngine>

#include <cmath>

namespace qn {
namespace {

// Setting a property that the object lacks is an error, so that a misspelt hook does not pass for a working one.
constexpr const char* wrappers = R"((function (bridge) {
    const object = target => new Proxy({}, {
        get(_, name) {
            if (typeof name !== "string")
                return undefined;
            const member = target[name];
            if (typeof member === "function")
                return (...values) => member.apply(target, values);
            if (member !== undefined)
                return member;
            const child = bridge.below(target, name);
            return child ? object(child) : undefined;
        },
        set(_, name, value) {
            if (target[name] === undefined)
                throw new TypeError(target.objectName + " has no property " + name);
            target[name] = value;
            return true;
        }
    });
    return {object: object, function: number => (...values) => bridge.call(number, values)};
}))";

Decimal toDecimal(double number) {
    // A residue such as 1e-21 counts as zero. A whole number below 2^53 is exact in a double and
    // has at most 16 digits, so 9007199254740991 keeps them all. Any other is rounded to 15, which
    // turns 0.1 + 0.2, in binary 0.30000000000000004, back into 0.3.
    if (std::abs(number) < 1e-20)
        return 0;
    const bool isExact = std::abs(number) < 0x1p53 && std::trunc(number) == number;
    return Decimal::parse(QString::number(number, 'g', isExact ? 16 : 15)).value_or(Decimal::invalid());
}

} // namespace

ScriptBridge::ScriptBridge(QJSEngine& engine) : engine_(engine) {
    // newQObject would otherwise give the script engine an object that has no parent, and its
    // garbage collector could delete the bridge.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QJSValue ScriptBridge::wrap(const Value& value) const {
    switch (value.type()) {
    case Value::Type::Text:
        return value.text();
    case Value::Type::Number:
        return value.number().toDouble();
    case Value::Type::Date:
        return engine_.toScriptValue(value.date().startOfDay());
    case Value::Type::DateTime: {
        // The same moment of the local clock, as a date is its local midnight.
        const QDateTime moment = value.dateTime();
        // Only the clock reading counts: 14:30 marked as UTC becomes 14:30 local, not shifted by
        // the zone. `unwrap` does the reverse.
        return engine_.toScriptValue(moment.isValid() ? QDateTime{moment.date(), moment.time()} : QDateTime{});
    }
    case Value::Type::Logical:
        return value.logical();
    case Value::Type::Bytes:
        return engine_.toScriptValue(value.bytes());
    default:
        return QJSValue::NullValue;
    }
}

QJSValue ScriptBridge::wrap(ScriptEngine::Function function) {
    // The wrapper keeps the index, so entries may only be appended: removing one would make
    // existing wrappers call another function.
    functions_.push_back(std::move(function));
    return wrapper("function", static_cast<int>(functions_.size() - 1));
}

QJSValue ScriptBridge::wrap(QObject* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return wrapper("object", engine_.newQObject(object));
}

Value ScriptBridge::unwrap(const QJSValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isNumber())
        return toDecimal(value.toNumber());
    if (value.isBool())
        return value.toBool();
    if (value.isDate()) {
        // A local midnight is a date; any other moment keeps its time of day.
        const QDateTime local = value.toDateTime().toLocalTime();
        // An invalid `Date` gives the empty date. A date-time of exactly midnight also comes back
        // as a plain date.
        if (!local.isValid() || local.time() == QTime{0, 0})
            return local.date();
        return QDateTime{local.date(), local.time(), Qt::UTC};
    }
    // Retaining script objects spares the deep conversion of arrays and objects, which end as null
    // here like undefined does.
    const QVariant other = value.toVariant(QJSValue::RetainJSObjects);
    return other.typeId() == QMetaType::QByteArray ? other.toByteArray() : Value{};
}

QJSValue ScriptBridge::call(int function, const QJSValue& arguments) {
    std::vector<Value> values(arguments.property("length").toUInt());
    for (quint32 i = 0; i < values.size(); ++i)
        values[i] = unwrap(arguments.property(i));
    // The function may define others while it runs; appending to a deque leaves references to its
    // elements valid, where a vector could move them.
    const Result<Value> result = functions_.at(function)(values);
    // This only marks the error: the script sees it thrown once this call returns, so the value
    // returned with it does not matter.
    if (!result)
        engine_.throwError(result.error().message);
    return result ? wrap(*result) : QJSValue{};
}

// The nearest wins; the frames and pages that only serve the layout need not be named.
QObject* ScriptBridge::below(QObject* parent, const QString& name) const {
    // Children join the end of the queue, so a whole level is searched before the next one. Among
    // equals of one level the first in the queue wins.
    QObjectList waiting = parent ? parent->children() : QObjectList{};
    while (!waiting.isEmpty()) {
        QObject* object = waiting.takeFirst();
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
            return object;
        }
        waiting += object->children();
    }
    return nullptr;
}

QJSValue ScriptBridge::wrapper(const QString& kind, const QJSValue& wrapped) {
    // The script evaluates to a function; calling it with the bridge gives the object whose
    // `object` and `function` members are picked by `kind`.
    if (wrappers_.isUndefined())
        wrappers_ = engine_.evaluate(wrappers).call({engine_.newQObject(this)});
    return wrappers_.property(kind).call({wrapped});
}

} // namespace qn
