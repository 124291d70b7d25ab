/*
 * Turns a laid-out report into XML and back, and packs that XML into a compressed file and back. A
 * full round trip is toXml, packed, unpacked, fromXml; the packing pair handles bytes and knows
 * nothing of their content. Reader gathers problems in its XML stream's error state and reports
 * the first one at the end, with its line. Sizes are bounded in both stages: unpacked limits the
 * bytes, Reader the measures.
 */
#include "platform/report/document_file.h"

#include "platform/base/tr.h"
#include "platform/report/file_limits.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

// The input that zlib is given is never written.
#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <utility>

namespace qn::report {
namespace {

struct DocumentFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DocumentFileTexts)
};

constexpr QByteArrayView signature{"QNREPORT1\n"};
/// Unpacked, a document may be as large as one saved as XML.
constexpr qint64 largestXml = largestReportFile;
// The least room for the first buffer, 65536 bytes, however little the file claims to hold.
constexpr qint64 firstBuffer = 64 << 10;

QString number(double value) {
    // Eight significant digits without trailing zeros: 210 stays "210", and 0.3527777778 becomes
    // "0.35277778".
    return QString::number(value, 'g', 8);
}

void writeItem(QXmlStreamWriter& xml, const Item& item) {
    const QRectF& place = item.place;
    // The enumerator's value is the index of its word, so the enumerations and word arrays must
    // keep the same order; named() relies on it when reading.
    xml.writeStartElement(itemWords.at(std::to_underlying(item.kind)));
    xml.writeAttribute("band", bandWords.at(std::to_underlying(item.band)));
    xml.writeAttribute("place", number(place.x()) + u' ' + number(place.y()) + u' ' + number(place.width()) + u' ' +
                                    number(place.height()));
    // Style values equal to the defaults are left out, and readItem starts from the same defaults.
    // Changing a default in Style therefore changes how files already saved are read.
    if (item.style.size != Style{}.size)
        xml.writeAttribute("size", number(item.style.size));
    if (item.style.bold)
        xml.writeAttribute("bold", "1");
    if (item.style.align != Align::Left)
        xml.writeAttribute("align", alignWords.at(std::to_underlying(item.style.align)));
    if (item.value.type() == Value::Type::Number)
        xml.writeAttribute("number", item.value.toString());
    if (item.value.type() == Value::Type::Date)
        xml.writeAttribute("date", item.value.toString());
    // XML text cannot carry raw bytes, so a picture's file is written as Base64.
    xml.writeCharacters(item.kind == ItemKind::Picture ? QString::fromLatin1(item.value.bytes().toBase64())
                                                       : item.text);
    xml.writeEndElement();
}

/// What is wrong is raised as the XML reader's own error, which ends every loop.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    Result<Document> read() {
        Document document;
        // Skips whatever precedes the root element. A refused declaration raises an error, which
        // makes atEnd() true and stops the loop.
        while (!xml_.atEnd() && xml_.readNext() != QXmlStreamReader::StartElement)
            require(!xml_.isDTD(),
                    QT_TRANSLATE_NOOP("DocumentFileTexts", "a document type declaration is not accepted"));
        const QXmlStreamAttributes attributes = xml_.attributes();
        require(xml_.name() == u"report" && attributes.value("version") == u"1",
                QT_TRANSLATE_NOOP("DocumentFileTexts", "not a report document"));
        document.title = attributes.value("title").toString();
        document.paper = {numberIn(attributes.value("width"), 1, longestLength),
                          numberIn(attributes.value("height"), 1, longestLength)};
        // Each readNextStartElement loop ends at the close of its enclosing element or on an
        // error. This works because readItem consumes its element up to the end tag.
        while (xml_.readNextStartElement()) {
            require(xml_.name() == u"page", QT_TRANSLATE_NOOP("DocumentFileTexts", "a page is expected"));
            Page& page = document.pages.emplace_back();
            while (xml_.readNextStartElement())
                page.push_back(readItem());
        }
        require(!document.pages.empty(), QT_TRANSLATE_NOOP("DocumentFileTexts", "there is no page"));
        // The one place where failure is decided; until here the document may hold fallback values
        // from failed checks.
        if (xml_.hasError())
            return fail(Error::Damaged,
                        DocumentFileTexts::tr("line %1: %2").arg(xml_.lineNumber()).arg(xml_.errorString()));
        return document;
    }

private:
    void require(bool condition, const char* otherwise) {
        // Only the first error is kept, since later ones often follow from it. The message is
        // translated here, so callers pass marked literals.
        if (!condition && !xml_.hasError())
            xml_.raiseError(DocumentFileTexts::tr(otherwise));
    }

    double numberIn(QStringView text, double least, double most) {
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        // NaN is refused as well, because its comparisons are false. The value is returned even
        // when refused, and read() then fails.
        require(isNumber && value >= least && value <= most,
                QT_TRANSLATE_NOOP("DocumentFileTexts", "a measure is out of range"));
        return value;
    }

    template <typename T>
    T present(const std::optional<T>& found) {
        require(found.has_value(), QT_TRANSLATE_NOOP("DocumentFileTexts", "an unknown name or value"));
        // The fallback lets the caller carry on with a value of the right type until read()
        // reports the error.
        return found.value_or(T{});
    }

    QRectF placeIn(QStringView text) {
        const QList<QStringView> parts = text.split(u' ');
        // value() gives an empty view for a missing part, which is no number and so fails the
        // check: "10 20 30" is refused.
        const auto part = [&](int index) { return numberIn(parts.value(index), 0, 2 * longestLength); };
        return {part(0), part(1), part(2), part(3)};
    }

    Item readItem() {
        const QXmlStreamAttributes attributes = xml_.attributes();
        Item item{present(named<ItemKind>(itemWords, xml_.name())),
                  present(named<BandKind>(bandWords, attributes.value("band"))), placeIn(attributes.value("place"))};
        item.style.bold = attributes.value("bold") == u"1";
        if (attributes.hasAttribute("size"))
            item.style.size = numberIn(attributes.value("size"), 1, largestFont);
        if (attributes.hasAttribute("align"))
            item.style.align = present(named<Align>(alignWords, attributes.value("align")));
        if (attributes.hasAttribute("number"))
            item.value = present(Decimal::parse(attributes.value("number")));
        // An absent date parses as invalid and leaves the value alone. With both attributes
        // present, a valid date replaces the number.
        if (const QDate date = QDate::fromString(attributes.value("date"), Qt::ISODate); date.isValid())
            item.value = date;
        // Also moves the reader to the item's end tag, as the loops in read() need. A child
        // element inside an item is an error.
        const QString text = xml_.hasError() ? QString{} : xml_.readElementText();
        if (item.kind == ItemKind::Picture)
            item.value = QByteArray::fromBase64(text.toLatin1());
        else
            item.text = text;
        return item;
    }

    QXmlStreamReader xml_;
};

} // namespace

QByteArray toXml(const Document& document, const Progress& progress) {
    QByteArray bytes;
    QXmlStreamWriter xml{&bytes};
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    xml.writeAttribute("version", "1");
    xml.writeAttribute("title", document.title);
    xml.writeAttribute("width", number(document.paper.width()));
    xml.writeAttribute("height", number(document.paper.height()));
    for (const Page& page : document.pages) {
        // Called once before each page; it must hold a function, since calling an empty
        // std::function throws.
        progress();
        xml.writeStartElement("page");
        for (const Item& item : page)
            writeItem(xml, item);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

Result<Document> fromXml(const QByteArray& xml) {
    return Reader{xml}.read();
}

QByteArray packed(const QByteArray& xml) {
    // qCompress puts the unpacked length, four bytes big-endian, before the zlib data. With the
    // 10-byte signature in front, that data starts at byte 14, where unpacked looks for it. Level
    // 1 favours speed over size.
    return qCompress(xml, 1).prepend(signature);
}

Result<QByteArray> unpacked(const QByteArray& file) {
    // Makes sure that the four length bytes can be read.
    if (!file.startsWith(signature) || file.size() < signature.size() + 4)
        return fail(Error::Damaged, DocumentFileTexts::tr("not a report document"));
    const char* const lengthBytes = file.constData() + signature.size();
    const QByteArrayView deflated = QByteArrayView{file}.sliced(signature.size() + 4);
    const auto tooLarge = [] {
        return fail(Error::Damaged,
                    DocumentFileTexts::tr("the document unpacks to more than the %1 MB that a report document may "
                                          "hold")
                        .arg(largestXml >> 20));
    };
    // The length is only what the file says: it sizes the first buffer, and the limit bounds what is unpacked.
    const qint64 claimed = qFromBigEndian<quint32>(lengthBytes);
    // An excessive claim is refused before memory is set aside for it.
    if (claimed > largestXml)
        return tooLarge();

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return fail(Error::Failed,
                    DocumentFileTexts::tr("the document cannot be unpacked: there is not enough memory"));
    // Calls inflateEnd on every return from here on. It is declared after the stream, so it runs
    // while the stream still exists.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending{&stream, inflateEnd};
    stream.next_in = reinterpret_cast<const Bytef*>(deflated.data());
    stream.avail_in = static_cast<uInt>(deflated.size());
    // The buffer holds a byte more than the limit, so that a document that goes on beyond it is told at once.
    QByteArray xml{std::max<qint64>(claimed, firstBuffer) + 1, Qt::Uninitialized};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // Full but not finished, so the buffer grows: 65537 bytes, then 131074, up to the limit
        // plus one. A correct claim leaves a byte spare and needs no growth.
        if (stream.total_out == uLong(xml.size())) {
            // Reserved first, since a plain resize would round the buffer up to twice the limit.
            const qint64 larger = std::min<qint64>(xml.size() * 2, largestXml + 1);
            xml.reserve(larger);
            xml.resize(larger);
        }
        // Worked out anew in each round, since growing may move the buffer; total_out is where the
        // next bytes belong.
        stream.next_out = reinterpret_cast<Bytef*>(xml.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(xml.size() - qsizetype(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
        // All the input was supplied at once, so a file cut short runs out and ends here with
        // Z_BUF_ERROR, just as corrupt data ends here with its own status.
        if (status != Z_OK && status != Z_STREAM_END)
            return fail(Error::Damaged, DocumentFileTexts::tr("the document is damaged"));
        if (qint64(stream.total_out) > largestXml)
            return tooLarge();
    }
    if (stream.total_out == 0)
        return fail(Error::Damaged, DocumentFileTexts::tr("the document is damaged"));
    // The final length is what zlib produced, not what the file claimed.
    xml.truncate(static_cast<qsizetype>(stream.total_out));
    return xml;
}

} // namespace qn::report
