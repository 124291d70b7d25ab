/*
 * Keeps one map from the lower-cased alias to a cursor and the table under it, if one was given.
 * Lookups hand out shared ownership, so what a caller has found stays valid after the alias is
 * closed or taken over.
 */
#include "core/open_cursors.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct OpenCursorsTexts {
    Q_DECLARE_TR_FUNCTIONS(OpenCursorsTexts)
};
} // namespace

std::shared_ptr<Cursor> OpenCursors::add(const QString& alias, Cursor cursor, std::shared_ptr<Table> table) {
    auto shared = std::make_shared<Cursor>(std::move(cursor));
    // Both halves are replaced together: a new cursor without a table does not inherit the table
    // of the one before.
    open_[alias.toLower()] = {shared, std::move(table)};
    return shared;
}

std::shared_ptr<Cursor> OpenCursors::find(const QString& alias) const {
    const auto found = open_.find(alias.toLower());
    return found == open_.end() ? nullptr : found->second.cursor;
}

std::shared_ptr<Table> OpenCursors::table(const QString& alias) const {
    const auto found = open_.find(alias.toLower());
    // Null also for an open alias whose cursor came without a table, so this cannot tell whether
    // an alias is open.
    return found == open_.end() ? nullptr : found->second.table;
}

Result<std::shared_ptr<Cursor>> OpenCursors::get(const QString& alias) const {
    if (std::shared_ptr<Cursor> cursor = find(alias))
        return cursor;
    return fail(Error::Missing, OpenCursorsTexts::tr("%1: no table is open under this alias").arg(alias));
}

} // namespace qn
