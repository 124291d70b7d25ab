#pragma once

#include "platform/table/table.h"

#include <span>

namespace qn {

/// Writes a whole table beside its final place, in little memory and far quicker than appending row by row.
/// Nothing shows until `install`, and a builder that is dropped leaves nothing behind.
class TableBuilder {
public:
    /// `name` is a stored path, as for `Workspace::create`.
    static Result<TableBuilder> begin(Workspace& workspace, const QString& name, const TableDefinition& definition);
    /// With the header and the tags of an open table, fields of unknown types included. Without a name it is to
    /// take that table's place; with one it is a free table.
    static Result<TableBuilder> beginLike(Table& model, const QString& name = {});

    TableBuilder(TableBuilder&&) noexcept;
    ~TableBuilder();

    const Structure& structure() const;
    Result<> append(const Changes& changes);
    /// One row of another table, by field name, with some values replaced. Texts keep their bytes.
    Result<> append(Table& source, const Record& record, const Changes& replaced = {});
    /// All its live rows.
    Result<> appendAll(Table& source);

    /// Builds the tags, takes every table that is to be replaced exclusively, and swaps all of them in: all or none,
    /// also across a crash. A table that the workspace holds exclusively stays open, on its new files.
    /// For `Access::Scratch` nothing is made to survive a crash.
    static Result<> install(std::span<TableBuilder> builders, Access access = Access::Exclusive);
    Result<> install(Access access = Access::Exclusive) { return install({this, 1}, access); }

private:
    struct Work;
    explicit TableBuilder(std::unique_ptr<Work> work);

    std::unique_ptr<Work> work_;
};

/// The value of a field of one table as a field of another would take it: texts as their stored bytes, and a text
/// for a number or a date, or the other way round, converted.
Result<Value> carriedValue(Table& source, const Record& record, const Field& from, const Field& to);

} // namespace qn
