#pragma once

#include "platform/base/file.h"
#include "platform/table/storage/table_locks.h"
#include "platform/table/structure.h"

namespace qn {

/// A table's memos. A memo is never overwritten, so a row that is put back still finds its old one; a pack wins
/// the room back. The file is opened when a memo is first needed. Blocks are taken under the table's append lock,
/// as every program that shares the table takes them.
class MemoFile {
public:
    static constexpr int headerSize = 512;
    static constexpr int usualBlockSize = 64;
    /// No remark or picture of the business comes near it; a memo that claims more is damage, refused unread.
    static constexpr std::int64_t largestMemo = 16 << 20;

    static std::string header(std::uint32_t nextFreeBlock);
    /// A memo as the file holds it, filled up to whole blocks.
    static std::string blocks(const Field& field, QByteArrayView content, int blockSize = usualBlockSize);
    /// The bytes to store for a value that `Field::fit` gave.
    static QByteArray contentOf(const Value& fitted);

    MemoFile(QString tablePath, TableLocks& locks, bool durable)
        : tablePath_(std::move(tablePath)), locks_(locks), durable_(durable) {}

    /// Block 0 is the empty memo. A memo larger than the file holds after it, or than `largestMemo`, is refused.
    Result<QByteArray> read(std::uint32_t block);
    Result<std::uint32_t> append(const Field& field, QByteArrayView content, std::chrono::milliseconds patience);
    /// Does nothing when nothing was appended.
    Result<> sync();

private:
    Result<> open();
    Result<std::uint32_t> appendLocked(const std::string& blocks);

    QString tablePath_;
    TableLocks& locks_;
    bool durable_;
    File file_;
    int blockSize_ = 0;
    bool unsynced_ = false;
};

} // namespace qn
