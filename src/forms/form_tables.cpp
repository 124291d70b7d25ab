#include "forms/form_tables.h"

#include "core/runtime.h"
#include "forms/form_properties.h"

namespace qn {

Result<> FormTables::open(const DeclaredTable& declared, const FormProperties& form) {
    Workspace& tables = runtime_.tables();
    if (const ViewDefinition* view = tables.declaredView(declared.name)) {
        const ViewParameter parameter = declared.parameter ? declared.parameter : TRY(parameterOf(*view, form));
        keep(declared.name, TRY(tables.cursor(declared.name, parameter)));
        return {};
    }
    const auto table = TRY(tables.open(declared.name));
    Cursor cursor = TRY(cursorOver(table));
    if (!declared.order.isEmpty()) {
        TRY(cursor.setOrder(declared.order));
        TRY(cursor.first());
    }
    keep(declared.name, std::move(cursor), table);
    return {};
}

Result<ViewParameter> FormTables::parameterOf(const ViewDefinition& view, const FormProperties& form) const {
    if (view.master.isEmpty())
        return [&form] { return form.pKeyvalue; };
    auto master = TRY(runtime_.cursors().get(view.master));
    return [master = std::move(master), key = view.field] { return master->value(key); };
}

std::shared_ptr<Cursor> FormTables::keep(const QString& alias, Cursor cursor, std::shared_ptr<Table> table) {
    OpenCursors& cursors = runtime_.cursors();
    hidden_.push_back({alias, cursors.find(alias), cursors.table(alias)});
    return cursors.add(alias, std::move(cursor), std::move(table));
}

void FormTables::closeAll() {
    for (; !hidden_.empty(); hidden_.pop_back()) {
        const Hidden& former = hidden_.back();
        if (former.cursor)
            runtime_.cursors().share(former.alias, former.cursor, former.table);
        else
            runtime_.cursors().close(former.alias);
    }
}

} // namespace qn
