#include "schema/header_repair.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/bytes.h"
#include "platform/base/file_copy.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/maintenance.h"
#include "platform/table/transaction.h"
#include "platform/table/workspace.h"

#include <algorithm>
#include <array>

namespace qn {
namespace {

struct HeaderRepairTexts {
    Q_DECLARE_TR_FUNCTIONS(HeaderRepairTexts)
};

constexpr int rowCountOffset = 4;
constexpr int flagsOffset = 28;
constexpr int shortestHeader = 65;
/// What follows the last row.
constexpr char endMark = '\x1A';
/// How long a repair waits for a program that is appending a row.
constexpr std::chrono::seconds appendingPatience{2};

/// The start of a table file. What a file is too short to hold reads as 0.
struct TableHeader {
    int type = 0;
    std::int64_t rowCount = 0;
    int length = 0;
    int rowLength = 0;
    std::int64_t fileSize = 0;
    bool namesIndexFile = false;

    static Result<TableHeader> read(const File& file) {
        std::string bytes(flagsOffset + 1, '\0');
        TRY(file.readSome(0, bytes));
        const std::int64_t fileSize = TRY(file.status()).size;
        return TableHeader{static_cast<int>(littleEndian(bytes, 0, 1)),
                           static_cast<std::int64_t>(littleEndian(bytes, rowCountOffset, 4)),
                           static_cast<int>(littleEndian(bytes, 8, 2)),
                           static_cast<int>(littleEndian(bytes, 10, 2)),
                           fileSize,
                           (bytes[flagsOffset] & 1) != 0};
    }

    bool hasKnownType() const {
        static constexpr std::array types{0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
        return std::ranges::find(types, type) != types.end();
    }

    std::int64_t rowsInFile() const { return std::max<std::int64_t>(fileSize - length, 0) / rowLength; }
    std::int64_t endOfRows() const { return length + rowsInFile() * rowLength; }
};

Result<> writeDurably(File& file, std::int64_t offset, std::string_view bytes) {
    TRY(file.write(offset, bytes));
    return file.sync();
}

/// Whether the file holds more after its whole rows than the end mark: the start of a row that a writer did not
/// finish, which outside readers take for a row.
Result<bool> hasHalfRow(const File& file, const TableHeader& header) {
    const std::int64_t after = header.fileSize - header.endOfRows();
    if (after != 1)
        return after > 1;
    std::string mark(1, '\0');
    TRY(file.readSome(header.endOfRows(), mark));
    return mark.front() != endMark;
}

/// The count of the rows that the file holds whole, and the end mark after them. A half row goes: a whole row is
/// never lost. Under the lock that a program takes to append, so that a row being added is not taken for half a row.
Result<bool> mendRows(File& file, const TableHeader& header) {
    if (!TRY(lockAppending(file, header.namesIndexFile, appendingPatience)))
        return fail(
            Error::Busy,
            HeaderRepairTexts::tr("%1: another program or station is adding rows; try again later").arg(file.path()));
    const TableHeader now = TRY(TableHeader::read(file));
    // Where the rows end is only as sure as the header's length: a doubtful one mends the count alone.
    const bool endIsKnown = now.length >= shortestHeader && now.length <= now.fileSize;
    const bool halfRow = endIsKnown && TRY(hasHalfRow(file, now));
    if (now.rowCount == now.rowsInFile() && !halfRow)
        return false;
    if (halfRow)
        TRY(file.truncate(now.endOfRows()));
    if (endIsKnown)
        TRY(file.write(now.endOfRows(), std::string(1, endMark)));
    TRY(writeDurably(file, rowCountOffset, toLittleEndian(now.rowsInFile(), 4)));
    return true;
}

QString realPath(const Paths& paths, const QString& file) {
    return paths.find(trim(file)).value_or(paths.real(trim(file)));
}

int codeOf(const Result<int>& outcome) {
    if (outcome)
        return *outcome;
    return outcome.error().kind == Error::Missing ? repair::cannotOpen : repair::refused;
}

Result<int> repairQuietly(const QString& path) {
    File file = TRY(File::open(path, File::Update, 0666, Links::Refuse));
    const TableHeader header = TRY(TableHeader::read(file));
    if (header.fileSize < shortestHeader)
        return repair::tooShort;
    if (!header.hasKnownType())
        return repair::unknownType;
    if (header.length > header.fileSize || header.length < shortestHeader || header.rowLength == 0)
        return repair::badLengths;
    return TRY(mendRows(file, header)) ? header.type : 0;
}

constexpr std::int64_t memoHeaderSize = 512;
constexpr std::int64_t memoHeadSize = 8;

/// A row's pointer at a memo that the file does not hold: the memo's head lies beyond the file's end, or its
/// length runs past it.
struct LostMemo {
    RowNumber row;
    const Field* field;
};

/// The table whose memo file this is: the table file of the same name beside it. None when there is no such file.
Result<std::shared_ptr<Table>> tableOfMemos(Runtime& runtime, const QString& storedMemoPath) {
    const QString name = trim(storedMemoPath);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || dot < name.lastIndexOf(u'\\') || dot < name.lastIndexOf(u'/'))
        return nullptr;
    const QString table = name.left(dot) + ".DBF";
    if (!runtime.paths().find(table))
        return nullptr;
    return runtime.tables().open(table, Access::Exclusive);
}

/// Every row counts, deleted ones too: they can be recalled.
Result<std::vector<LostMemo>> lostMemos(Table& table, const File& memos, std::int64_t blockSize, std::int64_t size) {
    std::vector<LostMemo> lost;
    std::vector<const Field*> fields;
    for (const Field& field : table.structure().fields())
        if (field.isInMemoFile())
            fields.push_back(&field);
    const RowNumber rows = TRY(table.rowCount());
    for (RowNumber row = 1; row <= rows && !fields.empty(); ++row) {
        const Record record = TRY(table.read(row));
        for (const Field* field : fields) {
            const std::uint32_t block = record.memoBlock(*field);
            const std::int64_t offset = std::int64_t{block} * blockSize;
            // A pointer into the header is garbled in a way that the file's end cannot tell; it is left as it is.
            if (block == 0 || offset < memoHeaderSize)
                continue;
            if (offset + memoHeadSize > size ||
                static_cast<std::int64_t>(bigEndian(TRY(memos.read(offset, memoHeadSize)), 4, 4)) >
                    size - offset - memoHeadSize)
                lost.push_back({row, field});
        }
    }
    return lost;
}

/// The rows lose their pointers, all or none, and read blank.
Result<> clearPointers(Table& table, const std::vector<LostMemo>& lost) {
    Transaction transaction{table.workspace()};
    for (const auto& [row, field] : lost)
        TRY(table.update(row, {{field->name, field->blank()}}));
    return transaction.commit();
}

Result<int> repairMemoFile(Runtime& runtime, const QString& storedPath) {
    const QString path = realPath(runtime.paths(), storedPath);
    File file = TRY(File::open(path, File::Update, 0666, Links::Refuse));
    const std::int64_t size = TRY(file.status()).size;
    if (size < 8)
        return repair::tooShort;
    const std::string storedBlockSize = TRY(file.read(6, 2));
    const std::int64_t blockSize = std::max<std::int64_t>(bigEndian(storedBlockSize, 0, 2), 1);
    // A row may still point past the end, at a memo that the file lost, or at one cut short. Its pointer is cleared,
    // so that it reads blank and no new memo becomes its memo too: the file keeps its size, however far a garbled
    // pointer points. A partly filled last block is in use, so the next memo goes after it.
    const std::int64_t nextFree = (size + blockSize - 1) / blockSize;
    std::vector<LostMemo> lost;
    const Result<std::shared_ptr<Table>> table = tableOfMemos(runtime, storedPath);
    // The codes of the result cannot say that the table is in use, or why it cannot be read.
    if (!table)
        msgbox(runtime, u'W' + table.error().message);
    if (TRY(table)) {
        lost = TRY(lostMemos(**table, file, blockSize, size));
        TRY(clearPointers(**table, lost));
    }
    TRY(writeDurably(file, 0, toBigEndian(nextFree, 4) + std::string(2, '\0') + storedBlockSize));
    if (!lost.empty())
        msgbox(runtime,
               u'S' + HeaderRepairTexts::tr("%1: rows that pointed at memos which the file does not hold: %2. Their "
                                            "pointers are cleared, so that they read blank.")
                          .arg(path)
                          .arg(lost.size()));
    return 0;
}

Result<> keepCopy(const QString& path) {
    const QString name = fileNameOf(path);
    const QString copy = entryIgnoringCase(folderOf(path), name.left(name.lastIndexOf(u'.')) + ".FIX");
    if (copy == path)
        return fail(Error::Invalid, HeaderRepairTexts::tr("%1: the copy would have the file's own name").arg(path));
    return copyFile(path, copy);
}

using ShowStep = std::function<void(const QString& chinese, const QString& english)>;

Result<int> repairInSteps(File& file, const ShowStep& show) {
    show("D------開始檢查文件錯誤\r1、檢查文件類型字節", "D------Start check the file error\r1、check file type");
    const TableHeader header = TRY(TableHeader::read(file));
    if (header.rowLength == 0) {
        show("S檢查無誤,或無法修覆", "SCheck, or repair can not be covered");
        return repair::badLengths;
    }
    int repairs = 0;
    if (!header.hasKnownType()) {
        TRY(writeDurably(file, 0, toLittleEndian(0x30, 1)));
        ++repairs;
    }
    if (!TRY(mendRows(file, header))) {
        show("D 2、檢查表記錄數目     正常", "D 2、Check the number of table records     normal");
    } else {
        ++repairs;
        show("D 2、檢查表記錄數目     錯誤！！已修復！",
             "D 2、Check the number of table records     error！！fiexed！");
    }
    const QString count = QString::number(repairs).rightJustified(5);
    if (repairs == 0)
        show("S檢查無誤,或無法修覆", "SCheck, or repair can not be covered");
    else
        show("S共修覆" + count + "個錯誤,修覆完成", "STotal fiexed" + count + "errors,revised cover is complete");
    return repairs;
}

QString chooseTable(Runtime& runtime) {
    return runtime.prompts().chooseFile({.title = runtime.text("選擇需要修復的表格", "Select need to fix table"),
                                         .nameLabel = runtime.text("表格名稱", "Table name"),
                                         .openButton = runtime.text("選定", "Select"),
                                         .folder = runtime.paths().workingFolder()});
}

} // namespace

int UFIXDBF(const Paths& paths, const QString& file) {
    return codeOf(repairQuietly(realPath(paths, file)));
}

int FixTable(Runtime& runtime, const QString& file, FixOptions options) {
    const QString name = file.isEmpty() ? chooseTable(runtime) : file;
    if (isBlank(name))
        return repair::noFileChosen;
    const ShowStep show = [&](const QString& chinese, const QString& english) {
        if (options.showSteps)
            msgbox(runtime, chinese, english);
    };
    const auto giveUp = [&](const Error& error, int code) {
        show(u'W' + error.message, u'W' + error.message);
        return code;
    };

    const QString path = realPath(runtime.paths(), name);
    Result<File> table = File::open(path, File::Update, 0666, Links::Refuse);
    if (!table) {
        show("W表格開啟確誤!", "WTable open error!");
        return repair::cannotOpen;
    }
    if (const Result<> copied = options.copyFirst ? keepCopy(path) : Result<>{}; !copied)
        return giveUp(copied.error(), repair::cannotOpen);
    const Result<int> repairs = repairInSteps(*table, show);
    return repairs ? *repairs : giveUp(repairs.error(), repair::refused);
}

int UFIXFPT(Runtime& runtime, const QString& file) {
    return codeOf(repairMemoFile(runtime, file));
}

QByteArray Dec2Word(int number) {
    return QByteArray::fromStdString(toLittleEndian(number, 2));
}

int Word2Dec(const QByteArray& bytes) {
    return littleEndian(bytes.leftJustified(2, '\0').toStdString(), 0, 2);
}

QByteArray ToMSBLSB(std::uint64_t number, int count) {
    return QByteArray::fromStdString(toBigEndian(number, std::max(count, 0)));
}

std::uint64_t UnMSBLSB(const QByteArray& bytes) {
    return bigEndian(bytes.toStdString(), 0, bytes.size());
}

} // namespace qn
