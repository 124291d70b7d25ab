#pragma once

#include "platform/base/durable_file.h"
#include "platform/report/export.h"

// Each appends the whole of its format to a file that the caller commits.
namespace qn::report {

Result<> writePdf(const Document& document, FileReplacement& file, const ExportOptions& options);
Result<> writeWorkbook(const Document& document, FileReplacement& file, const ExportOptions& options);
Result<> writeRichText(const Document& document, FileReplacement& file, const Progress& progress);
Result<> writeHtml(const Document& document, FileReplacement& file, const Progress& progress);
Result<> writeText(const Document& document, FileReplacement& file, const Progress& progress);

inline std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace qn::report
