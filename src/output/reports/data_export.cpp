/*
 * Exports the rows of a report through a script, or as a bare sheet when there is no script. A
 * script walks the rows with the functions from `offerRows` and collects output lines in a
 * `Sheet`, which is written to a temporary CSV file and opened from there. Without a script the
 * user may take the raw rows, or else have the template copied under the program's name. The
 * script's functions move the cursor `job.rows` itself, so its position carries over from one call
 * to the next.
 */
#include "output/reports/data_export.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "output/lists/office.h"
#include "output/shipped_files.h"
#include "platform/base/csv.h"
#include "platform/base/durable_file.h"
#include "platform/base/file_copy.h"
#include "platform/script/script_engine.h"

#include <utility>

namespace qn {
namespace {

constexpr const char* templateName = "stdrptexport";

/// Comma-separated text for a spreadsheet.
class Sheet {
public:
    // Rows gather in memory; nothing reaches the disk before `open`.
    void add(const std::vector<Value>& values) {
        QStringList cells;
        for (const Value& value : values)
            cells << spreadsheetCell(value);
        content_ += csvLine(cells).toStdString() + "\r\n";
    }

    /// The next row begins another sheet.
    Result<> open(Runtime& runtime) {
        const QString path = TRY(workFile(runtime, ".csv"));
        // The byte order mark tells a spreadsheet that the text is UTF-8. The buffer is emptied
        // before the write, so its rows are gone even when that fails.
        TRY(replaceFile(path, "\uFEFF" + std::exchange(content_, {})));
        return excelopen(runtime, path);
    }

private:
    std::string content_;
};

Result<> openBareRows(Runtime& runtime, const Cursor& rows) {
    Sheet sheet;
    const QStringList names = rows.structure().names();
    sheet.add({names.begin(), names.end()});
    TRY(rows.forEach([&](const Row& row) {
        std::vector<Value> values;
        for (const Field& field : row.structure().fields())
            values.push_back(row.value(field));
        sheet.add(values);
    }));
    return sheet.open(runtime);
}

// The functions refer to `rows` instead of copying it, so the cursor must outlive each run of the
// script. The field names are copied, and stay fixed from here on.
void offerRows(ScriptEngine& script, Cursor& rows) {
    const QStringList names = rows.structure().names();
    script.define("gotop", [&rows](const Arguments&) -> Result<Value> { return TRY(rows.first()); });
    script.define("skip", [&rows](const Arguments&) -> Result<Value> { return TRY(rows.next()); });
    script.define("eof", [&rows](const Arguments&) { return Value{rows.atEnd()}; });
    // Reads from the row the cursor stands on; a name that is no field makes the call fail.
    script.define("field", [&rows](const Arguments& given) -> Result<Value> {
        return rows.value(*TRY(rows.structure().field(textArgument(given, 0))));
    });
    script.define("fieldcount", [names](const Arguments&) { return Value{names.size()}; });
    script.define("fieldname", [names](const Arguments& given) {
        // Scripts count fields from 1, so 1 gives the first name. With 0, a number past the last
        // field or one that is not whole, the answer is the empty text.
        return Value{names.value(numberArgument(given, 0).toInteger().value_or(0) - 1)};
    });
}

Result<> runProgram(Runtime& runtime, const ReportJob& job, const QString& path) {
    // Declared before the engine, and so destroyed after it, as the functions below refer to it.
    Sheet sheet;
    ScriptEngine script;
    offerJob(script, runtime, job);
    offerRows(script, job.rows);
    script.define("addrow", [&](const Arguments& cells) {
        sheet.add(cells);
        return Value{};
    });
    // The only place where a script's rows are written. Each call opens a sheet of the rows added
    // since the last one; rows added after the final call are dropped.
    script.define("opensheet", [&](const Arguments&) -> Result<Value> {
        TRY(sheet.open(runtime));
        return {};
    });
    TRY(script.runFile(path));
    return {};
}

Result<> copyTemplate(Runtime& runtime, const QString& program) {
    TRY(supplyShippedFile(runtime.paths(), QString{"prg/%1.js"}.arg(templateName)));
    // A link of that name is not the template: what it points to may lie anywhere.
    const Folder folder = TRY(Folder::open(runtime.paths().real("prg"), Links::Follow));
    // Takes along each file of the template, whatever its extension. For the program "sales",
    // "stdrptexport.js" is copied to "sales.js"; all that follows the first dot is kept.
    for (const FolderEntry& file : TRY(folder.list()))
        if (file.kind == EntryKind::File && file.name.startsWith(templateName + QString{"."}, Qt::CaseInsensitive))
            TRY(copyFile(folder, file.name, folder.pathOf(program + u'.' + file.name.section(u'.', 1))));
    const QString copies = "prg\\" + program + ".*";
    msgbox(runtime, "S自生匯出格式檔:" + copies + " 已完成,修改格式請至調整功能修改",
           "SAutomatically generate the export format file:" + copies +
               " Completed, modify the format to adjust the function to modify");
    return {};
}

} // namespace

Result<> exportData(Runtime& runtime, const ReportJob& job, const QString& program) {
    if (const std::optional<QString> path = TRY(findScript(runtime.paths(), program)))
        return runProgram(runtime, job, *path);
    const QString file = program + ".js";
    if (msgbox(runtime, "Y匯出格式檔未製作,檔名:" + file + "  !以原始資料匯出EXCEL",
               "YExport format file is not produced,filename:" + file + "  !Export raw excel data") == Answer::Yes)
        return openBareRows(runtime, job.rows);
    // Asked only when the raw rows were declined. Declining this too counts as success, with
    // nothing done.
    if (msgbox(runtime, "Y自動產生匯出格式檔:" + file, "YAutomatically generate the export format file:" + file) ==
        Answer::Yes)
        return copyTemplate(runtime, program);
    return {};
}

// Makes the folder and the name, not the file, which is left to the caller.
Result<QString> workFile(Runtime& runtime, const QString& extension) {
    QString path = runtime.paths().real(tempfile(runtime, TempKind::File) + extension);
    TRY(makeFolder(folderOf(path)));
    // Noted without its extension, so "ab.csv" is entered as "ab".
    TRY(runtime.workFiles().note(folderOf(path), fileNameOf(path).section(u'.', 0, 0)));
    return path;
}

} // namespace qn
