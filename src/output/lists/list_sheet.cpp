#include "output/lists/list_sheet.h"
#include "platform/base/tr.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <utility>

namespace qn {
namespace {

/// A spreadsheet would change the digits after these.
constexpr int exactDigits = 15;

bool isExact(const Decimal& number) {
    return std::ranges::count_if(number.toString(), [](QChar c) { return c.isDigit(); }) <= exactDigits;
}

std::uint8_t lineOf(CellLook::Border border) {
    constexpr std::array lines{LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
    return lines.at(border);
}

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

ListSheet::ListSheet(const QString& path, const QString& workFolder, DateForm dates)
    : path_(path), workFolder_(QFile::encodeName(workFolder)), dates_(dates) {
    lxw_workbook_options options{.constant_memory = LXW_FALSE, .tmpdir = workFolder_.data()};
    book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    sheet_ = book_ ? workbook_add_worksheet(book_, nullptr) : nullptr;
    if (sheet_)
        worksheet_gridlines(sheet_, LXW_HIDE_ALL_GRIDLINES);
}

ListSheet::~ListSheet() {
    if (book_)
        workbook_close(book_);
}

Result<> ListSheet::check(int error) const {
    if (error == LXW_NO_ERROR)
        return {};
    return fail(Error::Failed, qn::tr("%1: the workbook cannot be written: %2")
                                   .arg(path_, QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}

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
    return check(worksheet_set_column_opt(sheet_, column - 1, column - 1, width, nullptr, &options));
}

Result<> ListSheet::write(int row, int column, const Value& value, CellLook look) {
    if (!sheet_)
        return check(LXW_ERROR_CREATING_TMPFILE);
    if (row < 1 || column < 1 || row > LXW_ROW_MAX || column > LXW_COL_MAX)
        return fail(Error::Invalid,
                    qn::tr("%1: there is no cell at row %2, column %3").arg(path_).arg(row).arg(column));
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    switch (value.type()) {
    case Value::Type::Number:
        if (isExact(value.number()))
            return check(worksheet_write_number(sheet_, r, c, value.number().toDouble(), format(look)));
        break;
    case Value::Type::Date: {
        if (!value.date().isValid())
            return check(worksheet_write_blank(sheet_, r, c, format(look)));
        look.numberFormat = sheetDateFormat(dates_);
        lxw_datetime day{value.date().year(), value.date().month(), value.date().day()};
        return check(worksheet_write_datetime(sheet_, r, c, &day, format(look)));
    }
    case Value::Type::Logical:
        return check(worksheet_write_boolean(sheet_, r, c, value.logical() ? 1 : 0, format(look)));
    case Value::Type::Null:
        return check(worksheet_write_blank(sheet_, r, c, format(look)));
    default:
        break;
    }
    look.numberFormat = "@";
    return check(worksheet_write_string(sheet_, r, c, value.toString().toUtf8().constData(), format(look)));
}

Result<> ListSheet::close() {
    if (!book_)
        return check(LXW_ERROR_CREATING_TMPFILE);
    return check(workbook_close(std::exchange(book_, nullptr)));
}

} // namespace qn
