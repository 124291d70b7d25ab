#include "apps/fixture.h"
#include "platform/base/bytes.h"

#include <QFile>
#include <QProcess>
#include <QThread>

namespace qn {
namespace {

/// How another program of the family locks a table: OFD locks on single bytes, as the engines document them.
const QString peerLocks = R"(
import dbf, fcntl, os, struct, sys, time
def lock(fd, byte):
    fcntl.fcntl(fd, fcntl.F_OFD_SETLKW, struct.pack('hhqqixxxx', fcntl.F_WRLCK, os.SEEK_SET, byte, 1, 0))
appendLock = 0x7FFFFFFE
def rowLock(row):
    return 0x7FFFFFFE - row
)";

/// A second program, python3-dbf with the documented locks, working beside ours until it ends.
class Peer {
public:
    Peer(const QString& folder, const QString& script) {
        process_.setWorkingDirectory(folder);
        process_.start("/usr/bin/python3", {"-X", "utf8", "-c", peerLocks + script});
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Peer() {
        process_.kill();
        process_.waitForFinished();
    }

    /// Until the peer has written this file.
    void waitFor(const QString& path) {
        for (int tries = 0; tries < 500 && !QFile::exists(path) && process_.state() == QProcess::Running; ++tries)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(path)) << process_.readAllStandardError().toStdString();
    }
    void waitForEnd() {
        ASSERT_TRUE(process_.waitForFinished(60'000));
        EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
    }

private:
    QProcess process_;
};

struct PeerWriters : Programs {
    QString readByDbfread(const QString& table, const QStringList& fields) const {
        QString columns;
        for (const QString& field : fields)
            columns += (columns.isEmpty() ? "" : ", ") + QString{"row['%1']"}.arg(field);
        return runPython(QString{"import dbfread\n"
                                 "for row in dbfread.DBF('data/%1.DBF', encoding='cp950'):\n"
                                 "    print(%2)\n"}
                             .arg(table, columns),
                         folder.path());
    }
};

TEST_F(PeerWriters, AMemoWaitsForTheAppendLockThatAnotherProgramHolds) {
    launch({"sql", "insert into goods (goodno, rem) values ('K01', 'K01 first'), ('K02', 'K02 first')"});
    // The peer opens the table under the row's lock and the append lock, and so reads the memo file's next free
    // block, then takes its time before it writes there.
    Peer peer{folder.path(), R"(
fd = os.open('data/GOODS.DBF', os.O_RDWR)
fcntl.flock(fd, fcntl.LOCK_SH)
lock(fd, rowLock(2))
lock(fd, appendLock)
table = dbf.Table('data/GOODS.DBF', codepage='cp950')
table.open(dbf.READ_WRITE)
open('ready', 'w').close()
time.sleep(1)
with table[1] as row:
    row.rem = 'K02 theirs, longer than before'
table.close()
)"};
    peer.waitFor(folder.path("ready"));
    launch({"sql", "update goods set rem = 'K01 ours, longer than before', goodname = 'ours' where goodno = 'K01'"});
    peer.waitForEnd();
    EXPECT_EQ(readByDbfread("GOODS", {"GOODNO", "GOODNAME", "REM"}),
              "K01 ours K01 ours, longer than before\nK02  K02 theirs, longer than before\n");
    EXPECT_EQ(launch({"sql", "select goodno, rem from goods"}),
              "goodno,rem\nK01,\"K01 ours, longer than before\"\nK02,\"K02 theirs, longer than before\"\n");
}

TEST_F(PeerWriters, ReindexOverARepeatedCandidateKeyWritesTheIndexAndNamesBothRows) {
    launch({"sql", "insert into opitem (recpno, line_no, goodno, pkno) values ('AB1', 1, 'G1', 1), "
                   "('AB1', 2, 'G2', 2)"});
    // Another program adds a row whose key the first has, and leaves the index alone; a garbled key width makes
    // the old index unusable, so that only a rebuilt one serves.
    runPython("import dbf\n"
              "table = dbf.Table('data/OPITEM.DBF', codepage='cp950')\n"
              "table.open(dbf.READ_WRITE)\n"
              "table.append({'recpno': 'AB1', 'line_no': 3, 'goodno': 'G3', 'pkno': 1})\n"
              "table.close()\n",
              folder.path());
    QByteArray index = folder.read("data/OPITEM.CDX");
    const qsizetype header = index.indexOf("recpno+STR(pkno,5,0)") - 512;
    ASSERT_GT(header, 0);
    index.replace(header + 12, 2, QByteArray{"\xC8\x00", 2});
    folder.write("data/OPITEM.CDX", index);

    for (const QStringList& command : {QStringList{"reindex", "opitem"}, QStringList{"reindex"}}) {
        const ProgramRun reindexed = run("launcher", command);
        EXPECT_EQ(reindexed.status, 1) << command.join(' ').toStdString();
        for (const char* named : {"recpno 'AB1'", "pkno 1", "opitempk", "第 1 筆與第 3 筆"})
            EXPECT_TRUE(reindexed.errors.contains(named)) << named << reindexed.errors.toStdString();
    }
    EXPECT_EQ(launch({"sql", "select recpno, pkno, goodno from opitem where recpno = 'AB1' order by goodno"}),
              "recpno,pkno,goodno\nAB1,1,G1\nAB1,2,G2\nAB1,1,G3\n");
    const ProgramRun dumped =
        runProgram("index_dump", {"--tag=OPITEMPK", "--type=char", folder.path("data/OPITEM.CDX")}, folder.path());
    EXPECT_EQ(dumped.output.count("AB1"), 3) << dumped.output.toStdString() << dumped.errors.toStdString();
    // The repeated key stays refused for new rows, and the rest of the table is writable.
    EXPECT_EQ(run("launcher", {"sql", "insert into opitem (recpno, pkno) values ('AB1', 2)"}).status, 1);
    launch({"sql", "insert into opitem (recpno, pkno) values ('AB1', 4)"});
}

TEST_F(PeerWriters, RepairsLeaveWholeRowsAndTheEndMarkThatOutsideReadersNeed) {
    launch({"sql", "insert into outp (recpno, recpdate, amount) values ('AB1', '2024-05-17', 1.5), "
                   "('AB2', '2024-05-18', 2.25)"});
    const QByteArray sound = folder.read("data/OUTP.DBF");
    const int length = littleEndian(sound.toStdString(), 8, 2);
    const int rowLength = littleEndian(sound.toStdString(), 10, 2);
    ASSERT_EQ(sound.size(), length + 2 * rowLength + 1);
    // A writer stopped in the middle of a third row, before or after it wrote the count; one that wrote the second
    // row and not the count loses nothing either.
    struct Case {
        QStringList repair;
        int storedCount;
        QString result;
    };
    const Case cases[] = {
        {{"do", "UFIXDBF", "data\\outp.dbf"}, 2, "48\n"}, {{"do", "UFIXDBF", "data\\outp.dbf"}, 3, "48\n"},
        {{"do", "UFIXDBF", "data\\outp.dbf"}, 1, "48\n"}, {{"do", "FixTable", "data\\outp.dbf"}, 2, "1\n"},
        {{"do", "FixTable", "data\\outp.dbf"}, 3, "1\n"},
    };
    for (const auto& [repair, storedCount, result] : cases) {
        QByteArray damaged = sound.left(length + 2 * rowLength) + sound.mid(length + rowLength, rowLength / 2);
        damaged.replace(4, 4, QByteArray::fromStdString(toLittleEndian(storedCount, 4)));
        folder.write("data/OUTP.DBF", damaged);
        const ProgramRun repaired = run("launcher", repair);
        EXPECT_EQ(repaired.output, result) << repair[1].toStdString() << storedCount;
        EXPECT_TRUE(folder.read("data/OUTP.DBF") == sound) << repair[1].toStdString() << storedCount;
        EXPECT_EQ(readByDbfread("OUTP", {"RECPNO", "AMOUNT"}), "AB1 1.5\nAB2 2.25\n");
        EXPECT_EQ(run("launcher", repair).output, "0\n") << "a second run has nothing to do";
    }

    // While another program appends, the repair waits for it and then leaves the table alone.
    QByteArray damaged = sound.left(length + 2 * rowLength) + sound.mid(length + rowLength, rowLength / 2);
    folder.write("data/OUTP.DBF", damaged);
    Peer peer{folder.path(), R"(
fd = os.open('data/OUTP.DBF', os.O_RDWR)
lock(fd, appendLock)
open('ready', 'w').close()
time.sleep(4)
)"};
    peer.waitFor(folder.path("ready"));
    const ProgramRun refused = run("launcher", {"do", "UFIXDBF", "data\\outp.dbf"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("data\\outp.dbf：檔案無法讀寫")) << refused.errors.toStdString();
    EXPECT_FALSE(refused.errors.contains("-5")) << refused.errors.toStdString();
    EXPECT_TRUE(folder.read("data/OUTP.DBF") == damaged);
}

} // namespace
} // namespace qn
