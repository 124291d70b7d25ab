/*
 * Damages small table and memo files in known ways and compares both the returned number and the
 * bytes left on disk with what is expected. `tableFile` turns a `Header` into a whole file, so
 * damaged and mended states come from the same builder. A damaged table goes through UFIXDBF and,
 * freshly written, through FixTable, which differ in what they mend and return.
 */
#include "schema/header_repair.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/runtime/test_runtime.h"

#include <QDir>

namespace qn {
namespace {

using testing::ElementsAre;

// The defaults agree with each other: 296 bytes of header, 3 rows of 50 and one end mark make 447,
// so a case names only the fields it spoils.
struct Header {
    int type = 0x30;
    int rows = 3;
    int length = 296;
    int rowLength = 50;
    int fileSize = 447;
};

/// The header, filler, and the end mark as the last byte.
QByteArray tableFile(Header header) {
    const QByteArray start = ToMSBLSB(header.type) + "ymd" + Dec2Word(header.rows) + Dec2Word(header.rows >> 16) +
                             Dec2Word(header.length) + Dec2Word(header.rowLength);
    return start.leftJustified(header.fileSize - 1, 'x', true) + '\x1A';
}

struct HeaderRepair : testing::Test, TestRuntime {};

TEST_F(HeaderRepair, MendsWhatItCanAndLeavesTheRestUntouched) {
    // `mended` is the file after FixTable, or empty where nothing may change; UFIXDBF must leave
    // that same file when its result is above 0 and the damaged one otherwise.
    struct Case {
        const char* name;
        Header damaged;
        int quietResult;
        int repairs;
        std::optional<Header> mended;
    };
    // Only whole rows count: 466 - 296 leaves 170, which is 3 rows of 50, and the file is cut back
    // to 447. A row length of 0 stops FixTable before it corrects even a wrong type.
    const Case cases[] = {
        {"sound", {.type = 0x32}, 0, 0},
        {"wrong count", {.rows = 5}, 0x30, 1, Header{}},
        {"half a last row", {.fileSize = 466}, 0x30, 1, Header{}},
        {"half a last row, counted", {.rows = 4, .fileSize = 466}, 0x30, 1, Header{}},
        {"large count", {3, 0, 65, 2, 131'148}, 3, 1, Header{3, 65'541, 65, 2, 131'148}},
        {"wrong type and count", {.type = 5, .rows = 0}, -12, 2, Header{}},
        {"cut inside the header", {.fileSize = 64}, -11, 1, Header{.rows = 0, .fileSize = 64}},
        {"header past the end", {.rows = 0, .length = 448}, -13, 0},
        {"header too short", {.rows = 7, .length = 64}, -13, 0},
        {"no row length", {.rowLength = 0}, -13, -13},
        {"no row length or type", {.type = 5, .rowLength = 0}, -12, -13},
        {"a few bytes", {.fileSize = 3}, -11, -13},
    };
    for (const auto& [name, damaged, quietResult, repairs, mended] : cases) {
        SCOPED_TRACE(name);
        folder.write("data/SALES.DBF", tableFile(damaged));
        EXPECT_EQ(UFIXDBF(runtime.paths(), R"(data\sales.dbf)"), quietResult);
        EXPECT_TRUE(folder.read("data/SALES.DBF") == tableFile(quietResult > 0 ? *mended : damaged));
        // The first call may have mended the file, so the damage is written again.
        folder.write("data/SALES.DBF", tableFile(damaged));
        EXPECT_EQ(FixTable(runtime, "sales.dbf"), repairs);
        EXPECT_TRUE(folder.read("data/SALES.DBF") == tableFile(mended.value_or(damaged)));
    }
    EXPECT_EQ(UFIXDBF(runtime.paths(), "none.dbf"), -2);
    EXPECT_EQ(FixTable(runtime, "none.dbf"), -2);
    EXPECT_TRUE(prompts.boxes.empty() && prompts.waits.empty());
}

TEST_F(HeaderRepair, FixTableAsksCopiesAndShowsItsSteps) {
    const FixOptions all{.copyFirst = true, .showSteps = true};
    EXPECT_EQ(FixTable(runtime, "", all), -1);
    EXPECT_EQ(prompts.fileRequests.at(0).title, "選擇需要修復的表格");

    folder.write("sales.dbf", tableFile({.rows = 5}));
    prompts.files = {folder.path("sales.dbf")};
    EXPECT_EQ(FixTable(runtime, "", all), 1);
    EXPECT_EQ(folder.read("sales.FIX"), tableFile({.rows = 5}));
    settings.set(setting::english, u'!');
    EXPECT_EQ(FixTable(runtime, "sales.dbf", all), 0);
    EXPECT_EQ(FixTable(runtime, "none.dbf", all), -2);

    EXPECT_THAT(prompts.waits,
                ElementsAre("------開始檢查文件錯誤\r1、檢查文件類型字節", "2、檢查表記錄數目     錯誤！！已修復！",
                            "------Start check the file error\r1、check file type",
                            "2、Check the number of table records     normal"));
    EXPECT_THAT(prompts.messages(),
                ElementsAre("共修覆    1個錯誤,修覆完成", "Check, or repair can not be covered", "Table open error!"));
}

TEST_F(HeaderRepair, NoRepairWithoutTheCopyAndNoSuccessWithoutTheWrite) {
    folder.write("sales.dbf", tableFile({.rows = 5}));
    // A folder in the place of the copy makes the copy fail, which must stop the repair.
    QDir{folder.path()}.mkdir("sales.FIX");
    EXPECT_EQ(FixTable(runtime, "sales.dbf", {.copyFirst = true}), -2);
    {
        const Fault fault{Fault::ForGood, 3};
        EXPECT_EQ(UFIXDBF(runtime.paths(), "sales.dbf"), -5);
    }
    EXPECT_EQ(folder.read("sales.dbf"), tableFile({.rows = 5}));
}

TEST_F(HeaderRepair, AMemoFilesNextBlockLiesPastItsEnd) {
    // The next free block is the size divided by the block size, rounded up: 641 / 64 gives 11. A
    // block size of 0 counts as 1 here but stays 0 in the file.
    const std::tuple<int, int, int> cases[] = {{640, 64, 10}, {641, 64, 11}, {700, 0, 700}};
    for (const auto& [size, blockSize, nextFree] : cases) {
        folder.write("a.fpt", ("junkju" + ToMSBLSB(blockSize, 2)).leftJustified(size, 'x'));
        EXPECT_EQ(UFIXFPT(runtime, "a.fpt"), 0);
        EXPECT_EQ(folder.read("a.fpt"), (ToMSBLSB(nextFree, 4) + ToMSBLSB(blockSize, 4)).leftJustified(size, 'x'));
    }
    EXPECT_EQ(UFIXFPT(runtime, "none.fpt"), -2);
}

TEST(HeaderBytes, GoBothWays) {
    // Dec2Word puts the low byte first, 513 being 2 * 256 + 1, while ToMSBLSB puts the high byte
    // first and drops what exceeds the width.
    EXPECT_EQ(Dec2Word(513), "\x01\x02");
    EXPECT_EQ(Word2Dec("\x01\x02\x03"), 513);
    EXPECT_EQ(Word2Dec("\xFF"), 255);
    EXPECT_EQ(ToMSBLSB(0x010203, 2), "\x02\x03");
    EXPECT_EQ(ToMSBLSB(1, -1), "");
    EXPECT_EQ(UnMSBLSB(ToMSBLSB(0xF0000001, 4)), 0xF0000001);
}

} // namespace
} // namespace qn
