#pragma once

#include "platform/report/document.h"

// Paths are real ones. An export that fails leaves an older file of its name as it was.
namespace qn::report {

enum class Format {
    Pdf,
    Workbook, ///< Office Open XML
    RichText,
    Html,
    Text,        ///< UTF-8, in columns
    OwnDocument, ///< "XFF"
    Xml,         ///< the same, readable
};

struct ExportOptions {
    QString workFolder; ///< must exist for a workbook
    /// For a PDF: the first is needed to open it, the second to change it.
    QString userPassword;
    QString ownerPassword;
    Progress progress = [] {};
};

Result<> exportDocument(const Document& document, Format format, const QString& path, const ExportOptions& options);
Result<> exportJpeg(const Page& page, QSizeF paper, const QString& path);

/// Reads `Xml` when the extension is that, and otherwise `OwnDocument`.
Result<Document> readDocument(const QString& path);

} // namespace qn::report
