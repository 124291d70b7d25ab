/*
 * Turns settings into one JSON object and back, with variables and arrays under their names. On
 * the way out each value gets a JSON type that tells its kind; on the way in `restore` sends a
 * list to the arrays and anything else to the variables. The first value that cannot be read ends
 * the reading with an error that carries its setting's name.
 */
#include "core/settings_json.h"
#include "platform/base/tr.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

namespace qn {
namespace {

struct SettingsJsonTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsJsonTexts)
};

QJsonValue toJson(const Value& value) {
    switch (value.type()) {
    case Value::Type::Text:
        return value.text();
    case Value::Type::Number:
        // 3 is written as an integer; 12.5 differs from its integer part and goes out as a double.
        if (value.number() == Decimal{value.integer()})
            return qint64{value.integer()};
        return value.number().toDouble();
    case Value::Type::Date:
        // The object around it tells a date from a text on reading. An empty date gives the text
        // "", which `valueFromJson` accepts.
        return QJsonObject{{"date", value.date().toString(Qt::ISODate)}};
    case Value::Type::Logical:
        return value.logical();
    default:
        return {};
    }
}

Result<Value> valueFromJson(const QJsonValue& json) {
    if (json.isNull())
        return Value{};
    if (json.isString())
        return Value{json.toString()};
    if (json.isBool())
        return Value{json.toBool()};
    // Goes through text so that 0.1 becomes the decimal 0.1 and not the nearest binary fraction. A
    // number that does not parse ends in the failure below.
    if (json.isDouble())
        if (const std::optional<Decimal> number = Decimal::parse(json.toVariant().toString()))
            return Value{*number};
    if (const QJsonValue text = json["date"]; text.isString())
        if (const QDate date = QDate::fromString(text.toString(), Qt::ISODate); date.isValid() || text == "")
            return Value{date};
    return fail(Error::Damaged, SettingsJsonTexts::tr("not a text, number, date or logical value"));
}

// Rows may differ in length: [[1,2],[]] gives a row of two elements and an empty one.
Result<Settings::Array> arrayFromJson(const QJsonArray& json) {
    Settings::Array rows;
    for (const QJsonValue row : json) {
        if (!row.isArray())
            return fail(Error::Damaged, SettingsJsonTexts::tr("not a list of lists"));
        rows.emplace_back();
        for (const QJsonValue element : row.toArray())
            rows.back().push_back(TRY(valueFromJson(element)));
    }
    return rows;
}

Result<> restore(Settings& settings, const QString& name, const QJsonValue& json) {
    if (json.isArray())
        settings.setArray(name, TRY(arrayFromJson(json.toArray())));
    else
        settings.setVariable(name, TRY(valueFromJson(json)));
    return {};
}

} // namespace

QJsonObject toJson(const Settings& settings) {
    QJsonObject json;
    // A null variable is left out and so is not declared after reading back. Nulls inside an array
    // stay, as the elements after them would otherwise move up.
    for (const auto& [name, value] : settings.variables())
        if (!value.isNull())
            json[name] = toJson(value);
    for (const auto& [name, rows] : settings.arrays()) {
        QJsonArray list;
        for (const std::vector<Value>& row : rows) {
            QJsonArray elements;
            for (const Value& element : row)
                elements.append(toJson(element));
            list.append(elements);
        }
        json[name] = list;
    }
    return json;
}

Result<Settings> settingsFromJson(const QJsonObject& json) {
    Settings settings;
    for (const QString& name : json.keys())
        if (const Result<> restored = restore(settings, name, json[name]); !restored)
            return fail(name, restored.error());
    return settings;
}

} // namespace qn
