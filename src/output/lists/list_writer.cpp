/*
 * Turns the rows of a cursor into a workbook and opens it. `eprint` parses the column texts and
 * runs a `ListWriter`, which writes the titles, then one sheet row for each record, and then
 * finishes the file. Hooks from the specification are called between the steps with the writer
 * itself, and can replace parts of the title or write total rows with the `eprint_` methods. They
 * work on shared state: `nrow` is the next sheet row, `csavedata` the record about to be written,
 * and the columns carry their own running sums. An error from any step or hook ends the run.
 */
#include "output/lists/list_writer.h"

#include "core/runtime.h"
#include "core/scripts.h"
#include "output/lists/list_sheet.h"
#include "output/lists/office.h"
#include "output/reports/data_export.h"
#include "platform/base/text.h"
#include "platform/script/script_engine.h"
#include "platform/table/cursor.h"

namespace qn {
namespace setting {
constexpr SettingField listPageRows{Mark::One, 55, 3};
}

namespace {

constexpr int standardPageRows = 60;
constexpr double hiddenWidth = 0.01;
constexpr int captionSize = 11;
constexpr FontCode plainKai{u'1', u'1'};
constexpr FontCode boldKai{u'1', u'2'};
constexpr LineType boxedBelow{2};

CellLook look(FontCode font, int size, CellLook::Align align = CellLook::Plain) {
    CellLook made;
    made.setFont(font, size);
    made.align = align;
    return made;
}

// A value that is not a number counts with the number its text begins with.
Decimal numberOf(const Value& value) {
    return value.type() == Value::Type::Number ? value.number() : Decimal::leading(value.toString());
}

} // namespace

/// The script in which the columns' fields are read.
class ListWriter::Work {
public:
    // `sheet` is built from the parameter `path`; the member of that name is declared after it and
    // does not exist yet. The settings' variables go into the script so that column expressions
    // can name them.
    Work(Runtime& runtime, const QString& path) : sheet{path, folderOf(path), runtime.dateForm()}, path(path) {
        offerRuntime(script, runtime);
        for (const auto& [name, value] : runtime.settings().variables())
            script.setVariable(name, value);
    }

    ListSheet sheet;
    ScriptEngine script;
    QString path;
};

Result<> eprint(Runtime& runtime, Cursor& rows, const ListSpec& spec) {
    std::vector<ListColumn> columns;
    // All columns are parsed before the writer exists, so a malformed one is refused before a work
    // file is asked for.
    for (const QString& specification : spec.cFldtype) {
        Result<ListColumn> column = ListColumn::parse(specification);
        if (!column)
            return fail(Error::Invalid,
                        runtime.text("欄位設定格式錯誤!", "Field is set to the malformed!") + specification);
        columns.push_back(std::move(*column));
    }
    ListWriter writer{runtime, rows, spec, std::move(columns)};
    const Result<> written = writer.run();
    // Runs after a failure too, so the wait message does not stay on the screen.
    runtime.prompts().clearWait();
    return written;
}

ListWriter::ListWriter(Runtime& runtime, Cursor& rows, const ListSpec& spec, std::vector<ListColumn> columns)
    : columns(std::move(columns)), runtime_(runtime), rows_(rows), spec_(spec) {}

// Defined here because `Work` has to be a complete type where `sheet_` is destroyed.
ListWriter::~ListWriter() = default;

// A hook that is not set counts as done.
Result<> ListWriter::hook(const ListHook& step) {
    return step ? step(*this) : Result<>{};
}

// The group key of the current row, or null past the last row, where there is nothing to evaluate.
// Needs `sheet_`, which `run` makes first.
Result<Value> ListWriter::firstColumn() {
    if (columns.empty() || rows_.atEnd())
        return Value{};
    return sheet_->script.evaluate(columns.front().field, rows_.row());
}

// Starts at the row on which the cursor stands and does not go back to the first.
Result<> ListWriter::run() {
    sheet_ = std::make_unique<Work>(runtime_, TRY(workFile(runtime_, ".xlsx")));
    const int pageRows = runtime_.settings().number(setting::listPageRows);
    nejectrow = pageRows > 0 ? pageRows : standardPageRows;
    // A mark that is no number gives 0, which means no groups.
    grouped_ = trim(spec_.cSubmark).toInt();
    // Widths come before any text, since a wrapped head line takes its height from the width of
    // column 1.
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const ListColumn& column = columns[index];
        TRY(sheet_->sheet.setWidth(static_cast<int>(index) + 1, column.hidden() ? hiddenWidth : column.width,
                                   column.hidden()));
    }
    // Set before the titles, so their hooks already find the key of the first group.
    lxFholdkey = TRY(firstColumn());
    csubprint = "1";
    TRY(listtitle());
    const QString wait =
        trim(runtime_.text(" MS.Excel資料轉檔中,請稍待...........", " MS.Excel please wait for data conversion...."));
    while (!rows_.atEnd()) {
        runtime_.prompts().showWait(wait);
        // Asked before the record is written, so the record that meets the end condition is left
        // out. A hook that sets `cexitmark` to "1" stops the list after the current record
        // instead. Both ways still go through `finish`.
        if (!isBlank(spec_.cEndstatus) && TRY(sheet_->script.evaluate(spec_.cEndstatus, rows_.row())).logical())
            break;
        TRY(writeRecord());
        if (cexitmark == "1")
            break;
    }
    return finish();
}

// Writes the current record, moves the cursor on and closes the group if the key has changed. For
// the keys A, A, B the second record has its group columns blank, and the subtotal hook runs after
// it and again after B, when the rows end.
Result<> ListWriter::writeRecord() {
    ++ncounter;
    ++nsubcounter;
    csavedata.clear();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const ListColumn& column = columns[index];
        // With a mark of 2 the first two columns are blank on every record of a group but its
        // first. Only the first column is compared to find the group's end.
        const bool repeats = grouped_ > 0 && static_cast<int>(index) < grouped_ && csubprint != "1";
        csavedata.push_back(repeats ? ListItem{ListItem::Nothing, column.font, column.size, {}, {}}
                                    : ListItem{ListItem::Expression, column.font, column.size, {}, column.field});
    }
    // Runs between filling and writing `csavedata`, so what it changes there reaches the sheet.
    TRY(hook(spec_.cPlistprg));
    TRY(listdata(static_cast<int>(columns.size()), csavedata, {spec_.nlinetype}));
    TRY(hook(spec_.cListprg));
    // Must come before `next`, because the fields are read from the row the cursor stands on.
    TRY(addToSums());
    TRY(rows_.next());
    if (grouped_ <= 0)
        return {};
    const Value key = TRY(firstColumn());
    if (!rows_.atEnd() && key == lxFholdkey) {
        csubprint = "0";
        return {};
    }
    // The hook runs before the resets below, so it still finds the old key, record count and sums,
    // while the cursor is already on the next group's first row or at the end.
    ++nsubno;
    TRY(hook(spec_.cSubtotprg));
    lxFholdkey = key;
    csubprint = "1";
    nsubcounter = 0;
    for (ListColumn& column : columns)
        column.asubsum = {};
    return {};
}

// Each value is rounded before it is added: with no decimals, 1.4 and 1.4 add up to 2, although
// their exact sum would round to 3.
Result<> ListWriter::addToSums() {
    for (ListColumn& column : columns) {
        if (!column.summed())
            continue;
        const Decimal value =
            numberOf(TRY(sheet_->script.evaluate(column.field, rows_.row()))).rounded(column.decimals);
        column.asubsum += value;
        column.atotsum += value;
    }
    return {};
}

// The end hook can still add rows, such as the grand total. The file is on disk only after
// `close`, so opening it comes last.
Result<> ListWriter::finish() {
    TRY(hook(spec_.cEndprg));
    TRY(sheet_->sheet.close());
    cexitmark.clear();
    return excelopen(runtime_, sheet_->path);
}

// Writes one sheet row of at most `count` cells and moves to the next. `count` also decides which
// cell is the right edge of a box, and expressions are read from the cursor's current row.
Result<> ListWriter::listdata(int count, const ListRow& items, LineType lines) {
    constexpr auto thin = [](bool drawn) { return drawn ? CellLook::Thin : CellLook::None; };
    for (int column = 1; column <= count && column <= static_cast<int>(items.size()); ++column) {
        const ListItem& item = items[column - 1];
        CellLook cell;
        if (item.kind != ListItem::Untouched)
            cell.setFont(item.font, item.size);
        cell.top = thin(lines.top());
        cell.bottom = thin(lines.bottom());
        cell.left = thin(lines.left(column, count));
        cell.right = thin(lines.right(column, count));
        cell.wraps = lines.wraps();
        Value value = item.value;
        if (item.kind == ListItem::Expression)
            value = TRY(sheet_->script.evaluate(item.expression, rows_.row()));
        else if (item.kind != ListItem::Given)
            value = {};
        TRY(sheet_->sheet.write(nrow, column, value, cell));
    }
    // One blank text goes behind the last column when the row has a line type.
    if (lines.padsRow())
        TRY(sheet_->sheet.write(nrow, count + 1, " ", {}));
    ++nrow;
    ++npgrow;
    return {};
}

// Writes company, function, head and captions in this order, each replaceable by a hook. For the
// company and function lines a hook comes first; the head hook is called only without head lines,
// and the caption hook only when `ncontentline` is not positive. `npgrow` restarts while `nrow`
// goes on, so a repeated title stands below the rows already written.
Result<> ListWriter::listtitle() {
    npgrow = 0;
    TRY(spec_.cTitleprg ? hook(spec_.cTitleprg) : writeCompanyLines());
    if (spec_.cFuncprg) {
        TRY(hook(spec_.cFuncprg));
    } else {
        TRY(sheet_->sheet.write(nrow++, spec_.nmidcol, spec_.cfunction, look(boldKai, 14, CellLook::Centred)));
        ++npgrow;
    }
    TRY(spec_.cHead.isEmpty() ? hook(spec_.cHeadprg) : writeHeadLines());
    return spec_.ncontentline > 0 ? writeCaptions() : hook(spec_.cContentprg);
}

Result<> ListWriter::writeCompanyLines() {
    const Settings& settings = runtime_.settings();
    const auto variable = [&](const char* name) { return trim(settings.variable(name).toString()); };
    const auto line = [&](int column, const QString& text, const CellLook& cell) -> Result<> {
        TRY(sheet_->sheet.write(nrow++, column, text, cell));
        ++npgrow;
        return {};
    };
    TRY(line(spec_.nmidcol, variable("_xtitle"), look(boldKai, 18, CellLook::Centred)));
    // Without an address the whole line is left out, telephone and fax included.
    if (!variable("_xaddress").isEmpty())
        TRY(line(spec_.nmidcol,
                 variable("_xaddress") + "     TEL:" + variable("_xtel") + "     FAX:" + variable("_xfax"),
                 look(plainKai, 9, CellLook::Centred)));
    return line(1, "列印日期:" + formatDate(runtime_.today(), runtime_.dateForm()) + "/頁次:" + QString::number(npage),
                look(plainKai, 10));
}

Result<> ListWriter::writeHeadLines() {
    for (const QString& head : spec_.cHead) {
        CellLook cell = look(plainKai, captionSize);
        // A leading "!" asks for wrapping and is not printed: "!Note" becomes a wrapped "Note".
        cell.wraps = head.startsWith(u'!');
        TRY(sheet_->sheet.write(nrow++, 1, cell.wraps ? head.mid(1) : head, cell));
        ++npgrow;
    }
    return {};
}

Result<> ListWriter::writeCaptions() {
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const ListColumn& column = columns[index];
        // A column without a usable font or size still gets a readable caption, in size 11 if none
        // is given.
        CellLook cell = look(column.font.orCaption(), column.size > 0 ? column.size : captionSize);
        cell.top = cell.bottom = CellLook::Medium;
        cell.left = cell.right = CellLook::Thin;
        TRY(sheet_->sheet.write(nrow, static_cast<int>(index) + 1, column.caption, cell));
    }
    ++nrow;
    ++npgrow;
    return {};
}

// Sums are rounded to their column's decimals. The first cell always holds the record count, even
// if that column is summed.
Result<> ListWriter::eprint_e() {
    ListRow items;
    for (const ListColumn& column : columns)
        items.push_back(column.summed() ? ListItem::of(column, column.atotsum.rounded(column.decimals))
                                        : ListItem{ListItem::Nothing, column.font, column.size, {}, {}});
    if (!items.empty())
        items.front() =
            ListItem::text(columns.front(), runtime_.text("總計:共", "Total:") + QString{"%1"}.arg(ncounter, 4) +
                                                runtime_.text(" 筆", " records"));
    return listdata(static_cast<int>(columns.size()), items, boxedBelow);
}

// The second cell holds the record count of the group, so sums appear only from the third column
// on. Meant for the subtotal hook, as `writeRecord` clears the group's sums right after it.
Result<> ListWriter::eprint_s() {
    ListRow items;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const ListColumn& column = columns[index];
        if (index == 1)
            items.push_back(ListItem::text(column, runtime_.text("小計:共", "Subtotal:") +
                                                       QString{"%1"}.arg(nsubcounter, 4) +
                                                       runtime_.text(" 筆", " records")));
        else if (index > 1 && column.summed())
            items.push_back(ListItem::of(column, column.asubsum.rounded(column.decimals)));
        else
            items.push_back({ListItem::Nothing, column.font, column.size, {}, {}});
    }
    // A list without lines gets its subtotal without them too; any other line type gives a box
    // round the row.
    return listdata(static_cast<int>(columns.size()), items, {spec_.nlinetype == 0 ? 0 : boxedBelow.type});
}

Result<> ListWriter::eprint_l() {
    constexpr int items = 7;
    ListRow row(items, ListItem{ListItem::Nothing, {}, 0, {}, {}});
    // The name comes from the row the cursor is on at the time of the call, and the cell is blank
    // once the rows have ended.
    row[1] = {ListItem::Given, {}, 0, rows_.atEnd() ? Value{} : rows_.row().value("ctmname"), {}};
    return listdata(static_cast<int>(columns.size()), row, boxedBelow);
}

} // namespace qn
