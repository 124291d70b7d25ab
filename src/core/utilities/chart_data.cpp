/*
 * Turns rows into the text of a chart's data sheet and stores it in a fresh copy of a template
 * table. The data is read and encoded first, so a bad request ends before the output alias or
 * table is touched. After that the alias is closed, the copy is made and filled, and a cursor over
 * it is opened under the same alias.
 */
#include "core/utilities/chart_data.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/table_builder.h"

namespace qn {
namespace {

struct ChartDataTexts {
    Q_DECLARE_TR_FUNCTIONS(ChartDataTexts)
};

// The order of the rows matters, since a chart type is a row number here: 1 is the column chart, 5
// the area chart. An existing template is used as it is.
Result<std::shared_ptr<Table>> openTemplate(Workspace& tables) {
    const QString name = "graphxy";
    if (!tables.locate(name)) {
        const Structure fields = TRY(Structure::parse({"chartname C(20)", "olegraph G"}));
        TableBuilder charts = TRY(TableBuilder::begin(tables, name, {name, fields}));
        for (const char* chart : {"column", "bar", "line", "pie", "area"})
            TRY(charts.append({{"chartname", chart}}));
        TRY(charts.install());
    }
    return tables.open(name);
}

Result<QByteArray> chartData(const Cursor& rows, const ChartRequest& request) {
    const QString xfield = trim(request.xfield);
    QStringList yfields = request.yfields.split(u',');
    // Empty parts count too: "a,,b" makes three names.
    if (yfields.size() != request.groupcount)
        return fail(Error::Invalid,
                    ChartDataTexts::tr("'%1' does not name %2 fields").arg(request.yfields).arg(request.groupcount));
    for (QString& field : yfields)
        field = trim(field);
    TRY(rows.structure().require(QStringList{xfield} + yfields));

    // With the name "Month" and a row of Jan, 3 and 4, the text is " \tMonth\r\nJan\t3\t4\r\n".
    // Numbers are written without decimal places.
    QString text = " \t" + request.xname + "\r\n";
    TRY(rows.forEach([&](const Row& row) {
        text += row[xfield].toString();
        for (const QString& field : yfields)
            text += u'\t' + row[field].number().toString(0);
        text += "\r\n";
    }));
    return QByteArray::fromStdString(TRY(cp950::encode(text)));
}

// An open cursor goes before a table of the same name.
Result<QByteArray> chartData(Runtime& runtime, const ChartRequest& request) {
    if (const std::shared_ptr<Cursor> open = runtime.cursors().find(request.datatable))
        return chartData(*open, request);
    return chartData(TRY(runtime.tables().cursor(request.datatable)), request);
}

Result<std::shared_ptr<Table>> copyTemplate(Workspace& tables, const QString& name) {
    if (isBlank(name))
        return fail(Error::Invalid, ChartDataTexts::tr("the table for the charts has no name"));
    const std::shared_ptr<Table> model = TRY(openTemplate(tables));
    TableBuilder copy = TRY(TableBuilder::beginLike(*model, name));
    TRY(copy.appendAll(*model));
    TRY(copy.install());
    return tables.open(name);
}

// Type 3 fills row 3 and marks the others deleted, so the row numbers stay. A type that matches no
// row, such as 9, deletes them all. An error returns before the commit.
Result<> feed(Table& charts, int charttype, const QByteArray& data) {
    Transaction transaction{charts.workspace()};
    const RowNumber count = TRY(charts.rowCount());
    for (RowNumber row = 1; row <= count; ++row)
        TRY(charttype == 0 || row == charttype ? charts.update(row, {{"olegraph", data}}) : charts.setDeleted(row));
    return transaction.commit();
}

} // namespace

Result<> Gengraph(Runtime& runtime, const ChartRequest& request) {
    const QByteArray data = TRY(chartData(runtime, request));
    const QString alias = isBlank(request.outalias) ? aliasOf(request.outtable) : request.outalias;
    // The rows are already in memory, so this may be the very cursor that they were read from.
    runtime.cursors().close(alias);
    const std::shared_ptr<Table> charts = TRY(copyTemplate(runtime.tables(), request.outtable));
    msgbox(runtime, "C圖表整理中,請稍後", "CChart finishing, please wait..");
    TRY(feed(*charts, request.charttype, data));
    runtime.cursors().add(alias, TRY(cursorOver(charts)), charts);
    msgbox(runtime, "C圖表整理完成         ", "CChart finishing is completed     ");
    return {};
}

} // namespace qn
