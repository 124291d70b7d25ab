/*
 * Turns the replies of the platforms into a checked range. Each reader cuts out track, first and
 * last number in its own way and passes them through `checked`, so a reply of the wrong shape
 * gives nothing instead of a partial range.
 */
#include "einvoice/ranges/replies.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qn {
namespace {

// Blanks around the pieces are dropped before the lengths are tested. The track must be printable
// ASCII, and full-width digits do not pass as numbers.
std::optional<NumberRange> checked(const QString& track, const QString& first, const QString& last) {
    const auto isVisible = [](QChar c) { return c > u' ' && c <= u'~'; };
    NumberRange range{track.trimmed(), first.trimmed(), last.trimmed()};
    if (range.track.size() == 2 && std::ranges::all_of(range.track, isVisible) && isDigits(range.first, numberLength) &&
        isDigits(range.last, numberLength))
        return range;
    return {};
}

QStringList wordsOf(const QString& reply) {
    return reply.split(u'/', Qt::SkipEmptyParts);
}

/// The text of the first element of that name below the document element; empty unless the whole is well-formed.
QString elementText(const QString& xml, QStringView name) {
    QXmlStreamReader reader{xml};
    std::optional<QString> text;
    // Steps onto the document element, so the search starts below it. The loop then reads to the
    // end even after a match, as an error further on must void the result.
    reader.readNextStartElement();
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !text && reader.name() == name)
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return reader.hasError() ? QString{} : text.value_or("").trimmed();
}

} // namespace

std::optional<NumberRange> rangeAfterMark(const QString& reply) {
    // Counted after the first mark, in AB-50001000-50001249 the track is at 0, the first number at
    // 3 and the last at 12. Positions 2 and 11 are skipped unread, so any separator will do.
    const QString numbers = reply.section("NO:", 1);
    return checked(numbers.mid(0, 2), numbers.mid(3, numberLength), numbers.mid(12, numberLength));
}

std::optional<NumberRange> rangeInWords(const QString& reply) {
    const QStringList words = wordsOf(reply);
    if (words.value(0).trimmed() != "0")
        return {};
    const auto rangeFrom = [&](int at) { return checked(words.value(at), words.value(at + 1), words.value(at + 2)); };
    const std::optional<NumberRange> range = rangeFrom(2);
    // Empty words are dropped by the split, so "0//AB/50001000/50001049" has its track at word 1.
    // The raw second field is tested to make sure that the message really was empty.
    return !range && reply.section(u'/', 1, 1).isEmpty() ? rangeFrom(1) : range;
}

std::optional<QString> refusalInWords(const QString& reply) {
    // Keeps markup or a sentence with blanks from passing as a result code.
    static const QRegularExpression resultCode{R"(^[-\w.]+$)"};
    const QStringList words = wordsOf(reply);
    const QString code = words.value(0).trimmed();
    if (code == "0" || !resultCode.match(code).hasMatch())
        return {};
    return code + words.value(1).trimmed();
}

std::optional<NumberRange> rangeInXml(const QString& reply) {
    // Each call parses the whole reply again, so the order of the elements does not matter.
    if (elementText(reply, u"REPLY") != "1")
        return {};
    return checked(elementText(reply, u"INVOICEHEADER"), elementText(reply, u"INVOICESTART"),
                   elementText(reply, u"INVOICEEND"));
}

} // namespace qn
