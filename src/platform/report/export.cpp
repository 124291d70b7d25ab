/*
 * Writes a document to disk in the chosen format, or one page as a JPEG, and reads a saved
 * document back. A document goes through `write` into a FileReplacement that is committed only
 * after the writer succeeded. A JPEG is encoded in memory first, so its target is replaced only
 * once the bytes exist.
 */
#include "platform/report/export.h"

#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/report/document_file.h"
#include "platform/report/file_limits.h"
#include "platform/report/painting.h"
#include "platform/report/writers/writers.h"
#include "platform/table/data_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace qn::report {
namespace {

struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(ExportTexts)
};

// About 7.87 pixels, which is 200 to the inch: A4, 210 by 297, becomes 1654 by 2339 pixels.
constexpr double jpegPixelsPerMillimetre = 200 / 25.4;
constexpr int jpegQuality = 80;

Result<> write(const Document& document, Format format, FileReplacement& file, const ExportOptions& options) {
    switch (format) {
    case Format::Pdf:
        return writePdf(document, file, options);
    case Format::Workbook:
        return writeWorkbook(document, file, options);
    case Format::RichText:
        return writeRichText(document, file, options.progress);
    case Format::Html:
        return writeHtml(document, file, options.progress);
    case Format::Text:
        return writeText(document, file, options.progress);
    case Format::OwnDocument:
        return file.append(viewOf(packed(toXml(document, options.progress))));
    case Format::Xml:
        return file.append(viewOf(toXml(document, options.progress)));
    }
    // Each format returns above; one added without a case would land here and report success with
    // nothing written.
    return {};
}

} // namespace

Result<> exportDocument(const Document& document, Format format, const QString& path, const ExportOptions& options) {
    removeAbandonedWork(folderOf(path));
    FileReplacement file = TRY(FileReplacement::begin(path));
    TRY(write(document, format, file, options));
    return file.commit();
}

Result<> exportJpeg(const Page& page, QSizeF paper, const QString& path) {
    QImage image{(paper * jpegPixelsPerMillimetre).toSize(), QImage::Format_RGB32};
    if (image.isNull())
        return fail(Error::Failed, ExportTexts::tr("%1: the page is too large for a picture").arg(path));
    image.setDotsPerMeterX(qRound(jpegPixelsPerMillimetre * 1000));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    // A new QImage starts with undefined pixels, so the paper itself must be painted.
    image.fill(Qt::white);
    QPainter painter{&image};
    paintPage(painter, page, jpegPixelsPerMillimetre);
    // The painter must let go of the image before it is encoded.
    painter.end();
    QBuffer jpeg;
    if (!image.save(&jpeg, "JPEG", jpegQuality))
        return fail(Error::Failed, ExportTexts::tr("%1: the picture cannot be encoded").arg(path));
    removeAbandonedWork(folderOf(path));
    return replaceFile(path, viewOf(jpeg.data()));
}

Result<Document> readDocument(const QString& path) {
    const QByteArray content = QByteArray::fromStdString(TRY(readBounded(path, largestReportFile)));
    const Result<QByteArray> xml = path.endsWith(".xml", Qt::CaseInsensitive) ? content : unpacked(content);
    // An error from unpacking is carried on here, so that the check below names the path for
    // either kind of failure.
    Result<Document> document = xml ? fromXml(*xml) : fail(xml.error());
    if (!document)
        return fail(path, document.error());
    return document;
}

} // namespace qn::report
