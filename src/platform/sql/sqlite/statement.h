#pragma once

#include "platform/sql/local_database.h"
#include "platform/sql/sqlite/table_module.h"

namespace qn::sqlite {

/// One statement on a connection of its own, so that nothing about a table is remembered from one to the next.
class Statement {
public:
    explicit Statement(Workspace& workspace) : workspace_(workspace) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// Takes the first statement off the front of a UTF-8 text and opens its tables. False when there is none.
    Result<bool> prepare(std::string_view& text);
    Result<LocalDatabase::Outcome> run(const Parameters& parameters);

private:
    Result<> connect();
    Result<> openMissingTable();
    Result<> bind(const Parameters& parameters);
    Result<bool> step();
    std::unexpected<Error> failure();

    Result<Cursor> readRows();
    const Field* originOf(int column) const;

    Result<std::int64_t> change();
    Result<> gatherWrites();

    Workspace& workspace_;
    Exchange exchange_;
    std::map<QString, std::shared_ptr<Table>> tables_;
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace qn::sqlite
