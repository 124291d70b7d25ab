#pragma once

#include "platform/sql/database.h"

#include <map>

namespace qn {
class Runtime;
class Table;
} // namespace qn

namespace qn::sales {

/// A table of the host's program. On the server its name has a prefix.
struct HostTable {
    const char* name;
    const char* serverPrefix = "st_";
};

namespace table {
inline constexpr HostTable goods{"goods"};
inline constexpr HostTable ctm{"ctm"};
} // namespace table

/// The message of every read that fails on the server. The cause goes to standard error.
inline const QString noConnection = "無法建立通道,請重新進入系統";

/// For the reads that have another wording of `noConnection`.
template <typename T>
Result<T> reworded(Result<T> result, const QString& message) {
    if (!result && result.error().message == noConnection)
        result.error().message = message;
    return result;
}

/// Reads the host's tables, local or on `_xconnectionid`. Make one for a touch: it keeps its local tables open.
///
/// Keys match whole, and a blank text key finds nothing. A row has all columns of its table, and reads null in one that
/// the table lacks; `fields` names those that must be there, and is checked even when no row is found.
class Catalogue {
public:
    Catalogue(Runtime& runtime, bool onServer) : runtime_(runtime), onServer_(onServer) {}

    bool onServer() const { return onServer_; }
    QString nameOf(HostTable table) const { return onServer_ ? QString{table.serverPrefix} + table.name : table.name; }

    /// In stored order; without keys, all. Locally a tag on the first key field is used, if there is one.
    Result<std::vector<Row>> rows(HostTable table, const Changes& keys, const QStringList& fields = {});
    Result<std::optional<Row>> first(HostTable table, const Changes& keys, const QStringList& fields = {});
    /// One field of the first row, by one to three keys; empty when there is none. The server is asked as by
    /// `getsqlname`, again and again, and giving up is a failure.
    Result<Value> lookUp(HostTable table, const Changes& keys, const QString& field);
    /// For what keys cannot say. The statement names its tables through `nameOf`.
    Result<std::vector<Row>> query(const QString& statement, const Parameters& parameters);

    Result<std::optional<Row>> goods(const QString& goodno, const QStringList& fields = {});
    /// By goods number, or else by bar code.
    Result<std::optional<Row>> goodsOrBarCode(const QString& key, const QStringList& fields = {});
    /// Asks once for each goods.
    Result<QString> goodsName(const QString& goodno);
    /// The fields of a table, as a query that finds none of its rows gives them.
    Result<Structure> fieldsOf(HostTable table);

private:
    Result<std::shared_ptr<Table>> open(HostTable table);
    Result<std::vector<Row>> localRows(HostTable name, const Changes& keys, const QStringList& fields);
    Result<std::vector<Row>> serverRows(HostTable table, const Changes& keys, const QStringList& fields);
    Result<Cursor> ask(const QString& statement, const Parameters& parameters);

    Runtime& runtime_;
    bool onServer_;
    std::map<QString, std::shared_ptr<Table>> open_;
    std::map<QString, QString> names_;
};

/// By these fields in turn; rows that agree in all keep their order.
std::vector<Row> sortedBy(std::vector<Row> rows, const QStringList& fields);
/// "day1" to "day7" from ("day", 7).
QStringList numbered(const QString& stem, int count);

} // namespace qn::sales
