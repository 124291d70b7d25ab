/*
 * Cuts a laid-out report down to a range of pages, after clamping the range to the pages that
 * exist.
 */
#include "platform/report/document.h"
#include "platform/base/tr.h"

#include <algorithm>

namespace qn::report {

namespace {
struct ReportDocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportDocumentTexts)
};
} // namespace

Result<> Document::keepOnly(PageRange range) {
    if (range.first == 0 || range.last == 0)
        return {};
    const int first = std::max(range.first, 1);
    const int last = std::min(range.last, pageCount());
    if (first > last) {
        const QString wanted = QString{"%1-%2"}.arg(range.first).arg(range.last);
        return fail(Error::Invalid, ReportDocumentTexts::tr("%1: there are no pages %2; the report ends at page %3")
                                        .arg(title, wanted)
                                        .arg(pageCount()));
    }
    // The end goes first, while page numbers still match positions: for 2-3 of 5 pages, resize
    // leaves 3 and erase then drops 1.
    pages.resize(last);
    pages.erase(pages.begin(), pages.begin() + (first - 1));
    return {};
}

} // namespace qn::report
