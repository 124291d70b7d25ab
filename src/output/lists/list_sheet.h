#pragma once

#include "output/lists/list_columns.h"
#include "platform/base/dates.h"

#include <map>
#include <memory>
#include <tuple>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace qn {

/// How a cell of a list looks.
struct CellLook {
    enum Border : std::uint8_t { None, Thin, Medium };
    enum Align : std::uint8_t { Plain, Centred };

    QString font; ///< empty for the sheet's own
    bool bold = false;
    bool italic = false;
    int size = 0; ///< 0 for the sheet's own
    Border top = None;
    Border bottom = None;
    Border left = None;
    Border right = None;
    bool wraps = false; ///< also aligns to the top
    Align align = Plain;
    QString numberFormat;

    friend bool operator<(const CellLook& a, const CellLook& b);

    void setFont(FontCode code, int points);

private:
    auto key() const {
        return std::tie(font, bold, italic, size, top, bottom, left, right, wraps, align, numberFormat);
    }
};

inline bool operator<(const CellLook& a, const CellLook& b) {
    return a.key() < b.key();
}

/// The first sheet of a new workbook, whose cells are written by row and column counted from 1.
class ListSheet {
public:
    /// The workbook is written on `close`; the work folder holds what it needs meanwhile.
    ListSheet(const QString& path, const QString& workFolder, DateForm dates);
    ListSheet(const ListSheet&) = delete;
    ListSheet& operator=(const ListSheet&) = delete;
    ~ListSheet();

    Result<> setWidth(int column, double width, bool hidden = false);
    /// A null value leaves the cell blank, though it takes the look.
    Result<> write(int row, int column, const Value& value, CellLook look);
    Result<> close();

private:
    lxw_format* format(const CellLook& look);
    Result<> check(int error) const;
    /// A wrapped text makes its row as high as its lines, since a spreadsheet does not do so on opening.
    void makeRoom(int row, int column, const QString& text, const CellLook& look);

    QString path_;
    QByteArray workFolder_;
    DateForm dates_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::map<CellLook, lxw_format*> formats_;
    std::map<int, double> widths_;  ///< of the columns given one, from 0; 0 for a hidden one
    std::map<int, double> heights_; ///< in points, of the rows that need more than the standard, from 0
};

} // namespace qn
