/*
 * Writes the document as a workbook of one sheet with libxlsxwriter, keeping numbers and dates as
 * values that can be reckoned with. `writeWorkbook` has the library make the file in a temporary
 * folder, then reads it back and appends it. `Workbook` holds the library's handles: `write` sets
 * the columns, writes the lines of all pages downwards, sets breaks and paper, and ends in
 * `close`, which packs the file. In constant memory a row is gone once the next begins, so rows go
 * strictly downwards, and `write` can be called only once.
 */
#include "platform/base/tr.h"
#include "platform/report/painting.h"
#include "platform/report/writers/text_grid.h"
#include "platform/report/writers/writers.h"

#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <future>
#include <map>
#include <utility>

namespace qn::report {
namespace {

struct WorkbookWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkbookWriterTexts)
};

/// A spreadsheet would change the digits after these.
constexpr int exactDigits = 15;
// Spreadsheet dates begin with this year; earlier ones are written as text.
constexpr int firstYear = 1900;
constexpr double marginInches = 0.4;

/// Whether the spreadsheet shows the digits that the report shows. The cell holds the number as stored, and its
/// format rounds it as the report does.
bool isExactNumber(const Item& item) {
    return item.value.type() == Value::Type::Number &&
           std::ranges::count_if(item.text, [](QChar c) { return c.isDigit(); }) <= exactDigits;
}

bool isDate(const Item& item) {
    // An invalid QDate has the year 0, so this turns it down too.
    return item.value.date().year() >= firstYear;
}

/// A number shows as in the report; a date always has its year first.
QString numberFormatOf(const Item& item) {
    if (isDate(item))
        return item.text.contains(u'.') ? R"(yyyy\.mm\.dd)" : R"(yyyy\/mm\/dd)";
    if (!isExactNumber(item))
        return "@";
    // The decimals are counted in the shown text: "1,234.50" has two after the point and a comma,
    // which gives "#,##0.00".
    const QString decimals{item.text.section(u'.', 1).size(), u'0'};
    return (item.text.contains(u',') ? "#,##0" : "0") + (decimals.isEmpty() ? "" : u'.' + decimals);
}

/// One sheet, written row by row in little memory.
class Workbook {
public:
    Workbook(const QString& path, const QString& workFolder) : workFolder_(QFile::encodeName(workFolder)) {
        // Finished rows wait in a temporary file, which is put in the work folder and goes with
        // it.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = workFolder_.data()};
        book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        sheet_ = book_ ? workbook_add_worksheet(book_, nullptr) : nullptr;
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    // Runs `workbook_close` only if `write` returned early, to free what the library holds; after
    // `close` the handle is null.
    ~Workbook() {
        if (book_)
            workbook_close(book_);
    }

    lxw_error write(const Document& document, const Progress& progress) {
        if (!sheet_)
            return LXW_ERROR_CREATING_TMPFILE;
        const Columns columns{document};
        std::vector<lxw_row_t> breaks;
        for (int column = 0; column < columns.count(); ++column)
            worksheet_set_column(sheet_, column, column, columns.width(column), nullptr);
        for (const Page& page : document.pages) {
            progress();
            // The first row needs no break before it. The library takes a limited number of
            // breaks, so pages beyond that follow without one. The list ends at a 0, which is
            // therefore added last.
            if (row_ > 0 && breaks.size() < LXW_BREAKS_MAX)
                breaks.push_back(row_);
            for (const TextLine& line : textLinesOf(page))
                if (const lxw_error error = writeRow(columns.cellsOf(line)))
                    return error;
        }
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(sheet_, breaks.data());
        setPaper(pageLayoutOf(document));
        return close(progress);
    }

private:
    lxw_format* formatOf(const Item& item) {
        constexpr std::array alignments{LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        const QString numberFormat = numberFormatOf(item);
        // A new key puts a null in the map, and the reference fills that very place. Sharing
        // matters because each added format stays in the workbook until it is closed, and a long
        // report has many cells but few kinds of them.
        lxw_format*& format = formats_[{item.style, numberFormat}];
        if (!format) {
            format = workbook_add_format(book_);
            format_set_font_size(format, item.style.size);
            // `alignments` is indexed by the value of `Align`, so the two must keep the same
            // order.
            format_set_align(format, alignments.at(std::to_underlying(item.style.align)));
            format_set_num_format(format, numberFormat.toUtf8().constData());
            if (item.style.bold)
                format_set_bold(format);
        }
        return format;
    }

    lxw_error writeRow(const std::vector<Cell>& cells) {
        for (const Cell& cell : cells)
            if (const lxw_error error = writeCell(cell))
                return error;
        ++row_;
        return LXW_NO_ERROR;
    }

    lxw_error writeCell(const Cell& cell) {
        const Item& item = *cell.item;
        lxw_format* format = formatOf(item);
        // Merging writes an empty text into the first cell, so it has to come before the value,
        // which then replaces it.
        if (cell.last > cell.first)
            worksheet_merge_range(sheet_, row_, cell.first, row_, cell.last, "", format);
        if (isExactNumber(item))
            return worksheet_write_number(sheet_, row_, cell.first, item.value.number().toDouble(), format);
        if (isDate(item)) {
            const QDate date = item.value.date();
            lxw_datetime day{date.year(), date.month(), date.day()};
            return worksheet_write_datetime(sheet_, row_, cell.first, &day, format);
        }
        // What is neither an exact number nor a date, such as a number of 16 digits, keeps its
        // shown text; its format "@" stops the spreadsheet from reading it as a number.
        return worksheet_write_string(sheet_, row_, cell.first, item.text.toUtf8().constData(), format);
    }

    void setPaper(const QPageLayout& layout) {
        // A custom size, as of a label, has no paper code, so the sheet keeps its default paper.
        if (layout.pageSize().id() != QPageSize::Custom)
            worksheet_set_paper(sheet_, layout.pageSize().windowsId());
        if (layout.orientation() == QPageLayout::Landscape)
            worksheet_set_landscape(sheet_);
        worksheet_set_margins(sheet_, marginInches, marginInches, marginInches, marginInches);
        // One page wide, and as many pages long as it needs.
        worksheet_fit_to_pages(sheet_, 1, 0);
    }

    /// Packing a long sheet takes seconds, in one call.
    lxw_error close(const Progress& progress) {
        // The handle is given up before the thread starts, so the destructor cannot close it
        // again, and `sheet_` and the formats must not be used from here on. `progress` runs on
        // the calling thread about every 50 ms. Should it throw, the future's destructor still
        // waits for the packing to end.
        std::future<lxw_error> closed = std::async(std::launch::async, workbook_close, std::exchange(book_, nullptr));
        while (closed.wait_for(std::chrono::milliseconds{50}) != std::future_status::ready)
            progress();
        return closed.get();
    }

    QByteArray workFolder_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    // The next row to write, counted on through all pages.
    lxw_row_t row_ = 0;
    // Owned by the workbook, not by the map.
    std::map<std::pair<Style, QString>, lxw_format*> formats_;
};

} // namespace

Result<> writeWorkbook(const Document& document, FileReplacement& file, const ExportOptions& options) {
    // A random suffix is added to the name, and the folder is removed with its content on return.
    const QTemporaryDir work{options.workFolder + "/workbook"};
    if (!work.isValid())
        return fail(
            Error::Failed,
            WorkbookWriterTexts::tr("%1: cannot make a work folder: %2").arg(options.workFolder, work.errorString()));
    const QString made = work.filePath("report.xlsx");
    // The temporary `Workbook` is destroyed at the end of this condition, so the file is closed
    // before it is read below.
    if (const lxw_error error = Workbook{made, work.path()}.write(document, options.progress))
        return fail(
            Error::Failed,
            WorkbookWriterTexts::tr("%1: the workbook cannot be written: %2").arg(file.target(), lxw_strerror(error)));
    return file.append(TRY(readFile(made)));
}

} // namespace qn::report
