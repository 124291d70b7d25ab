#include "schema/header_repair.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/bytes.h"
#include "platform/base/durable_file.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <algorithm>
#include <array>

namespace qn {
namespace {

constexpr int rowCountOffset = 4;
constexpr int shortestHeader = 65;

/// The start of a table file. What a file is too short to hold reads as 0.
struct TableHeader {
    int type = 0;
    std::int64_t rowCount = 0;
    int length = 0;
    int rowLength = 0;
    std::int64_t fileSize = 0;

    static Result<TableHeader> read(const File& file) {
        std::string bytes(12, '\0');
        TRY(file.readSome(0, bytes));
        const std::int64_t fileSize = TRY(file.status()).size;
        return TableHeader{static_cast<int>(littleEndian(bytes, 0, 1)),
                           static_cast<std::int64_t>(littleEndian(bytes, rowCountOffset, 4)),
                           static_cast<int>(littleEndian(bytes, 8, 2)), static_cast<int>(littleEndian(bytes, 10, 2)),
                           fileSize};
    }

    bool hasKnownType() const {
        static constexpr std::array types{0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
        return std::ranges::find(types, type) != types.end();
    }

    std::int64_t rowsInFile() const { return std::max<std::int64_t>(fileSize - length, 0) / rowLength; }
};

Result<> writeDurably(File& file, std::int64_t offset, std::string_view bytes) {
    TRY(file.write(offset, bytes));
    return file.sync();
}

Result<> mendRowCount(File& file, const TableHeader& header) {
    return writeDurably(file, rowCountOffset, toLittleEndian(header.rowsInFile(), 4));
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
    File file = TRY(File::open(path, File::Update));
    const TableHeader header = TRY(TableHeader::read(file));
    if (header.fileSize < shortestHeader)
        return repair::tooShort;
    if (!header.hasKnownType())
        return repair::unknownType;
    if (header.length > header.fileSize || header.length < shortestHeader || header.rowLength == 0)
        return repair::badLengths;
    if (header.rowCount == header.rowsInFile())
        return 0;
    TRY(mendRowCount(file, header));
    return header.type;
}

Result<int> repairMemoFile(const QString& path) {
    File file = TRY(File::open(path, File::Update));
    const std::int64_t size = TRY(file.status()).size;
    if (size < 8)
        return repair::tooShort;
    const std::string storedBlockSize = TRY(file.read(6, 2));
    const std::int64_t blockSize = std::max<std::int64_t>(bigEndian(storedBlockSize, 0, 2), 1);
    // A partly filled last block is in use: the next memo would otherwise be written over it.
    const std::int64_t nextFree = (size + blockSize - 1) / blockSize;
    TRY(writeDurably(file, 0, toBigEndian(nextFree, 4) + std::string(2, '\0') + storedBlockSize));
    return 0;
}

Result<> keepCopy(const QString& path) {
    const QString name = fileNameOf(path);
    const QString copy = entryIgnoringCase(folderOf(path), name.left(name.lastIndexOf(u'.')) + ".FIX");
    if (copy == path)
        return fail(Error::Invalid, qn::tr("%1: the copy would have the file's own name").arg(path));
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
    if (header.rowCount == header.rowsInFile()) {
        show("D 2、檢查表記錄數目     正常", "D 2、Check the number of table records     normal");
    } else {
        TRY(mendRowCount(file, header));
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
    Result<File> table = File::open(path, File::Update);
    if (!table) {
        show("W表格開啟確誤!", "WTable open error!");
        return repair::cannotOpen;
    }
    if (const Result<> copied = options.copyFirst ? keepCopy(path) : Result<>{}; !copied)
        return giveUp(copied.error(), repair::cannotOpen);
    const Result<int> repairs = repairInSteps(*table, show);
    return repairs ? *repairs : giveUp(repairs.error(), repair::refused);
}

int UFIXFPT(const Paths& paths, const QString& file) {
    return codeOf(repairMemoFile(realPath(paths, file)));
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
