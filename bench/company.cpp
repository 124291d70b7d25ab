#include "company.h"

#include "core/init.h"
#include "platform/base/file.h"
#include "platform/table/table_builder.h"
#include "schema/routines.h"
#include "support.h"

namespace qn {

Company::Company(const QString& folder, Prompts& prompts)
    : runtime{folder, {clock, prompts, desktop, registry, folder + "/secrets.key"}} {
    must(makeFolder(folder));
    must(Init(runtime, startUpWithSchema()));
    applyProgramValues(runtime);
}

void fill(Workspace& tables, const QString& name, int rows, const std::function<Changes(int)>& row) {
    TableBuilder builder = must(TableBuilder::begin(tables, *tables.locate(name), *tables.declaredTable(name)));
    for (int i = 0; i < rows; ++i)
        must(builder.append(row(i)));
    must(builder.install());
}

} // namespace qn
