/*
 * Builds one XML message as UTF-8 bytes from the fields of table rows. `SourceRow` finds its
 * fields through `NamedFields`, and `Draft` turns values into elements. Trouble on either side
 * ends in `spoil`, after which building goes on with empty or invalid values until `finish` gives
 * the error in place of a message. The constructor opens the root element and `finish` closes it
 * and moves the text out, so `finish` comes last and only once.
 */
#include "einvoice/message/draft.h"

#include "platform/base/dates.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct DraftTexts {
    Q_DECLARE_TR_FUNCTIONS(DraftTexts)
};

constexpr std::size_t usualSize = 4096;

// The cast matters where char is signed: the UTF-8 byte 0xE4 would be -28 there and count as
// forbidden.
bool isAllowedInXml(char byte) {
    return static_cast<unsigned char>(byte) >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
}

} // namespace

// A line feed, for example, comes out as the four characters \x0a.
QString escapedControls(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QString{"\\x%1"}.arg(c.unicode(), 2, 16, QChar{u'0'});
        else
            shown += c;
    return shown;
}

Draft::Draft(MessageType type, const char* root, QString subject)
    : type_(type), root_(root), subject_(std::move(subject)) {
    const std::string space = std::string{"urn:GEINV:eInvoiceMessage:"} + codeOf(type) + ":3.1";
    xml_.reserve(usualSize);
    xml_.append("\xEF\xBB\xBF").append(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    xml_.append("<").append(root).append(R"( xmlns=")").append(space);
    // This piece and the next begin with the quote that ends the attribute value before them, so
    // they cannot be moved on their own.
    xml_.append(R"(" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance)");
    xml_.append(R"(" xsi:schemaLocation=")").append(space).append(" ").append(codeOf(type)).append(R"(.xsd">)");
}

void Draft::open(std::string_view name) {
    ((xml_ += '<') += name) += '>';
}

void Draft::close(std::string_view name) {
    ((xml_ += "</") += name) += '>';
}

void Draft::text(std::string_view name, const QString& value) {
    open(name);
    const QByteArray utf8 = value.toUtf8();
    const std::string_view bytes{utf8.constData(), static_cast<std::size_t>(utf8.size())};
    std::size_t plain = 0; // where the bytes that are written as they are begin
    // In "A&B" the "&" at 1 first flushes "A", sets `plain` to 2 and writes its entity; the append
    // after the loop adds "B".
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte != '&' && byte != '<' && byte != '>' && static_cast<unsigned char>(byte) >= 0x20)
            continue;
        xml_.append(bytes.substr(plain, i - plain));
        plain = i + 1;
        // XML forbids "]]>" in text, so ">" is escaped only after "]]". The test looks at what has
        // been written, so it needs the flush above, and it also catches a "]]" that was parted
        // from the ">" by a dropped control byte.
        if (byte == '&')
            xml_ += "&amp;";
        else if (byte == '<')
            xml_ += "&lt;";
        else if (byte == '>')
            xml_ += xml_.ends_with("]]") ? "&gt;" : ">";
        else if (isAllowedInXml(byte))
            xml_ += byte;
    }
    xml_.append(bytes.substr(plain));
    close(name);
}

void Draft::empty(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        element(name, [] {});
}

void Draft::number(std::string_view name, Decimal value, int places, std::size_t width) {
    const std::string digits = value.toAscii(places);
    // The width counts characters, not digits: 12345678901.50 takes 14 and just fits. After a
    // refusal the element is still written, which does no harm, as `finish` gives out no spoiled
    // message.
    if (!value.isValid() || digits.size() > width)
        refuse(DraftTexts::tr("the message's %1, %2, is longer than its %3 characters")
                   .arg(QString::fromUtf8(name.data(), qsizetype(name.size())), QString::fromStdString(digits))
                   .arg(width));
    element(name, [&] { xml_ += digits; });
}

void Draft::date(std::string_view name, QDate value) {
    text(name, toDigits(value));
}

void Draft::refuse(const QString& reason) {
    // The table is named by its file name up to the first dot, in lower case: ITEMS.DBF becomes
    // "items".
    const QString subject =
        place_
            ? DraftTexts::tr("%1, %2").arg(
                  subject_, DraftTexts::tr("line %1 of %2")
                                .arg(place_->line.toString(), fileNameOf(place_->table).section(u'.', 0, 0).toLower()))
            : subject_;
    spoil({Error::Invalid, DraftTexts::tr("%1: %2").arg(subject, reason)});
}

void Draft::spoil(const Error& error) {
    // The first failure stands, since later ones may only follow from it: a missing field also
    // makes `SourceRow::number` complain that it holds no number.
    if (!failure_)
        failure_ = error;
}

Result<Message> Draft::finish(const QString& number) {
    const QString fileName = codeOf(type_) + ("_v31_" + number) + ".xml";
    // Refused rather than returned at once, so that an earlier failure still takes precedence over
    // this one.
    if (number.isEmpty() || !isPlainName(fileName))
        refuse(DraftTexts::tr("its number cannot stand in a file name"));
    if (failure_)
        return fail(*failure_);
    close(root_);
    return Message{fileName, std::move(xml_), subject_};
}

Result<const Field*> NamedFields::field(const char* name) const {
    // Addresses are compared, not characters. The same name at another address merely costs a
    // second lookup, but a buffer reused for a different name would find the wrong field.
    for (const auto& [known, field] : known_)
        if (known == name)
            return field;
    // A failed lookup returns here and is not remembered, so a missing field is looked up again at
    // each use.
    const Field* found = TRY(table_->field(name));
    known_.emplace_back(name, found);
    return found;
}

// Null means that the draft is already spoiled, so the readers below can simply go on with an
// empty value.
const Field* SourceRow::field(const char* name) const {
    const Result<const Field*> found = fields_.field(name);
    if (!found)
        draft_.spoil(found.error());
    return found.value_or(nullptr);
}

QString SourceRow::text(const char* name) const {
    const Field* found = field(name);
    if (!found)
        return {};
    // Read through the table, where the other readers need only the record, because this one also
    // serves memos.
    const Result<Value> value = fields_.table().value(record_, *found);
    if (!value)
        draft_.refuse(value.error().message);
    return value ? trim(value->text()) : QString{};
}

std::string SourceRow::storedBytes(const char* name) const {
    const Field* found = field(name);
    if (!found)
        return {};
    // Only the pad: a blank or any other byte before the text belongs to the number.
    std::string_view bytes = record_.raw(*found);
    // A blank, "A1", two blanks and a zero byte come out as a blank and "A1".
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.remove_suffix(1);
    return std::string{bytes};
}

QString SourceRow::stored(const char* name) const {
    const Field* found = field(name);
    return found ? cp950::decode(record_.raw(*found)) : QString{};
}

Decimal SourceRow::number(const char* name) const {
    const Field* found = field(name);
    const Decimal value = found ? record_.decimal(*found) : Decimal{};
    if (!value.isValid()) {
        // Latin-1 has a character for every byte, so the refusal can quote even bytes that are no
        // proper text.
        const QString held = found ? trim(QString::fromLatin1(record_.raw(*found))) : QString{};
        draft_.refuse(held.isEmpty()
                          ? DraftTexts::tr("%1 holds no number").arg(name)
                          : DraftTexts::tr("%1 cannot be read: it holds \"%2\", not a number").arg(name, held));
    }
    return value;
}

QDate SourceRow::date(const char* name) const {
    const Field* found = field(name);
    return found ? record_.date(*found) : QDate{};
}

} // namespace qn
