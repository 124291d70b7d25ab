/*
 * Reads and appends the memos that a table's rows point to by block number. A read turns the
 * number into a byte offset, then checks the memo's head and length against the file's size before
 * it takes memory. An append pads the memo to whole blocks, takes the header lock, writes at the
 * end of the file and then moves the pointer at its start. Both go through `open`, which learns
 * the block size that this arithmetic rests on. Appended bytes stay marked as unsynced until
 * `sync`.
 */
#include "platform/table/storage/memo_file.h"

#include "platform/base/bytes.h"
#include "platform/base/shared_folder.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/storage/table_layout.h"

namespace qn {
namespace {

struct MemoFileTexts {
    Q_DECLARE_TR_FUNCTIONS(MemoFileTexts)
};

/// Other programs cannot read a memo file beyond it.
constexpr std::int64_t largestFile{0x7FFFFFFE};
// Four bytes of type and four of length, both big-endian.
constexpr int memoHeadSize = 8;

/// The memo repair sets only the next free block, and blanks memos that the file lost: damage inside the file it
/// cannot mend.
QString fromBackUp() {
    return MemoFileTexts::tr(
        "launcher do UFIXFPT does not mend this; put the table's .DBF and .FPT back together from the "
        "back-up that launcher do backup7 made");
}

} // namespace

// The block size goes into bytes 6 and 7, from where `open` reads it back; the bytes not set here
// stay zero.
std::string MemoFile::header(std::uint32_t nextFreeBlock) {
    std::string bytes(headerSize, '\0');
    putBigEndian(bytes, 0, 4, nextFreeBlock);
    putBigEndian(bytes, 6, 2, usualBlockSize);
    return bytes;
}

// The length in the head counts the content alone, so that `read` gives it back without the
// padding. With blocks of 64, a content of 100 bytes makes 108 with its head, is filled up to 128,
// and still says 100.
std::string MemoFile::blocks(const Field& field, QByteArrayView content, int blockSize) {
    std::string bytes = toBigEndian(field.type == FieldType::Memo ? 1 : 0, 4) + toBigEndian(content.size(), 4);
    bytes.append(content.data(), content.size());
    bytes.resize((bytes.size() + blockSize - 1) / blockSize * blockSize);
    return bytes;
}

QByteArray MemoFile::contentOf(const Value& fitted) {
    return fitted.type() == Value::Type::Text ? QByteArray::fromStdString(cp950::sortKey(fitted.text()))
                                              : fitted.bytes();
}

Result<> MemoFile::open() {
    if (file_.isOpen())
        return {};
    // A local file is kept in `file_` only once its block size has passed, so after a failure the
    // next call opens it afresh.
    File file = TRY(File::openBestEffort(memoPathOf(tablePath_), Links::Refuse));
    blockSize_ = static_cast<int>(bigEndian(TRY(file.read(0, headerSize)), 6, 2));
    // A zero would be a divisor in `blocks` and in `appendLocked`.
    if (blockSize_ == 0)
        return fail(
            Error::Damaged,
            MemoFileTexts::tr("%1: the memo file is damaged: its block size is 0. %2").arg(file.path(), fromBackUp()));
    file_ = std::move(file);
    return {};
}

Result<QByteArray> MemoFile::read(std::uint32_t block) {
    if (block == 0)
        return QByteArray{};
    TRY(open());
    // Widened first, because the product can exceed 32 bits: block 67108864 of 64 bytes starts at
    // 4294967296, which would wrap to 0.
    const std::int64_t offset = std::int64_t{block} * blockSize_;
    const std::int64_t size = TRY(file_.status()).size;
    if (offset >= headerSize && offset + memoHeadSize > size)
        return fail(
            Error::Damaged,
            MemoFileTexts::tr("%1: the memo file is cut short: the memo in block %2 lies beyond its end. launcher do "
                              "UFIXFPT %1 makes it read blank, and its text is lost; to keep the text, put the table's "
                              ".DBF and .FPT back together from the back-up that launcher do backup7 made")
                .arg(file_.path())
                .arg(block));
    // A block inside the file's header leaves the head empty and so counts as garbled. With blocks
    // of 64, these are the blocks 1 to 7; block 8, at 512, is the first that can hold a memo.
    const std::string head = offset >= headerSize ? TRY(file_.read(offset, memoHeadSize)) : std::string{};
    if (head.size() < memoHeadSize || bigEndian(head, 0, 4) > 2)
        return fail(Error::Damaged,
                    MemoFileTexts::tr("%1: the memo file is damaged: the memo in block %2 is garbled. %3")
                        .arg(file_.path())
                        .arg(block)
                        .arg(fromBackUp()));
    // The length is what the file says, so it is checked before any memory is taken for it.
    const auto length = static_cast<std::int64_t>(bigEndian(head, 4, 4));
    // The right side cannot be negative, as the head was found to fit. In a file of 640 bytes, a
    // memo at 512 may have at most 120.
    if (length > size - offset - memoHeadSize)
        return fail(
            Error::Damaged,
            MemoFileTexts::tr("%1: the memo file is cut short: the memo in block %2 gives %3 bytes, but the file holds "
                              "only %4 after it. launcher do UFIXFPT %1 makes it read blank, and its text is lost; to "
                              "keep the text, put the table's .DBF and .FPT back together from the back-up that "
                              "launcher do backup7 made")
                .arg(file_.path())
                .arg(block)
                .arg(length)
                .arg(size - offset - memoHeadSize));
    if (length > largestMemo)
        return fail(Error::Damaged,
                    MemoFileTexts::tr("%1: the memo file is damaged: the memo in block %2 gives %3 MB, more than "
                                      "the %4 MB that any memo of ours holds. %5")
                        .arg(file_.path())
                        .arg(block)
                        .arg(length >> 20)
                        .arg(largestMemo >> 20)
                        .arg(fromBackUp()));
    QByteArray content{length, Qt::Uninitialized};
    TRY(file_.read(offset + memoHeadSize, {content.data(), static_cast<std::size_t>(length)}));
    return content;
}

// Empty content takes neither file nor lock: it gets block 0, which `read` turns back into an
// empty memo.
Result<std::uint32_t> MemoFile::append(const Field& field, QByteArrayView content, std::chrono::milliseconds patience) {
    if (content.isEmpty())
        return 0;
    if (content.size() > largestMemo)
        return fail(Error::Invalid,
                    MemoFileTexts::tr("%1: a memo of %2 MB is more than the %3 MB that any memo of ours may hold")
                        .arg(memoPathOf(tablePath_))
                        .arg(content.size() >> 20)
                        .arg(largestMemo >> 20));
    TRY(open());
    TRY(locks_.lockHeader(TableLocks::Memos, patience));
    // The result is held back instead of returned at once on failure, so that the lock is released
    // either way.
    Result<std::uint32_t> block = appendLocked(blocks(field, content, blockSize_));
    locks_.release(TableLocks::Memos);
    return block;
}

// Needs the memo lock held and `blocks` padded to whole blocks; otherwise two appends could choose
// the same place.
Result<std::uint32_t> MemoFile::appendLocked(const std::string& blocks) {
    const auto nextFree = static_cast<std::int64_t>(bigEndian(TRY(file_.read(0, 4)), 0, 4));
    // What lies beyond the pointer may be in use if the pointer is wrong, so the end of the file decides.
    const std::int64_t block = (TRY(file_.status()).size + blockSize_ - 1) / blockSize_;
    // A pointer short of the end is accepted, and the write below moves it past the new memo; one
    // beyond the end means that blocks are gone. A file of 1000 bytes in blocks of 64 gives block
    // 16, so 12 passes and 17 is refused.
    if (nextFree > block)
        return fail(
            Error::Damaged,
            MemoFileTexts::tr("%1: the memo file is cut short; repair it: launcher do UFIXFPT %1").arg(file_.path()));
    const std::int64_t end = block * blockSize_ + std::ssize(blocks);
    if (end >= largestFile)
        return fail(Error::Invalid, MemoFileTexts::tr("%1: the file would grow beyond 2 GB").arg(file_.path()));
    // Set before the write, since one that fails halfway may have changed the file too.
    unsynced_ = true;
    TRY(file_.write(block * blockSize_, blocks));
    // The pointer must not reach the disk before the blocks do, or a power cut leaves the file looking cut short.
    if (durable_)
        TRY(file_.sync());
    // Divides without remainder because the memo fills whole blocks: 128 bytes at block 16 end at
    // 1152, so the pointer becomes 18.
    TRY(file_.write(0, toBigEndian(end / blockSize_, 4)));
    return static_cast<std::uint32_t>(block);
}

// A failed sync leaves the mark set, so that the next call tries again.
Result<> MemoFile::sync() {
    if (unsynced_ && durable_)
        TRY(file_.sync());
    unsynced_ = false;
    return {};
}

} // namespace qn
