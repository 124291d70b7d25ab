/*
 * Shows the result of a server query as rows in memory and writes changes to them back to one
 * table. `remoteView` runs the query, takes the structure from its answer and hands both to
 * `MemoryRows`, with a `RemoteTable` for the writes. Each update, delete or hold finds its row by
 * the key fields as they were read, and the number of rows met tells whether it is still there.
 * Names become part of the statement's text and are checked for that, while field values travel as
 * parameters.
 */
#include "platform/sql/remote_view.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/memory_rows.h"

namespace qn {
namespace {

struct RemoteViewTexts {
    Q_DECLARE_TR_FUNCTIONS(RemoteViewTexts)
};

/// Part of a statement, and the values of its marks.
struct Clause {
    QString text;
    // In the order of the `?` marks in `text`, because they are bound by position.
    Parameters values;
};

// Inside a transaction on `store()`, the lock that `checkUnchanged` or `hold` takes lasts until
// the transaction ends. Outside one, the link commits each statement by itself, and the lock ends
// with it.
class RemoteTable final : public WriteBack {
public:
    RemoteTable(std::shared_ptr<ServerLink> link, RemoteViewDefinition view, Structure structure)
        : link_(std::move(link)), view_(std::move(view)), structure_(std::move(structure)) {}

    Transactional& store() override { return *link_; }

    Result<Row> insert(const Changes& changes) override {
        const Clause columns = TRY(listed(changes, "%1"));
        const QString marks = QStringList(std::ssize(changes), "?").join(", ");
        // Changes to a and b give "insert into t (a, b) values (?, ?)". SQL has no empty column
        // list, so a row without changes is inserted with "default values".
        const QString values = changes.empty() ? " default values" : " (" + columns.text + ") values (" + marks + ')';
        Row row{structure_};
        row.set(changes);
        if (const auto inserted = link_->execute("insert into " + view_.table + values, columns.values); !inserted)
            return refused(inserted.error(), row);
        return asStored(row);
    }

    Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) override {
        if (changes.empty())
            return asRead;
        if (onConflict == OnConflict::Fail)
            TRY(checkUnchanged(asRead, changes));
        const Clause assignments = TRY(listed(changes, "%1 = ?"));
        Row row = asRead;
        row.set(changes);
        // The marks of `set` stand before those of `where`, so the new values go first and
        // `forRow` appends the key values after them.
        const auto changed = change({"update " + view_.table + " set " + assignments.text, assignments.values}, asRead);
        if (!changed)
            return refused(changed.error(), row);
        // No row has this key any more. That is a conflict whatever `onConflict` says, since there
        // is nothing to write to.
        if (!*changed)
            return conflict(asRead);
        return row;
    }

    Result<> remove(const Row& asRead, OnConflict onConflict) override {
        // Only the key is compared here, not the other fields. Unless conflicts are to fail, a row
        // that is already gone counts as removed.
        if (!TRY(change({"delete from " + view_.table}, asRead)) && onConflict == OnConflict::Fail)
            return conflict(asRead);
        return {};
    }

    // A write that changes nothing, as in `checkUnchanged`.
    Result<> hold(const Row& asRead) override {
        // `checkDefinition` has seen to it that there is at least one key field.
        const QString key = view_.keyFields.front();
        if (!TRY(change({"update " + view_.table + " set " + key + " = " + key}, asRead)))
            return conflict(asRead);
        return {};
    }

private:
    static Result<Clause> listed(const Changes& changes, const QString& pattern) {
        QStringList items;
        Parameters values;
        for (const Change& change : changes) {
            TRY(checkSqlName(change.field));
            // `arg` replaces every %1 in the pattern, so "%1 = %1" gives "a = a" for a field a.
            items << pattern.arg(change.field);
            values.push_back(change.value);
        }
        return Clause{items.join(", "), values};
    }

    Clause forRow(Clause statement, const Row& row) const {
        QStringList conditions;
        for (const QString& key : view_.keyFields) {
            const Value value = row[key];
            // In SQL, "= null" is never true, so a null needs "is null". The empty date is sent as
            // null and has to be looked for as one. Keys a = 7 and b null give " where a = ? and b
            // is null", with 7 as the only value added.
            const bool isNull = value.isNull() || value == Value{QDate{}};
            conditions << key + (isNull ? " is null" : " = ?");
            if (!isNull)
                statement.values.push_back(value);
        }
        statement.text += " where " + conditions.join(" and ");
        return statement;
    }

    /// Whether the row was still there.
    Result<bool> change(const Clause& statement, const Row& row) {
        const Clause whole = forRow(statement, row);
        const std::int64_t met = TRY(link_->execute(whole.text, whole.values));
        // The key fields do not single out a row. The count is known only after the write, so it
        // takes a rollback of the surrounding transaction to undo it.
        if (met > 1)
            return fail(Error::Duplicate, RemoteViewTexts::tr("%1: several rows have this key").arg(nameOf(row)));
        return met == 1;
    }

    Result<Cursor> read(const Row& row) {
        const Clause whole = forRow({"select * from " + view_.table}, row);
        return link_->query(whole.text, whole.values);
    }

    /// With the server's defaults, which would otherwise pass for someone else's changes.
    Result<Row> asStored(Row row) {
        const Cursor stored = TRY(read(row));
        // When the server itself assigns the key, the row in hand does not have it and is not
        // found; it is then given back as it was sent. Fields of the view that the table lacks,
        // such as computed ones, also keep their values.
        if (TRY(stored.count()) == 1)
            for (const Field& field : structure_.fields())
                if (stored.structure().has(field.name))
                    row.set(field, stored[field.name]);
        return row;
    }

    // The row is locked by a write that changes nothing, and compared here: in a `where`, the server would ignore
    // case, refuse long texts, and see the times of day that we leave out.
    Result<> checkUnchanged(const Row& asRead, const Changes& changes) {
        if (!TRY(change({"update " + view_.table + " set " + TRY(listed(changes, "%1 = %1")).text}, asRead)))
            return conflict(asRead);
        // The read must come after the locking write; the other way round, someone could change
        // the row between the two.
        const Cursor stored = TRY(read(asRead));
        // Only the fields about to be written are compared, so someone else's change to another
        // field is no conflict and stays in place.
        for (const Change& change : changes) {
            const Value now = stored[change.field];
            const Value then = asRead[change.field];
            // Two empty values count as unchanged even when they compare as different.
            if (now != then && !(now.isEmpty() && then.isEmpty()))
                return conflict(asRead);
        }
        return {};
    }

    QString nameOf(const Row& row) const {
        QString name = view_.table;
        for (const QString& key : view_.keyFields)
            name += ' ' + row[key].toString();
        return name;
    }

    /// A refusal by a key in the words of the table's fields, with the values of the row that the server refused:
    /// "recpno 'AB3' and pkno 1". The server's own words are not in our language.
    std::unexpected<Error> refused(const Error& error, const Row& row) const {
        if (error.kind != Error::Duplicate)
            return fail(error);
        // A unique key with a field that the view does not have cannot be shown with its values,
        // so the general message is used.
        if (view_.uniqueKey.isEmpty() || !structure_.require(view_.uniqueKey))
            return fail(
                Error::Duplicate,
                RemoteViewTexts::tr("The table %1 on the server has another row with the same key.").arg(view_.table));
        QStringList key;
        for (const QString& field : view_.uniqueKey) {
            const Value value = row[field];
            key << (view_.captionOf ? view_.captionOf(field) : field) + ' ' +
                       (value.type() == Value::Type::Text ? '\'' + trimRight(value.text()) + '\'' : value.toString());
        }
        return fail(Error::Duplicate, RemoteViewTexts::tr("The table %1 on the server has another row with %2.")
                                          .arg(view_.table, key.join(RemoteViewTexts::tr(" and "))));
    }

    std::unexpected<Error> conflict(const Row& row) const {
        return fail(
            Error::Conflict,
            RemoteViewTexts::tr("%1: someone else has changed or deleted the row; read it again").arg(nameOf(row)));
    }

    std::shared_ptr<ServerLink> link_;
    RemoteViewDefinition view_;
    Structure structure_;
};

Result<> checkDefinition(const RemoteViewDefinition& view) {
    if (view.keyFields.isEmpty())
        return fail(Error::Invalid, RemoteViewTexts::tr("%1: a remote view needs key fields").arg(view.table));
    // These names are put into statements as text, where no parameter can stand. `uniqueKey` is
    // used for messages only and is not checked here.
    for (const QString& name : view.keyFields + QStringList{view.table})
        TRY(checkSqlName(name));
    return {};
}

Result<std::vector<Row>> rowsIn(const Structure& structure, const Cursor& answer) {
    // Fields are copied by name, so a later answer may have more columns or another order, but a
    // missing one fails before a row is made.
    TRY(answer.structure().require(structure.names()));
    std::vector<Row> rows;
    TRY(answer.forEach([&](const Row& given) {
        Row& row = rows.emplace_back(structure, given.number());
        for (const Field& field : structure.fields())
            row.set(field, given[field.name]);
    }));
    return rows;
}

} // namespace

Result<Cursor> remoteView(const std::shared_ptr<ServerLink>& link, const RemoteViewDefinition& view,
                          const std::function<Parameters()>& parameters) {
    TRY(checkDefinition(view));
    // The lambda holds copies of the link, the query and the parameter function, because it is
    // called again at each requery, when the arguments of `remoteView` may be gone.
    const auto ask = [link, select = view.select, parameters] {
        return link->query(select, parameters ? parameters() : Parameters{});
    };
    // The answer that tells the fields also serves as the first rows.
    auto unread = std::make_shared<std::optional<Cursor>>(TRY(ask()));
    const Structure structure = (*unread)->structure();
    TRY(structure.require(view.keyFields));
    const auto query = [ask, structure, unread]() -> Result<std::vector<Row>> {
        // Taking the answer out leaves nothing for later calls, which then ask the server. The
        // answer is shared, so that copies of this function cannot use it twice.
        const std::optional<Cursor> first = std::exchange(*unread, std::nullopt);
        return first ? rowsIn(structure, *first) : rowsIn(structure, TRY(ask()));
    };
    auto rows = std::make_shared<MemoryRows>(structure, query, std::make_unique<RemoteTable>(link, view, structure));
    TRY(rows->requery());
    return Cursor::over(std::move(rows), Buffering::Row);
}

} // namespace qn
