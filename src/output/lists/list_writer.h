#pragma once

#include "output/lists/list_columns.h"

#include <functional>
#include <memory>

namespace qn {

class Cursor;
class ListWriter;
class Runtime;

/// A step of its caller's that `eprint` runs in place of one of its own, or beside it. `ListWriter::totalRow` and
/// `ListWriter::subtotalRow` are the ready ones.
using ListHook = std::function<Result<>(ListWriter&)>;

/// What a caller says of its list.
struct ListSpec {
    QStringList cFldtype; ///< one specification a column (`ListColumn`)
    int nlinetype = 1;    ///< of the data rows (`LineType`)
    int nmidcol = 1;      ///< the column of the centred title lines
    QString cfunction;    ///< the report's title
    QStringList cHead;    ///< head lines; one that begins with '!' is wrapped. None: `cHeadprg` runs
    int ncontentline = 1; ///< 0 or less: `cContentprg` writes the captions in place of ours
    /// A digit n: a subtotal after each run of rows with one value in the first column, whose first n columns
    /// show on its first row only. Empty or "0": no groups.
    QString cSubmark;
    QString cEndstatus; ///< an expression over the row; the list ends before the first row for which it is true

    ListHook cTitleprg;   ///< in place of the company lines
    ListHook cFuncprg;    ///< in place of the title line
    ListHook cHeadprg;    ///< when there are no head lines
    ListHook cContentprg; ///< when `ncontentline` is 0 or less
    ListHook cPlistprg;   ///< before each data row; may change `csavedata`
    ListHook cListprg;    ///< after each data row
    ListHook cSubtotprg;  ///< when a group ends
    ListHook cEndprg;     ///< when the list ends
};

/// Writes the rows of a cursor, from its current row to its end, as a list in a new workbook, and opens that in the
/// desktop's program for it. The hooks read and change the working values below.
Result<> eprint(Runtime& runtime, Cursor& rows, const ListSpec& spec);

class ListWriter {
public:
    ListWriter(Runtime& runtime, Cursor& rows, const ListSpec& spec, std::vector<ListColumn> columns);
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;
    ~ListWriter();

    /// Writes the title block from `nrow`.
    Result<> listtitle();
    /// Writes one row at `nrow` over the first `count` columns, and moves on a row. Fewer items end it early.
    Result<> listdata(int count, const ListRow& items, LineType lines = {});
    Result<> eprint_e(); ///< the total
    Result<> eprint_s(); ///< the subtotal of a group
    Result<> eprint_l(); ///< the customer's name, in the second of seven columns

    static Result<> totalRow(ListWriter& writer) { return writer.eprint_e(); }
    static Result<> subtotalRow(ListWriter& writer) { return writer.eprint_s(); }

    Runtime& runtime() const { return runtime_; }
    Cursor& rows() const { return rows_; }

    // The working values.
    int nrow = 1; ///< the next row to write
    int npgrow = 1;
    int nejectrow = 0; ///< rows a page, for the hooks: the list breaks no pages itself
    int npage = 0;
    int ncounter = 0;
    int nsubcounter = 0;
    int nsubno = 0;
    QString cexitmark; ///< '1' ends the list after the current row
    QString csubprint; ///< '1' on the first row of a group
    Value lxFholdkey;
    ListRow csavedata;
    std::vector<ListColumn> columns;

private:
    friend Result<> eprint(Runtime& runtime, Cursor& rows, const ListSpec& spec);
    class Work;

    Result<> run();
    Result<> hook(const ListHook& step);
    Result<> writeRecord();
    Result<> addToSums();
    Result<Value> firstColumn();
    Result<> writeCompanyLines();
    Result<> writeHeadLines();
    Result<> writeCaptions();
    Result<> finish();

    Runtime& runtime_;
    Cursor& rows_;
    const ListSpec& spec_;
    int grouped_ = 0;
    std::unique_ptr<Work> sheet_;
};

} // namespace qn
