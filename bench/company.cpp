/*
 * Prepares the working data of the benchmarks. `Company` starts a runtime in a folder, `fill`
 * rebuilds one table from a function that makes row i, and `fillInvoices` uses it for tables that
 * refer to each other by number. The rows follow from their index, the arguments and the runtime's
 * clock, so repeated runs measure the same data.
 */
#include "company.h"

#include "core/init.h"
#include "platform/base/file.h"
#include "platform/table/table_builder.h"
#include "schema/ui/routines.h"
#include "support.h"

namespace qn {

Company::Company(const QString& folder, Prompts& prompts)
    : runtime{folder, {clock, prompts, desktop, registry, folder + "/secrets.key"}} {
    must(makeFolder(folder));
    must(Init(runtime, startUpWithSchema()));
    applyProgramValues(runtime);
}

// The name must be in the catalogue, since both look-ups are dereferenced unchecked. `row` is
// called with 0 up to `rows` - 1, in that order, and `install` comes after the last row.
void fill(Workspace& tables, const QString& name, int rows, const std::function<Changes(int)>& row) {
    TableBuilder builder = must(TableBuilder::begin(tables, *tables.locate(name), *tables.declaredTable(name)));
    for (int i = 0; i < rows; ++i)
        must(builder.append(row(i)));
    must(builder.install());
}

void fillInvoices(Runtime& runtime, const QString& upday, const Invoices& invoices) {
    constexpr int goodsCount = 2'000;
    Workspace& tables = runtime.tables();
    const QDate today = runtime.clock().today();
    const auto recpno = [](int i) { return QString::asprintf("AB%08d", i); };
    const auto goodno = [](int i) { return QString::asprintf("G%05d", i); };
    fill(tables, "company", 1, [](int) -> Changes {
        return {{"idno", "12345675"}, {"titlename", "青山茶行有限公司"}, {"addresss", "臺北市大同區迪化街一段1號"}};
    });
    fill(tables, "schedule", 1, [&](int) -> Changes { return {{"uptime1", "09:30:00"}, {"upday", upday}}; });
    fill(tables, "goods", goodsCount, [&](int i) -> Changes {
        return {{"goodno", goodno(i)}, {"goodname", "凍頂烏龍茶 " + QString::number(i)}};
    });
    fill(tables, "outp", invoices.count, [&](int i) -> Changes {
        return {{"recpno", recpno(i)},  {"recpdate", today.addDays(-invoices.daysAgo(i))},
                {"tradetime", "08:15"}, {"ctmname", "許記餐飲股份有限公司"},
                {"idno", "04595257"},   {"chkcode", "1234"},
                {"prtmark", 1},         {"transmark", invoices.turned(i) ? 1 : 0},
                {"saleamo", 1500},      {"tax3", 75},
                {"tamount", 1575}};
    });
    const int linesEach = invoices.linesEach;
    fill(tables, "opitem", invoices.count * linesEach, [&](int i) -> Changes {
        const int line = i % linesEach + 1;
        return {{"recpno", recpno(i / linesEach)},       {"pkno", line},     {"line_no", line},
                {"goodno", goodno(i * 37 % goodsCount)}, {"tradeqty", line}, {"tax2price", 100}};
    });
}

} // namespace qn
