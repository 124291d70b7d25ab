/*
 * Writes a cursor's rows as CSV lines into a replacement file, which is committed only after the
 * last row is appended; any earlier failure returns before that.
 */
#include "platform/table/csv_export.h"

#include "platform/base/csv.h"
#include "platform/base/durable_file.h"
#include "platform/base/paths.h"
#include "platform/table/data_folder.h"

namespace qn {

Result<> exportCsv(const Cursor& rows, const QString& realPath) {
    removeAbandonedWork(folderOf(realPath));
    FileReplacement file = TRY(FileReplacement::begin(realPath));
    const auto appendLine = [&](const std::function<QString(const Field&)>& cell) {
        QStringList cells;
        // The header and the rows share this loop, so their columns match.
        for (const Field& field : rows.structure().fields())
            if (!field.isInMemoFile())
                cells << cell(field);
        return file.append((csvLine(cells) + "\r\n").toStdString());
    };
    TRY(file.append("\xEF\xBB\xBF"));
    TRY(appendLine([](const Field& field) { return field.name; }));
    // Walking with `neighbour` leaves the cursor's own current row where it is.
    for (auto row = TRY(rows.neighbour(nullptr, Direction::Forward)); row;
         row = TRY(rows.neighbour(&*row, Direction::Forward)))
        TRY(appendLine([&](const Field& field) { return spreadsheetCell(row->value(field)); }));
    return file.commit();
}

} // namespace qn
