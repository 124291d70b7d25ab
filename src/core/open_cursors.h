#pragma once

#include "platform/table/cursor.h"

#include <map>
#include <memory>

namespace qn {

class Table;

/// The cursors that forms and controls share by alias, in any case. One that is closed here lives on, and keeps its
/// table open, until its last holder lets go.
class OpenCursors {
public:
    /// In place of any under that alias. `table` is the one that it runs over directly, if any.
    std::shared_ptr<Cursor> add(const QString& alias, Cursor cursor, std::shared_ptr<Table> table = {});
    /// The same for a cursor that has other holders already.
    void share(const QString& alias, std::shared_ptr<Cursor> cursor, std::shared_ptr<Table> table = {}) {
        open_[alias.toLower()] = {std::move(cursor), std::move(table)};
    }

    bool has(const QString& alias) const { return find(alias) != nullptr; }
    /// These two are null when there is none.
    std::shared_ptr<Cursor> find(const QString& alias) const;
    std::shared_ptr<Table> table(const QString& alias) const;
    /// Never null: the error names the alias.
    Result<std::shared_ptr<Cursor>> get(const QString& alias) const;

    void close(const QString& alias) { open_.erase(alias.toLower()); }
    void closeAll() { open_.clear(); }

private:
    struct Entry {
        std::shared_ptr<Cursor> cursor;
        std::shared_ptr<Table> table;
    };
    std::map<QString, Entry> open_;
};

} // namespace qn
