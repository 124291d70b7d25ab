/*
 * Damages table, index and memo files byte by byte and runs the real launcher on them as a
 * separate process. Each test starts from the two rows the fixture inserts, alters the files on
 * disk, and checks exit status, messages and file contents. A table with a bad header must be
 * refused and left as it is, a bad index is built anew by reindex or pack, and lost memos are
 * repaired by UFIXFPT. Python's dbfread gives a second opinion on the resulting tables.
 */
#include "apps/fixture.h"
#include "platform/base/bytes.h"
#include "platform/table/workspace.h"

#include <QFile>
#include <QFileInfo>

namespace qn {
namespace {

/// The real launcher over tables that another program or a careless hand has damaged.
struct DamagedTables : Programs {
    DamagedTables() {
        launch({"sql", "insert into outp (recpno, recpdate, amount) values ('AB1', '2024-05-17', 1.5), "
                       "('AB2', '2024-05-18', 2.25)"});
    }

    /// The rows of OUTP as python's dbfread reads them.
    QString readByDbfread() const {
        return runPython("import dbfread\n"
                         "for row in dbfread.DBF('data/OUTP.DBF', encoding='cp950'):\n"
                         "    print(row['RECPNO'], row['AMOUNT'])\n",
                         folder.path());
    }

    // Returns the run unjudged, because some tests expect the insert to be refused.
    ProgramRun insert(const QString& number) const {
        return run("launcher", {"sql", "insert into outp (recpno, recpdate) values ('" + number + "', '2024-05-19')"});
    }
};

TEST_F(DamagedTables, AHeaderLengthThatDoesNotFitTheFieldsIsRefusedAndNothingIsWritten) {
    const QByteArray sound = folder.read("data/OUTP.DBF");
    // Bytes 8 and 9 of a DBF header hold the header's length, low byte first.
    const int length = littleEndian(sound.toStdString(), 8, 2);
    // One field descriptor of 32 bytes too few, then one byte too many and one too few: a length
    // of 328 would become 296, 329 and 327.
    for (const int wrong : {length - 32, length + 1, length - 1}) {
        QByteArray damaged = sound;
        damaged.replace(8, 2, QByteArray::fromStdString(toLittleEndian(wrong, 2)));
        folder.write("data/OUTP.DBF", damaged);
        const ProgramRun read = run("launcher", {"sql", "select recpno, amount from outp"});
        EXPECT_EQ(read.status, 1) << wrong << read.output.toStdString();
        EXPECT_TRUE(read.errors.contains("OUTP.DBF")) << read.errors.toStdString();
        EXPECT_EQ(insert("AB3").status, 1) << wrong;
        EXPECT_EQ(run("launcher", {"reindex", "outp"}).status, 1) << wrong;
        // Compared after the select, the insert and the reindex, so a write by any of them shows
        // here.
        EXPECT_EQ(folder.read("data/OUTP.DBF"), damaged) << wrong;
    }
    folder.write("data/OUTP.DBF", sound);
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\n");
}

TEST_F(DamagedTables, AFieldOfAKindThatWeDoNotKnowRefusesTheTable) {
    const QByteArray sound = folder.read("data/OUTP.DBF");
    const QByteArray index = folder.read("data/OUTP.CDX");
    // A field descriptor starts with the name, padded to 11 bytes, and the kind letter follows it.
    const qsizetype kind = sound.indexOf("CTMNAME") + 11;
    // Kind 0 is the null flags only in the hidden field of that name.
    for (const char letter : {'P', '@', '+', 'O', '?', 'X', 'V', '0'}) {
        QByteArray damaged = sound;
        damaged[kind] = letter;
        folder.write("data/OUTP.DBF", damaged);
        const ProgramRun read = run("launcher", {"sql", "select recpno from outp"});
        EXPECT_EQ(read.status, 1) << letter;
        EXPECT_TRUE(read.errors.contains("CTMNAME")) << read.errors.toStdString();
        // Reindex without a table name must fail on this table too.
        for (const QStringList& command : {QStringList{"reindex", "outp"}, QStringList{"reindex"}})
            EXPECT_EQ(run("launcher", command).status, 1) << letter;
        EXPECT_EQ(insert("AB3").status, 1) << letter;
        EXPECT_EQ(folder.read("data/OUTP.DBF"), damaged) << letter;
        EXPECT_EQ(folder.read("data/OUTP.CDX"), index) << letter;
    }
    folder.write("data/OUTP.DBF", sound);
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\n");
}

TEST_F(DamagedTables, ReindexAndPackBuildOurOwnTagsAnewWhateverTheIndexHolds) {
    const QByteArray sound = folder.read("data/OUTP.CDX");
    // The tag on the invoice number alone: its expression, then the filter.
    const qsizetype header = sound.indexOf(QByteArray{"recpno\0.NOT.DELETED()", 22}) - 512;
    // A search that finds nothing gives -1 - 512 = -513 and stops the test here, before any damage
    // is written to a wrong place.
    ASSERT_GT(header, 0);
    // The first damage sets the tag's key length to 200, the second spoils its key expression.
    // Both replace as many bytes as they write, so nothing else in the file moves.
    const std::pair<qsizetype, QByteArray> damages[] = {{header + 12, QByteArray{"\xC8\x00", 2}},
                                                        {header + 512, "re#pno"}};
    // AB1 and AB2 exist already; two damages times three commands add AB3 to AB8.
    int serial = 2;
    for (const auto& [offset, bytes] : damages) {
        for (const QStringList& command :
             {QStringList{"reindex", "outp"}, QStringList{"reindex"}, QStringList{"pack", "outp"}}) {
            // The file is read afresh for each round, but the offsets were measured once, so the
            // damage lands only if the rebuilt index keeps this tag in its place.
            QByteArray damaged = folder.read("data/OUTP.CDX");
            damaged.replace(offset, bytes.size(), bytes);
            folder.write("data/OUTP.CDX", damaged);
            launch(command);
            const QString number = "AB" + QString::number(++serial);
            const ProgramRun inserted = insert(number);
            EXPECT_EQ(inserted.status, 0) << inserted.errors.toStdString();
            EXPECT_EQ(launch({"sql", "select recpno from outp where recpno = '" + number + "'"}),
                      "recpno\n" + number + '\n');
            launch({"pack", "outp"});
        }
    }
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\nAB3 None\nAB4 None\nAB5 None\nAB6 None\nAB7 None\nAB8 None\n");
    // One key for each of the eight rows: a missing or doubled entry in the rebuilt tag changes
    // the count.
    const ProgramRun dumped =
        runProgram("index_dump", {"--tag=OUTPN", "--type=char", folder.path("data/OUTP.CDX")}, folder.path());
    EXPECT_EQ(dumped.output.count("AB"), 8) << dumped.output.toStdString() << dumped.errors.toStdString();
}

TEST_F(DamagedTables, TheMemoRepairLeavesNoRowReadingAnothersMemo) {
    // Uses run and not launch, since the first call below must fail.
    const auto setMemo = [&](const QString& goods, const QString& memo) {
        return run("launcher", {"sql", "update goods set rem = '" + memo + "' where goodno = '" + goods + "'"});
    };
    // The repair as the refusal words it, and as a stored path.
    for (const QString& named : {QString{}, QString{"data\\goods.fpt"}}) {
        launch({"sql", "delete from goods; insert into goods (goodno, rem) values ('T001', 'T001 的備註'), "
                       "('T002', 'T002 的備註'), ('T003', '')"});
        // Removes the deleted rows for good, so that the second round starts with these three
        // alone.
        launch({"pack", "goods"});
        QFile memos{folder.path("data/GOODS.FPT")};
        // An FPT header is 512 bytes long, so every memo is gone while T001 and T002 still point
        // to where theirs were.
        ASSERT_TRUE(memos.resize(512));
        const ProgramRun refused = setMemo("T002", "T002 的新備註");
        EXPECT_EQ(refused.status, 1);
        const qsizetype remedy = refused.errors.indexOf("launcher do UFIXFPT ");
        ASSERT_GE(remedy, 0) << refused.errors.toStdString();
        // The remedy's fixed words are 20 characters long. What follows, up to the end of the
        // message, is taken as the path, so the refusal must end with it.
        const QStringList repair{"do", "UFIXFPT", named.isEmpty() ? refused.errors.mid(remedy + 20).trimmed() : named};
        const ProgramRun repaired = run("launcher", repair);
        EXPECT_EQ(repaired.status, 0) << repaired.errors.toStdString();
        EXPECT_EQ(repaired.output, "0\n");
        // Two rows pointed at lost memos, T001 and T002; T003 was stored empty.
        EXPECT_TRUE(repaired.errors.contains(" 2")) << repaired.errors.toStdString();

        // New memos go into the shortened file, where the old ones used to lie. A pointer left in
        // T001 could then show the text of another row, so the select below must find T001 empty.
        EXPECT_EQ(setMemo("T002", "T002 的新備註").status, 0);
        EXPECT_EQ(setMemo("T003", "T003 的新備註").status, 0);
        EXPECT_EQ(launch({"sql", "select goodno, rem from goods"}),
                  "goodno,rem\nT001,\nT002,T002 的新備註\nT003,T003 的新備註\n");
        EXPECT_EQ(setMemo("T001", "T001 的新備註").status, 0);
        EXPECT_EQ(runPython("import dbfread\n"
                            "for row in dbfread.DBF('data/GOODS.DBF', encoding='cp950'):\n"
                            "    print(row['GOODNO'], row['REM'])\n",
                            folder.path()),
                  "T001 T001 的新備註\nT002 T002 的新備註\nT003 T003 的新備註\n");
    }
    // Another station that has the table open keeps the repair from counting its rows.
    const QByteArray before = folder.read("data/GOODS.FPT");
    const Paths otherPaths{folder.path()};
    Workspace other{otherPaths};
    // The table stays open in this process for as long as held lives, while the launcher runs as
    // another process.
    const auto held = must(other.open("data\\goods"));
    const ProgramRun refused = run("launcher", {"do", "UFIXFPT", "data\\goods.fpt"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("GOODS.DBF")) << refused.errors.toStdString();
    EXPECT_EQ(folder.read("data/GOODS.FPT"), before);
}

TEST_F(DamagedTables, TheMemoRepairClearsPointersAtWhatTheFileDoesNotHold) {
    // The order matters: the third remark is written last, so no later memo follows it in the
    // file.
    launch({"sql", "update outp set remark = 'first remark' where recpno = 'AB1';"
                   "update outp set remark = 'second remark' where recpno = 'AB2';"
                   "insert into outp (recpno, remark) values ('AB3', 'third remark')"});
    QByteArray table = folder.read("data/OUTP.DBF");
    const std::string header = table.left(littleEndian(table.toStdString(), 8, 2)).toStdString();
    // A row begins with its deletion mark, so the first field is at offset 1. Each field passed
    // adds its width, and the break skips that step: after fields of 10 and 8 the offset stays at
    // 19.
    int offset = 1;
    int width = 0;
    for (std::size_t descriptor = 32; header[descriptor] != '\r'; descriptor += 32, offset += width) {
        width = static_cast<unsigned char>(header[descriptor + 16]);
        // Comparing the closing NUL as well keeps out longer names that begin with the same
        // letters.
        if (header.substr(descriptor, 7) == std::string{"REMARK\0", 7})
            break;
    }
    // AB2 points 1 GB into the file, and AB3's memo, the last, claims more than the file holds after it.
    const std::int64_t row2 = std::ssize(header) + littleEndian(header, 10, 2) + offset;
    // 16777216 blocks, which make 1 GB at 64 bytes a block.
    const std::uint32_t garbled = 0x01000000;
    // A memo pointer is either a 4-byte binary number or decimal digits padded with spaces on the
    // left; the field's width tells which.
    table.replace(row2, width,
                  width == 4 ? QByteArray::fromStdString(toLittleEndian(garbled, 4))
                             : QByteArray::number(garbled).rightJustified(width));
    folder.write("data/OUTP.DBF", table);
    QByteArray memos = folder.read("data/OUTP.FPT");
    // A memo's length stands in the four bytes before its text, high byte first, unlike the
    // numbers in the table.
    memos.replace(memos.indexOf("third remark") - 4, 4, QByteArray::fromStdString(toBigEndian(0x00FFFFFF, 4)));
    folder.write("data/OUTP.FPT", memos);

    const ProgramRun repaired = run("launcher", {"do", "UFIXFPT", "data\\outp.fpt"});
    EXPECT_EQ(repaired.status, 0) << repaired.errors.toStdString();
    EXPECT_TRUE(repaired.errors.contains(" 2")) << repaired.errors.toStdString();
    // The repair clears the pointers in the table and does not cut the memo file, so AB1's remark
    // survives.
    EXPECT_EQ(QFileInfo{folder.path("data/OUTP.FPT")}.size(), memos.size());
    EXPECT_EQ(launch({"sql", "select recpno, remark from outp"}), "recpno,remark\nAB1,first remark\nAB2,\nAB3,\n");
    // A cleared row must take a new memo again, without bringing anything back into AB3.
    launch({"sql", "update outp set remark = 'new remark' where recpno = 'AB2'"});
    EXPECT_EQ(runPython("import dbfread\n"
                        "for row in dbfread.DBF('data/OUTP.DBF', encoding='cp950'):\n"
                        "    print(row['RECPNO'], row['REMARK'] or '-')\n",
                        folder.path()),
              "AB1 first remark\nAB2 new remark\nAB3 -\n");
}

} // namespace
} // namespace qn
