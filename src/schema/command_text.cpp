#include "schema/command_text.h"

#include "platform/base/text.h"

namespace qn {
namespace {

Result<QStringList> tableLines(const Cursor& table) {
    const std::vector<Field>& fields = table.structure().fields();
    std::vector<QStringList> rows{table.structure().names()};
    TRY(table.forEach([&](const Row& row) {
        QStringList& cells = rows.emplace_back();
        for (const Field& field : fields)
            cells << row.value(field).toString().replace(u'\r', u' ').replace(u'\n', u' ');
    }));

    std::vector<int> widths(fields.size());
    for (const QStringList& cells : rows)
        for (const Field& field : fields)
            widths[field.index] = std::max(widths[field.index], cp950::width(cells[field.index]));

    QStringList lines;
    for (QStringList& cells : rows) {
        for (const Field& field : fields) {
            const bool isNumber = field.type == FieldType::Number || field.type == FieldType::Integer;
            QString& cell = cells[field.index];
            cell = isNumber ? cp950::padLeft(cell, widths[field.index]) : cp950::padRight(cell, widths[field.index]);
        }
        lines << trimRight(cells.join("  "));
    }
    return lines;
}

} // namespace

Result<QString> commandText(const CommandOutput& output) {
    QStringList blocks;
    for (const Cursor& table : output.tables)
        blocks << TRY(tableLines(table)).join(u'\n');
    if (!output.result.isNull())
        blocks << output.result.toString();
    return blocks.isEmpty() ? "OK" : blocks.join("\n\n");
}

} // namespace qn
