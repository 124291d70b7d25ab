#pragma once

#include "platform/table/definitions.h"

#include <functional>
#include <memory>
#include <optional>

namespace qn {

class PendingRows;
class TableFiles;
class Workspace;
enum class LockKind;
struct RowChange;
struct Search;

enum class Access {
    Shared,
    Exclusive,
    Scratch, ///< exclusive, for a work table: its writes are not made to survive a crash, and so are much quicker
};

/// An open table with its memo and index files. Every read sees what other programs have written up to then, and
/// the changes of the workspace's open transaction. A write outside a transaction is one by itself: on disk when
/// it returns. The `Workspace` that opened a table must outlive it.
class Table : public std::enable_shared_from_this<Table> {
public:
    /// While one lives, the tags stand still and look-ups share their pages, which makes a run of them several
    /// times quicker. Other programs' writes wait for it: keep it short, hold one table at a time, do not write.
    class [[nodiscard]] Hold {
    public:
        Hold(Hold&& other) noexcept : table_(std::exchange(other.table_, nullptr)) {}
        ~Hold();

    private:
        friend class Table;
        explicit Hold(Table* table) : table_(table) {}
        Table* table_;
    };

    /// Answers whether to go on.
    using Visitor = std::function<Result<bool>(const Record&)>;

    Table(Workspace& workspace, std::unique_ptr<TableFiles> files);
    ~Table();

    Workspace& workspace() const { return workspace_; }
    const QString& path() const;
    /// The file's name without its extension, in lower case.
    QString name() const;
    Access access() const;
    const Structure& structure() const;
    /// Never null: the error names the table and the missing field.
    Result<const Field*> field(const QString& name) const;

    /// Deleted rows count.
    Result<RowNumber> rowCount();
    /// Also a deleted row.
    Result<Record> read(RowNumber row);
    /// `Record::value`, with memos fetched.
    Result<Value> value(const Record& record, const Field& field);
    /// What the memo file holds for a field, undecoded.
    Result<QByteArray> memoBytes(const Record& record, const Field& field);
    /// The live rows in stored order, from a row on. The record is valid only during the call.
    Result<> scan(const Visitor& visit, RowNumber from = 1, Direction direction = Direction::Forward);

    /// Those of the index file; when that is missing or unreadable, those that the workspace has declared.
    Result<std::vector<Tag>> tags();
    /// Fails when there is no such tag or we cannot evaluate it.
    Result<Tag> tag(const QString& name);
    /// A tag in the order of this field, if there is one.
    Result<std::optional<Tag>> tagOn(const Field& field);
    /// The first live rows of a range, in the order of the entries (or against it).
    Result<std::vector<Record>> find(const Tag& tag, const KeyRange& range, Direction direction = Direction::Forward,
                                     std::size_t most = SIZE_MAX);
    /// The live rows whose field lies between two values, both included, in stored order; a null leaves that end
    /// open. Goes through a tag when there is one.
    Result<std::vector<Record>> select(const Field& field, const Value& from, const Value& to);
    Result<std::vector<Record>> select(const Field& field, const Value& equalTo);
    Result<Hold> hold();

    // A write that is refused changes nothing. Each keeps its row locked until the transaction ends.
    Result<RowNumber> append(const Changes& changes = {});
    Result<> update(RowNumber row, const Changes& changes);
    Result<> setDeleted(RowNumber row, bool deleted = true);
    /// Locks a row until the open transaction ends and then reads it: for a change that depends on what it holds.
    Result<Record> claim(RowNumber row);

    /// These wait for the workspace's patience and then fail as `Busy`. They last until `unlock`, and keep other
    /// programs from writing, not from reading.
    Result<> lockTable();
    Result<> lockRow(RowNumber row);
    void unlock();

    /// Reads every row, memo and tag, and names the first that is damaged or disagrees. Mends nothing.
    Result<> check();

    /// For the engine's own use.
    TableFiles& files() const { return *files_; }
    PendingRows& pending() const { return *pending_; }
    void replaceFiles(std::unique_ptr<TableFiles> files);
    Result<Hold> holdForWriting();
    /// Whether the tags allow a row to change so; a new row has no `before`.
    Result<> admit(const Record* before, const Record& after);

private:
    Result<> refresh();
    Result<Hold> hold(LockKind kind);
    Result<std::vector<Record>> search(Search search);
    Result<const RowChange*> lockAndRead(RowNumber row);
    Result<> write(const RowChange* pending, Record record, const Changes& changes);
    /// Refuses to replace a stored text that its code page cannot read whole with one made from what it could.
    Result<> keepsWholeText(const Record& record, const Field& field, const Value& fitted);
    Result<> inTransaction(const std::function<Result<>()>& work);

    Workspace& workspace_;
    std::unique_ptr<TableFiles> files_;
    std::unique_ptr<PendingRows> pending_;
    int holds_ = 0;
};

} // namespace qn
