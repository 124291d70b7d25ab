/*
 * Draws the document into a PDF in memory with the same `paintPages` that printing uses, then
 * appends it as it is or encrypted by qpdf. `writePdf` decides by the passwords: if both are empty
 * the bytes go out unchanged, and if either is set `appendEncrypted` reads them back and writes a
 * protected copy. Nothing is appended until the drawing has succeeded.
 */
#include "platform/base/tr.h"
#include "platform/report/painting.h"
#include "platform/report/writers/writers.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QUuid>

// Must stand before the qpdf headers: it has them use `std::shared_ptr` in place of qpdf's own
// PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace qn::report {
namespace {

struct PdfWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(PdfWriterTexts)
};

/// With AES-256, in memory: the unprotected pages never reach the disk.
Result<> appendEncrypted(const QByteArray& plain, FileReplacement& file, const ExportOptions& options) {
    // With an owner password, a reader who knows just the user password may print and copy but not
    // change the document.
    const bool mayChange = options.ownerPassword.isEmpty();
    // An empty owner password would open the file to everyone.
    const QString owner = mayChange ? QUuid::createUuid().toString() : options.ownerPassword;
    try {
        QPDF pdf;
        // qpdf reads from these bytes without copying them, so `plain` must stay unchanged until
        // `write` is done.
        pdf.processMemoryFile("report", plain.constData(), plain.size());
        QPDFWriter writer{pdf};
        writer.setOutputMemory();
        // Streams stay compressed as Qt made them and are only encrypted.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setR6EncryptionParameters(options.userPassword.toUtf8().constData(), owner.toUtf8().constData(), true,
                                         true, mayChange, mayChange, mayChange, mayChange, qpdf_r3p_full, true);
        writer.registerProgressReporter(
            std::make_shared<QPDFWriter::FunctionProgressReporter>([&](int /*percent*/) { options.progress(); }));
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        return file.append({reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()});
    } catch (const std::exception& failure) {
        return fail(Error::Failed,
                    PdfWriterTexts::tr("%1: cannot be protected: %2").arg(file.target(), failure.what()));
    }
}

} // namespace

Result<> writePdf(const Document& document, FileReplacement& file, const ExportOptions& options) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer{&pdf};
    writer.setTitle(document.title);
    writer.setPageLayout(pageLayoutOf(document));
    if (!paintPages(writer, document, options.progress))
        return fail(Error::Failed, PdfWriterTexts::tr("%1: the pages cannot be drawn").arg(file.target()));
    // `paintPages` has ended its painter by now, which completes the PDF; before that the buffer
    // holds only a part.
    if (options.userPassword.isEmpty() && options.ownerPassword.isEmpty())
        return file.append(viewOf(pdf.data()));
    return appendEncrypted(pdf.data(), file, options);
}

} // namespace qn::report
