/*
 * Sends the pad's reads through the catalogue and its writes to the database that the pad works
 * on, local or behind the server link. That database is looked up afresh for each statement and
 * each transaction. A lost link or a failed server statement is reported quietly and answered with
 * a general message, while a local error reaches the caller as it came.
 */
#include "orderpad/pad_store.h"

#include "core/messages.h"
#include "core/runtime.h"

namespace qn::orderpad {

Result<std::vector<Row>> PadStore::rows(HostTable table, const Changes& keys, const QStringList& order,
                                        const QStringList& fields) {
    // Sorting happens below, on the rows already read, so the columns of `order` must be among
    // those fetched.
    std::vector<Row> found = TRY(catalogue_.rows(table, keys, fields + order));
    return order.isEmpty() ? found : sales::sortedBy(std::move(found), order);
}

Result<std::optional<Row>> PadStore::first(HostTable table, const Changes& keys, const QStringList& fields) {
    return catalogue_.first(table, keys, fields);
}

Result<std::vector<Row>> PadStore::query(const QString& statement, const Parameters& parameters) {
    return catalogue_.query(statement, parameters);
}

Result<Database*> PadStore::database() {
    if (!onServer())
        return &runtime_.sql();
    Result<std::shared_ptr<ServerLink>> link = runtime_.server();
    if (!link) {
        reportQuietly(link.error());
        return fail(Error::Failed, sales::noConnection);
    }
    return link->get();
}

Result<std::int64_t> PadStore::execute(const QString& statement, const Parameters& parameters) {
    Database* target = TRY(database());
    Result<std::int64_t> met = target->execute(statement, parameters);
    if (!met && onServer()) {
        reportQuietly(met.error());
        return fail(Error::Failed,
                    runtime_.text("通道無法建立,請重新進入", "Connection can not be established, please re-enter the"));
    }
    return met;
}

Result<Transactional*> PadStore::store() {
    return &TRY(database())->store();
}

} // namespace qn::orderpad
