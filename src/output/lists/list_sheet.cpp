/*
 * Writes one worksheet through libxlsxwriter, cell by cell, and picks the cell type from the type
 * of the value. The constructor opens the book, `write` fills it in any order, and `close` sets
 * the row heights gathered on the way and puts the file on disk. Looks are turned into workbook
 * formats once and then shared. Widths should be set before wrapped texts are written, because the
 * height of a row is worked out from the width its column has at that moment. If the book or its
 * sheet could not be made, the later calls report it.
 */
#include "output/lists/list_sheet.h"
#include "platform/base/tr.h"

#include "platform/base/text.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qn {
namespace {

struct ListSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(ListSheetTexts)
};

/// A spreadsheet would change the digits after these.
constexpr int exactDigits = 15;

// Counts every digit, a leading zero too: 12345678901234.56 has 16 and is written as text.
bool isExact(const Decimal& number) {
    return std::ranges::count_if(number.toString(), [](QChar c) { return c.isDigit(); }) <= exactDigits;
}

std::uint8_t lineOf(CellLook::Border border) {
    // Indexed by `Border`, so the two must keep the same order.
    constexpr std::array lines{LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
    return lines.at(border);
}

// A column's width counts the digits of the sheet's own font, 7 pixels each at 96 dots an inch; the margin that the
// spreadsheet adds to it keeps the text off the edges.
constexpr double pixelsPerDigit = 7;
constexpr int standardSize = 11;
/// Of a line of text to its font's size: the sheet's rows are 15 points for its own font of 11, and the Chinese
/// faces need a little more.
constexpr double lineSpacing = 1.4;
constexpr double pointsPerPixel = 0.75;

/// How many lines a text takes when it is broken as a spreadsheet breaks it: between words, and anywhere between
/// wide characters. A room is counted in half characters, as the code page counts a text's width.
int linesOf(const QString& text, double room) {
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        ++lines;
        double used = 0;
        for (qsizetype at = 0; at < paragraph.size();) {
            qsizetype end = at + 1;
            const bool wide = cp950::width(paragraph.mid(at, 1)) > 1;
            // Joins the narrow characters up to the next blank or wide one into a word. A blank or
            // a wide character is a piece of its own, which lets a line break beside it.
            if (!wide && !paragraph[at].isSpace())
                while (end < paragraph.size() && !paragraph[end].isSpace() && cp950::width(paragraph.mid(end, 1)) == 1)
                    ++end;
            const int width = cp950::width(paragraph.mid(at, end - at));
            if (paragraph[at].isSpace()) {
                // Blanks at the start of a line take no room, and a blank never starts a new line.
                used += used > 0 ? width : 0;
            } else {
                if (used > 0 && used + width > room) {
                    ++lines;
                    used = 0;
                }
                // A word wider than the room is broken within it.
                const int more = room > 0 ? static_cast<int>(std::ceil(width / room)) - 1 : 0;
                lines += more;
                used += width - more * room;
            }
            at = end;
        }
    }
    return lines;
}

// In a number format the month is a small "mm", and a bare slash stands for the separator of the
// reader's locale. The backslash keeps the character as written.
QString sheetDateFormat(DateForm form) {
    return datePattern(form).replace("MM", "mm").replace("/", "\\/").replace(".", "\\.");
}

} // namespace

void CellLook::setFont(FontCode code, int points) {
    font = code.faceName();
    bold = code.bold();
    italic = code.italic();
    size = points;
}

// With constant memory off, cells may be written in any order and row heights can still be set at
// the end. A failure here leaves `book_` or `sheet_` null, which the other methods test.
ListSheet::ListSheet(const QString& path, const QString& workFolder, DateForm dates)
    : path_(path), workFolder_(QFile::encodeName(workFolder)), dates_(dates) {
    lxw_workbook_options options{.constant_memory = LXW_FALSE, .tmpdir = workFolder_.data()};
    book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    sheet_ = book_ ? workbook_add_worksheet(book_, nullptr) : nullptr;
    if (sheet_)
        worksheet_gridlines(sheet_, LXW_HIDE_ALL_GRIDLINES);
}

// Reached with a book only when `close` did not get as far as releasing it, as after a failed
// hook. Closing is what frees the book; its result is dropped.
ListSheet::~ListSheet() {
    if (book_)
        workbook_close(book_);
}

Result<> ListSheet::check(int error) const {
    if (error == LXW_NO_ERROR)
        return {};
    return fail(Error::Failed, ListSheetTexts::tr("%1: the workbook cannot be written: %2")
                                   .arg(path_, QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}

// Cells that look alike share one format, found by the look's `key`. A new member of `CellLook`
// has to be added to that key, or looks that differ only in it would get the same format. The
// workbook owns the formats.
lxw_format* ListSheet::format(const CellLook& look) {
    lxw_format*& made = formats_[look];
    if (made)
        return made;
    made = workbook_add_format(book_);
    if (!look.font.isEmpty())
        format_set_font_name(made, look.font.toUtf8().constData());
    if (look.size > 0)
        format_set_font_size(made, look.size);
    if (look.bold)
        format_set_bold(made);
    if (look.italic)
        format_set_italic(made);
    format_set_top(made, lineOf(look.top));
    format_set_bottom(made, lineOf(look.bottom));
    format_set_left(made, lineOf(look.left));
    format_set_right(made, lineOf(look.right));
    if (look.wraps) {
        format_set_text_wrap(made);
        format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
    }
    if (look.align == CellLook::Centred)
        format_set_align(made, LXW_ALIGN_CENTER);
    if (!look.numberFormat.isEmpty())
        format_set_num_format(made, look.numberFormat.toUtf8().constData());
    return made;
}

Result<> ListSheet::setWidth(int column, double width, bool hidden) {
    if (!sheet_)
        return check(LXW_ERROR_CREATING_TMPFILE);
    lxw_row_col_options options{.hidden = static_cast<std::uint8_t>(hidden ? LXW_TRUE : LXW_FALSE)};
    // A hidden column is noted as 0, so that its texts do not raise their rows.
    widths_[column - 1] = hidden ? 0 : width;
    return check(worksheet_set_column_opt(sheet_, column - 1, column - 1, width, nullptr, &options));
}

// Takes the look by value because dates and texts put their own number format into it.
Result<> ListSheet::write(int row, int column, const Value& value, CellLook look) {
    if (!sheet_)
        return check(LXW_ERROR_CREATING_TMPFILE);
    // Tested before the casts below, which would turn a row or column of 0 into a very large
    // unsigned one.
    if (row < 1 || column < 1 || row > LXW_ROW_MAX || column > LXW_COL_MAX)
        return fail(Error::Invalid,
                    ListSheetTexts::tr("%1: there is no cell at row %2, column %3").arg(path_).arg(row).arg(column));
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    switch (value.type()) {
    case Value::Type::Number:
        if (isExact(value.number()))
            return check(worksheet_write_number(sheet_, r, c, value.number().toDouble(), format(look)));
        // A number with too many digits goes on to the text branch, which keeps all of them.
        break;
    case Value::Type::Date: {
        // An empty date leaves a blank cell that still has its font and lines.
        if (!value.date().isValid())
            return check(worksheet_write_blank(sheet_, r, c, format(look)));
        look.numberFormat = sheetDateFormat(dates_);
        lxw_datetime day{value.date().year(), value.date().month(), value.date().day()};
        return check(worksheet_write_datetime(sheet_, r, c, &day, format(look)));
    }
    case Value::Type::DateTime: {
        const QDateTime moment = value.dateTime();
        if (!moment.isValid())
            return check(worksheet_write_blank(sheet_, r, c, format(look)));
        // Next to "hh" or "ss", a spreadsheet reads "mm" as minutes, not months.
        look.numberFormat = sheetDateFormat(dates_) + " hh:mm:ss";
        const QTime time = moment.time();
        lxw_datetime when{moment.date().year(), moment.date().month(), moment.date().day(),
                          time.hour(),          time.minute(),         time.second() + time.msec() / 1000.0};
        return check(worksheet_write_datetime(sheet_, r, c, &when, format(look)));
    }
    case Value::Type::Logical:
        return check(worksheet_write_boolean(sheet_, r, c, value.logical() ? 1 : 0, format(look)));
    case Value::Type::Null:
        return check(worksheet_write_blank(sheet_, r, c, format(look)));
    default:
        break;
    }
    // The text format keeps a spreadsheet from reading digits as a number when the cell is edited
    // later.
    look.numberFormat = "@";
    const QString text = value.toString();
    if (look.wraps)
        makeRoom(row - 1, column - 1, text, look);
    return check(worksheet_write_string(sheet_, r, c, text.toUtf8().constData(), format(look)));
}

// For size 12 a half character is 8 pixels wide, so a column of 12.5 holds 87.5 / 8 = 10.9 of
// them, or five wide characters. One line is 16.8 points high, rounded up to whole pixels: 23
// pixels or 17.25 points.
void ListSheet::makeRoom(int row, int column, const QString& text, const CellLook& look) {
    const auto width = widths_.find(column);
    const double columnWidth = width == widths_.end() ? LXW_DEF_COL_WIDTH : width->second;
    if (columnWidth <= 0)
        return;
    const int size = look.size > 0 ? look.size : standardSize;
    const double pixelsPerHalf = size / pointsPerPixel / 2;
    const double room = columnWidth * pixelsPerDigit / pixelsPerHalf;
    // A room of at least 1 keeps a very narrow column from giving a division by nearly nothing.
    const int lines = linesOf(text, std::max(room, 1.0));
    const double lineHeight = std::ceil(size * lineSpacing / pointsPerPixel) * pointsPerPixel;
    // A workbook row holds 409 points at most; a taller one is refused or cut by the programs that open it.
    constexpr double highestRow = 409;
    // The tallest cell decides for its row. A text of one line adds no entry and leaves the
    // standard height.
    if (lines > 1)
        heights_[row] = std::min(std::max(heights_[row], lines * lineHeight), highestRow);
}

Result<> ListSheet::close() {
    if (!book_)
        return check(LXW_ERROR_CREATING_TMPFILE);
    // Heights wait until now because a later cell of the same row may still have raised them.
    for (const auto& [row, height] : heights_)
        TRY(check(worksheet_set_row(sheet_, static_cast<lxw_row_t>(row), height, nullptr)));
    // The pointer is cleared before the call, as closing frees the book even when it fails and the
    // destructor must not do so again. The sheet and the formats go with it, so nothing may be
    // written afterwards.
    return check(workbook_close(std::exchange(book_, nullptr)));
}

} // namespace qn
