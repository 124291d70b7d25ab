/*
 * Describes the fields of a table and turns a value into what a field can keep. A value is first
 * matched with the kind that the field's type calls for, then cut, rounded or checked against the
 * width, and an error gets the field's name put before it. A structure holds its fields with an
 * index of their names in lower case, built once and then shared unchanged among copies, which is
 * why pointers to fields outlast the copy that gave them.
 */
#include "platform/table/structure.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace qn {
namespace {

struct StructureTexts {
    Q_DECLARE_TR_FUNCTIONS(StructureTexts)
};

Value::Type valueTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return Value::Type::Text;
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Double:
        return Value::Type::Number;
    case FieldType::Date:
        return Value::Type::Date;
    case FieldType::DateTime:
        return Value::Type::DateTime;
    case FieldType::Logical:
        return Value::Type::Logical;
    // General fields and letters without a name of their own are handled as plain bytes.
    default:
        return Value::Type::Bytes;
    }
}

Result<Value> fitText(const Field& field, const QString& text) {
    // Without a width there is no stored form to suit, so the text is neither cut nor tried
    // against the code page.
    if (field.type == FieldType::Text && field.width == 0)
        return trimRight(text);
    // A memo keeps its length and its trailing blanks. Other texts are cut first and trimmed
    // afterwards, as the cut may itself leave blanks at the end.
    QString kept = field.type == FieldType::Memo ? text : trimRight(field.texts().left(text, field.width));
    // Only the failure matters: the encoded bytes are dropped, and the text is returned.
    TRY(field.texts().encode(kept));
    return kept;
}

Result<Value> fitNumber(const Field& field, Decimal number) {
    // A binary number, or a number without a width, keeps all its digits; the rest are rounded
    // before their size is tested, since rounding can add a digit, as 99.96 to one decimal gives
    // 100.0.
    const bool sized = field.type == FieldType::Integer || (field.width > 0 && field.type != FieldType::Double);
    const Decimal kept = sized ? number.rounded(field.decimals) : number;
    bool fits = kept.isValid();
    if (field.type == FieldType::Currency) {
        // The amount is stored as a whole number of ten-thousandths, so it is that number which
        // has to fit, not the digits.
        fits = fits && kept.shifted(4).toInteger().has_value();
    } else if (field.type == FieldType::Double) {
        fits = fits && std::isfinite(kept.toDouble());
    } else if (field.type == FieldType::Integer) {
        fits = kept >= std::numeric_limits<std::int32_t>::min() && kept <= std::numeric_limits<std::int32_t>::max();
    } else if (sized) {
        // The zero before the point can be left out.
        const int spare = field.decimals > 0 && kept.abs() < 1 ? 1 : 0;
        // In N(4,3) the number 0.125 takes five characters but fits as .125; -0.125 still needs
        // five and is refused.
        fits = fits && std::ssize(kept.toAscii(field.decimals)) - spare <= field.width;
    }
    if (!fits && sized && field.type != FieldType::Integer) {
        // The digits before the point, less the point's own place.
        const int whole = field.width - (field.decimals > 0 ? field.decimals + 1 : 0);
        const QString largest = QString{whole > 0 ? whole : 1, u'9'} +
                                (field.decimals > 0 ? u'.' + QString{field.decimals, u'9'} : QString{});
        return fail(Error::Invalid, StructureTexts::tr("the number %1 does not fit %2, whose largest is %3")
                                        .arg(number.toString(), field.typeText(), largest));
    }
    if (!fits)
        return fail(Error::Invalid,
                    StructureTexts::tr("the number %1 does not fit %2").arg(number.toString(), field.typeText()));
    return kept;
}

Result<Value> fitValue(const Field& field, const Value& value) {
    const Value::Type wanted = valueTypeOf(field.type);
    // A null for a field that is not nullable goes on to the test of types, whose message has
    // words for it.
    if (value.isNull() && field.nullable)
        return value;
    // Comes before the test of types, so raw bytes pass without being cut or tried against the
    // code page.
    if (value.type() == Value::Type::Bytes && (wanted == Value::Type::Text || field.isInMemoFile()))
        return value;
    // Bytes for a field in the row must fill it exactly, as there is no rule for padding them.
    if (value.type() != wanted || (wanted == Value::Type::Bytes && value.bytes().size() != field.width))
        return fail(
            Error::Invalid,
            StructureTexts::tr("%1 is not a value of type %2")
                .arg(value.isNull() ? StructureTexts::tr("null") : u'\'' + value.toString() + u'\'', field.typeText()));
    if (wanted == Value::Type::Text)
        return fitText(field, value.text());
    if (wanted == Value::Type::Number)
        return fitNumber(field, value.number());
    if (wanted == Value::Type::DateTime) {
        const QDateTime moment = value.dateTime();
        // Keeps the date and the clock time as they read and only relabels them as UTC, so no time
        // zone shifts what is stored. An invalid moment is a blank one and passes as it is.
        return moment.isValid() ? Value{QDateTime{moment.date(), moment.time(), Qt::UTC}} : value;
    }
    // A blank date passes, because an invalid QDate gives 0 as its year.
    if (value.date().year() < 0 || value.date().year() > 9999)
        return fail(Error::Invalid, StructureTexts::tr("the year %1 is out of range").arg(value.date().year()));
    return value;
}

} // namespace

Result<Field> Field::parse(const QString& clause) {
    static const QRegularExpression form{
        R"(^\s*([A-Z_]\w*)\s+([CNIDLMG])\s*(?:\(\s*(\d{1,3})\s*(?:,\s*(\d{1,2})\s*)?\))?\s*(NULL|NOT\s+NULL)?\s*$)",
        QRegularExpression::CaseInsensitiveOption};
    const QRegularExpressionMatch match = form.match(clause);
    if (!match.hasMatch())
        return fail(Error::Invalid, StructureTexts::tr("'%1' is not a field clause").arg(clause));

    // A missing width becomes 0, and NOT NULL means the same as saying nothing.
    Field field{match.captured(1).toLower(), FieldType{match.captured(2).front().toUpper().toLatin1()},
                match.captured(3).toInt(), 0, match.captured(5).compare("null", Qt::CaseInsensitive) == 0};
    // Only texts and numbers take their width from the clause. For the others it is fixed by the
    // type, so D(3) still becomes 8 wide.
    if (field.type == FieldType::Number)
        field.decimals = match.captured(4).toInt();
    else if (field.type != FieldType::Text)
        field.width = field.type == FieldType::Date ? 8 : field.type == FieldType::Logical ? 1 : 4;
    return field;
}

QString Field::typeText() const {
    const QString letter{QChar::fromLatin1(static_cast<char>(type))};
    if ((type == FieldType::Number || type == FieldType::Float) && decimals > 0)
        return letter + QString{"(%1,%2)"}.arg(width).arg(decimals);
    return type == FieldType::Text || type == FieldType::Number || type == FieldType::Float
               ? letter + QString{"(%1)"}.arg(width)
               : letter;
}

bool Field::isInMemoFile() const {
    // Pictures and blobs are not ours, but a pack has to take their blocks along.
    return type == FieldType::Memo || type == FieldType::General || type == FieldType{'P'} || type == FieldType{'W'};
}

Value Field::blank() const {
    switch (valueTypeOf(type)) {
    case Value::Type::Text:
        return QString{};
    case Value::Type::Number:
        return 0;
    case Value::Type::Date:
        return QDate{};
    case Value::Type::Logical:
        return false;
    case Value::Type::DateTime:
        return QDateTime{};
    default:
        return QByteArray{};
    }
}

Result<Value> Field::fit(const Value& value) const {
    Result<Value> fitted = fitValue(*this, value);
    if (!fitted)
        return fail(StructureTexts::tr("field %1").arg(name), fitted.error());
    return fitted;
}

namespace {

/// Names ignore case, but the name of a computed column may hold a quoted text, such as '%H', which is no name.
QString lowerOutsideQuotes(const QString& name) {
    QString lowered;
    lowered.reserve(name.size());
    QChar quote;
    for (const QChar character : name) {
        // Inside quotes the other kind of quote is ordinary text; only the one that opened them
        // ends them. Thus SUM("It's") becomes sum("It's").
        if (quote.isNull() && (character == u'\'' || character == u'"'))
            quote = character;
        else if (character == quote)
            quote = QChar{};
        lowered += quote.isNull() ? character.toLower() : character;
    }
    return lowered;
}

} // namespace

Structure::Structure(std::vector<Field> fields) {
    Data data{std::move(fields), {}};
    // Backwards, so that of two fields with one name the first is found.
    for (int i = static_cast<int>(data.fields.size()); i-- > 0;) {
        // Index and lower-case name are set here, whatever the caller had put in them.
        data.fields[i].index = i;
        data.fields[i].name = lowerOutsideQuotes(data.fields[i].name);
        data.positions[data.fields[i].name] = i;
    }
    // From here on nothing changes the fields, so their addresses hold until the last copy is
    // gone.
    data_ = std::make_shared<const Data>(std::move(data));
}

Result<Structure> Structure::parse(const QStringList& clauses) {
    std::vector<Field> fields;
    for (const QString& clause : clauses)
        fields.push_back(TRY(Field::parse(clause)));
    return Structure{std::move(fields)};
}

QStringList Structure::names() const {
    QStringList names;
    for (const Field& field : fields())
        names << field.name;
    return names;
}

const Field* Structure::find(const QString& name) const {
    // The name is tried as given first, which finds a computed column whose quoted part has
    // capitals; lowering all of it would miss that. The second try serves ordinary names written
    // in capitals.
    auto found = data_->positions.constFind(name);
    if (found == data_->positions.cend())
        found = data_->positions.constFind(name.toLower());
    return found == data_->positions.cend() ? nullptr : &data_->fields[*found];
}

Result<const Field*> Structure::field(const QString& name) const {
    if (const Field* found = find(name))
        return found;
    return fail(Error::Missing, StructureTexts::tr("there is no field %1").arg(name));
}

// Stops at the first name that is missing.
Result<> Structure::require(const QStringList& names) const {
    for (const QString& name : names)
        TRY(field(name));
    return {};
}

} // namespace qn
