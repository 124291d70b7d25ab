#include "apps/fixture.h"
#include "platform/base/bytes.h"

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

    ProgramRun insert(const QString& number) const {
        return run("launcher", {"sql", "insert into outp (recpno, recpdate) values ('" + number + "', '2024-05-19')"});
    }
};

TEST_F(DamagedTables, AHeaderLengthThatDoesNotFitTheFieldsIsRefusedAndNothingIsWritten) {
    const QByteArray sound = folder.read("data/OUTP.DBF");
    const int length = littleEndian(sound.toStdString(), 8, 2);
    for (const int wrong : {length - 32, length + 1, length - 1}) {
        QByteArray damaged = sound;
        damaged.replace(8, 2, QByteArray::fromStdString(toLittleEndian(wrong, 2)));
        folder.write("data/OUTP.DBF", damaged);
        const ProgramRun read = run("launcher", {"sql", "select recpno, amount from outp"});
        EXPECT_EQ(read.status, 1) << wrong << read.output.toStdString();
        EXPECT_TRUE(read.errors.contains("OUTP.DBF")) << read.errors.toStdString();
        EXPECT_EQ(insert("AB3").status, 1) << wrong;
        EXPECT_EQ(run("launcher", {"reindex", "outp"}).status, 1) << wrong;
        EXPECT_EQ(folder.read("data/OUTP.DBF"), damaged) << wrong;
    }
    folder.write("data/OUTP.DBF", sound);
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\n");
}

TEST_F(DamagedTables, AFieldOfAKindThatWeDoNotKnowRefusesTheTable) {
    const QByteArray sound = folder.read("data/OUTP.DBF");
    const QByteArray index = folder.read("data/OUTP.CDX");
    const qsizetype kind = sound.indexOf("CTMNAME") + 11;
    for (const char letter : {'P', '@', '+', 'O', '?', 'X', 'V'}) {
        QByteArray damaged = sound;
        damaged[kind] = letter;
        folder.write("data/OUTP.DBF", damaged);
        const ProgramRun read = run("launcher", {"sql", "select recpno from outp"});
        EXPECT_EQ(read.status, 1) << letter;
        EXPECT_TRUE(read.errors.contains("CTMNAME")) << read.errors.toStdString();
        for (const QStringList& command : {QStringList{"reindex", "outp"}, QStringList{"reindex"}})
            EXPECT_EQ(run("launcher", command).status, 1) << letter;
        EXPECT_EQ(insert("AB3").status, 1) << letter;
        EXPECT_EQ(folder.read("data/OUTP.DBF"), damaged) << letter;
        EXPECT_EQ(folder.read("data/OUTP.CDX"), index) << letter;
    }
    folder.write("data/OUTP.DBF", sound);
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\n");
}

TEST_F(DamagedTables, ReindexBuildsOurOwnTagsAnewWhateverTheIndexHolds) {
    const QByteArray sound = folder.read("data/OUTP.CDX");
    // The tag on the invoice number alone: its expression, then the filter.
    const qsizetype header = sound.indexOf(QByteArray{"recpno\0.NOT.DELETED()", 22}) - 512;
    ASSERT_GT(header, 0);
    const std::pair<qsizetype, QByteArray> damages[] = {{header + 12, QByteArray{"\xC8\x00", 2}},
                                                        {header + 512, "re#pno"}};
    int serial = 2;
    for (const auto& [offset, bytes] : damages) {
        for (const QStringList& command : {QStringList{"reindex", "outp"}, QStringList{"reindex"}}) {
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
    EXPECT_EQ(readByDbfread(), "AB1 1.5\nAB2 2.25\nAB3 None\nAB4 None\nAB5 None\nAB6 None\n");
    const ProgramRun dumped =
        runProgram("index_dump", {"--tag=OUTPN", "--type=char", folder.path("data/OUTP.CDX")}, folder.path());
    EXPECT_EQ(dumped.output.count("AB"), 6) << dumped.output.toStdString() << dumped.errors.toStdString();
}

} // namespace
} // namespace qn
