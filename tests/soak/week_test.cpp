/*
 * Runs the main program through seven days of a faked clock while a Writer keeps adding and
 * cancelling records in the same database. The program's passes turn the records into message
 * files on a small disk and mark the rows; checkMarks then compares rows, files and what the
 * Writer knows it wrote. On the way the program is killed at random, the disk is filled and a
 * message folder is moved away. At the end the memory and open files of the program are compared
 * between days.
 */
#include "apps/main_program.h"
#include "soak/writer.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <iostream>
#include <map>

namespace qn {
namespace {

/// The message folders on a small file system of their own, which the test can fill.
class SmallDisk {
public:
    // If the mount fails, the exception leaves the constructor and the destructor never runs, so
    // nothing is unmounted that was not mounted.
    explicit SmallDisk(QString path) : path_(std::move(path)) {
        const ProgramRun mounted = runProgram("mount", {"-t", "tmpfs", "-o", "size=64m", "tmpfs", path_});
        if (mounted.status != 0)
            throw std::runtime_error{"cannot mount the message folders' disk (run under `unshare -rm`): " +
                                     mounted.errors.toStdString()};
        for (const char* type : {"C0401", "C0501", "D0401", "D0501", "E0402"})
            QDir{path_}.mkdir(type);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // The lazy unmount works even while a process still has files open there.
    ~SmallDisk() { runProgram("umount", {"-l", path_}); }

    /// Leaves no block free.
    void fill() const {
        QFile filler{path_ + "/filler"};
        filler.open(QFile::WriteOnly);
        // Ever smaller pieces fill what the larger ones leave over. The flush after each write
        // brings a full disk to light at once, as QFile buffers small writes.
        for (const qsizetype size : {1 << 20, 4096, 1})
            while (filler.write(QByteArray(size, 'x')) == size && filler.flush()) {
            }
    }
    void makeRoom() const { QFile::remove(path_ + "/filler"); }

private:
    QString path_;
};

QString rootOf(const QString& type) {
    // Any type but the first three gives CancelAllowance, so call it with the four message types
    // alone.
    return type == "C0401"   ? "Invoice"
           : type == "C0501" ? "CancelInvoice"
           : type == "D0401" ? "Allowance"
                             : "CancelAllowance";
}

// A day's reading of the program; the pid tells whether two readings come from the same process.
struct Usage {
    qint64 pid = 0;
    qint64 residentKb = 0;
    qsizetype openFiles = 0;
};

Usage usageOf(qint64 pid) {
    Usage usage{pid};
    QFile status{QString("/proc/%1/status").arg(pid)};
    status.open(QFile::ReadOnly);
    // From "VmRSS:   51200 kB" this takes 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            usage.residentKb = line.mid(6).trimmed().split(' ').first().toLongLong();
    // Descriptors of sockets and pipes are links that lead to no file, which QDir lists only with
    // System. The count includes "." and "..", which does not matter when two counts are compared.
    usage.openFiles =
        QDir{QString("/proc/%1/fd").arg(pid), {}, QDir::Unsorted, QDir::AllEntries | QDir::System}.count();
    return usage;
}

/// The message that a file holds: its root, and the texts of the elements that say which record it is for.
struct Message {
    QString root;
    std::map<QString, QStringList> texts;
    bool wellFormed = false;
};

Message parsed(const QByteArray& content) {
    Message message;
    QString element;
    for (QXmlStreamReader reader{content}; !reader.atEnd();) {
        reader.readNext();
        if (reader.isStartElement()) {
            element = reader.name().toString();
            if (message.root.isEmpty())
                message.root = element;
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Appends to a list, so an invoice with two goods gives two texts under Description,
            // in the order of the file.
            message.texts[element] += reader.text().toString();
        } else if (reader.isEndElement()) {
            // Otherwise text that follows a closed child would be put down to that child.
            element.clear();
        }
        // The value after the last token counts: a file cut off in the middle ends with an error
        // and stays not well formed.
        message.wellFormed = reader.atEnd() && !reader.hasError();
    }
    return message;
}

QStringList textsOf(const Message& message, const QString& element) {
    const auto found = message.texts.find(element);
    return found == message.texts.end() ? QStringList{} : found->second;
}

/// A week in a few minutes: at each scheduled minute the clock stands still until the passes have caught up.
struct SchedulerWeek : MainProgram {
    SchedulerWeek() : disk(folder.path("xml")), writer(folder.path(), QN_PROGRAMS "/launcher", seed) {
        QObject::connect(&program, &QProcess::readyReadStandardError,
                         [this] { errors += QString::fromUtf8(program.readAllStandardError()); });
        // The four uptimes are the minutes for issues and the two buptimes those for
        // cancellations; the list of minutes in the test must agree with them.
        sql("update schedule set uptime1 = '09:00:00', uptime2 = '11:30:00', uptime3 = '14:00:00', "
            "uptime4 = '17:30:00', buptime1 = '12:00:00', buptime2 = '18:00:00', upday = '7'");
    }

    // The seed is printed so that a failed run can repeat its random choices through the variable.
    // The timing of the processes still differs from run to run.
    static quint32 chooseSeed() {
        const quint32 chosen = qEnvironmentVariableIsSet("QN_SOAK_SEED") ? qEnvironmentVariable("QN_SOAK_SEED").toUInt()
                                                                         : QRandomGenerator::system()->generate();
        std::cout << "QN_SOAK_SEED=" << chosen << '\n';
        return chosen;
    }

    /// How many records written so far still wait for their messages.
    int waiting(bool issues) const {
        // The writer goes on while the program catches up, so issues are counted up to these
        // numbers, read before the query. The numbers are padded with zeros, so comparing them as
        // text follows the order in which they were given out.
        const QString last = writer.lastInvoice(), lastAllowance = writer.lastAllowance();
        const QString counts =
            issues ? sql("select count(recpno) as n from outp where outmark = 0 and transmark <> 1 and recpno <= '" +
                         last + "'")
                   : sql("select count(recpno) as n from outp where outmark = 1 and btransmark <> 1;"
                         "select count(tradeno) as n from obrecp where ((outmark = 0 and transmark <> 1) or "
                         "(outmark = 1 and btransmark <> 1)) and tradeno <= '" +
                         lastAllowance + "'");
        int sum = 0;
        // Each result comes as a heading and a count, such as "n" and "0". The heading gives 0 as
        // a number, so one sum serves for one query or two.
        for (const QString& line : counts.split(u'\n'))
            sum += line.toInt();
        return sum;
    }

    void restart() {
        program.kill();
        program.waitForFinished();
        ++kills;
        // Checked before the next start, since a new program could write a missing file and hide
        // that a mark had come too early.
        checkMarks(false);
        start();
    }

    /// Sets the clock to a scheduled minute of a day and holds it there. With the disk full or a folder gone, the
    /// passes can not catch up: the minute then lasts a few ticks.
    void scheduledMinute(QDate day, const QString& time, bool issues, bool killAtRandom, bool canCatchUp) {
        setClock((day.toString(Qt::ISODate) + u' ' + time).toUtf8());
        // At a random moment of the minute, or in the midst of the pass, as its first messages come.
        if (killAtRandom) {
            const QDir messages{folder.path(issues ? "xml/C0401" : "xml/C0501"), {}, QDir::Unsorted, QDir::Files};
            const auto before = messages.count();
            // Half of the kills come after up to 2.5 seconds. The others wait for the first new
            // message and strike within 30 milliseconds of it; if none comes in three seconds, the
            // program is killed all the same.
            if (random.bounded(2) == 1)
                QTest::qWait(random.bounded(0, 2500));
            else if (QTest::qWaitFor(
                         [&] {
                             // A QDir keeps the list it has once read, so each look needs a new
                             // one.
                             return QDir{messages.path(), {}, QDir::Unsorted, QDir::Files}.count() > before;
                         },
                         3'000))
                QTest::qSleep(random.bounded(0, 30));
            restart();
        }
        if (!canCatchUp) {
            QTest::qWait(3'000);
            return;
        }
        // The wait below ends at once if nothing is waiting; without this pause the minute could
        // be over before the program had noticed it.
        QTest::qWait(1'100);
        EXPECT_TRUE(QTest::qWaitFor([&] { return waiting(issues) == 0; }, 60'000))
            << day.toString().toStdString() << ' ' << time.toStdString() << ": " << waiting(issues) << " waiting\n"
            << errors.toStdString();
    }

    /// Every mark has its file; with `atTheEnd` every record has its mark, and every file its record.
    void checkMarks(bool atTheEnd);

    // Members are initialised in the order of their declaration: the generator and the writer both
    // need the seed, so it comes first.
    const quint32 seed = chooseSeed();
    QRandomGenerator random{seed};
    SmallDisk disk;
    Writer writer;
    int kills = 0;
    QString errors; ///< what the program said, in all its lives
};

void SchedulerWeek::checkMarks(bool atTheEnd) {
    // The program is stopped at every call, by a kill or at the end, so no file can come or go
    // during the comparison.
    const QMap<QString, QByteArray> files = folder.files("xml");
    // Starts with all the files. Each one that belongs to a row is struck off, and what is left at
    // the end is a stray.
    QStringList unexplained = files.keys();
    const auto hasMessage = [&](const char* type, const QString& number, const Written* written) {
        // For example "C0401/C0401_v31_SK00000001.xml".
        const QString name = QString("%1/%1_v31_%2.xml").arg(type, number);
        unexplained.removeOne(name);
        // A missing file is no error by itself; the caller judges it by the marks of the row.
        if (!files.contains(name))
            return false;
        const Message message = parsed(files[name]);
        const QString numberElement = message.root + "Number";
        EXPECT_TRUE(message.wellFormed) << name.toStdString();
        EXPECT_EQ(message.root, rootOf(type)) << name.toStdString();
        EXPECT_EQ(textsOf(message, numberElement), QStringList{number}) << name.toStdString();
        // Without a record from the writer, as for cancellations and for rows it has not
        // confirmed, the contents are not compared. The QByteArray makes this a comparison of text
        // and not of pointers.
        if (written && QByteArray{type} == "C0401") {
            EXPECT_EQ(textsOf(message, "Description"), written->goods) << name.toStdString();
            EXPECT_EQ(textsOf(message, "TotalAmount"), QStringList{QString::number(written->total)})
                << name.toStdString();
        }
        if (written && QByteArray{type} == "D0401") {
            EXPECT_EQ(textsOf(message, "OriginalDescription"), written->goods) << name.toStdString();
        }
        return true;
    };
    const auto check = [&](const char* table, const char* key, const char* issued, const char* cancelled,
                           const QMap<QString, Written>& written) {
        const QStringList rows = sql(QString("select %1, outmark, transmark, btransmark from %2").arg(key, table))
                                     .trimmed()
                                     .split(u'\n')
                                     .mid(1);
        for (const QString& row : rows) {
            const QStringList values = row.split(u',');
            const QString& number = values[0];
            const auto found = written.constFind(number);
            const Written* expected = found == written.cend() ? nullptr : &*found;
            // Both files are looked up whatever the marks say, because the lookup also strikes
            // them off the list of strays.
            const bool hasIssue = hasMessage(issued, number, expected);
            const bool hasCancel = hasMessage(cancelled, number, nullptr);
            // A file without a mark can be left by a kill between the two steps; a mark without
            // its file would mean a message lost for good.
            if (values[2] == "1") {
                EXPECT_TRUE(hasIssue) << number.toStdString() << " is marked without its " << issued;
            }
            if (values[3] == "1") {
                EXPECT_TRUE(hasCancel) << number.toStdString() << " is marked without its " << cancelled;
            }
            // In the middle of the week, rows may still be waiting for their turn.
            if (!atTheEnd)
                continue;
            EXPECT_TRUE(expected) << number.toStdString() << " was not written";
            // A valid record needs its transmark and a cancelled one its btransmark. The row
            // "SK00000001,1,0,1" passes: it was cancelled before it was ever turned.
            EXPECT_EQ(values[values[1] == "0" ? 2 : 3], "1") << number.toStdString() << " has no mark";
            // A message whose mark was lost to a kill is written again, unless the record was cancelled meanwhile.
            if (values[2] != "1" && hasIssue) {
                EXPECT_EQ(values[1], "1") << number.toStdString() << " has a message and no mark";
            }
            EXPECT_TRUE(values[3] == "1" || !hasCancel) << number.toStdString() << " has a message and no mark";
        }
    };
    check("outp", "recpno", "C0401", "C0501", writer.invoices());
    check("obrecp", "tradeno", "D0401", "D0501", writer.allowances());
    if (!atTheEnd)
        return;
    // Hidden entries are listed as well, so a folder left by a killed program fails the check.
    EXPECT_EQ(unexplained, QStringList{}) << "stray files in the message folders";
    EXPECT_EQ(QDir{folder.path("xml")}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"C0401", "C0501", "D0401", "D0501", "E0402"}));
}

TEST_F(SchedulerWeek, TurnsEveryDueRecordOnceThroughKillsAFullDiskAndAVanishedFolder) {
    const QDate monday{2024, 5, 13};
    const std::vector<std::pair<QString, bool>> minutes{{"09:00:00", true}, {"11:30:00", true}, {"12:00:00", false},
                                                        {"14:00:00", true}, {"17:30:00", true}, {"18:00:00", false}};
    std::map<int, Usage> usage;
    const auto awayCount = [&] { return QDir{folder.path("xml/D0401-away"), {}, QDir::Unsorted, QDir::Files}.count(); };
    qsizetype away = 0;
    setClock("2024-05-13 08:00:00");
    writer.setDay(monday);
    start();
    writer.start();
    for (int day = 1; day <= 7; ++day) {
        const QDate today = monday.addDays(day - 1);
        setClock((today.toString(Qt::ISODate) + " 08:00:00").toUtf8());
        writer.setDay(today);
        // Kills stay within days 2 and 3, so that one process lives from day 4 to the end and its
        // memory can be compared.
        const bool killing = day == 2 || day == 3;
        int killsToday = 0;
        for (const auto& [time, issues] : minutes) {
            if (day == 4 && time == "09:00:00")
                disk.fill();
            if (day == 5 && time == "11:30:00") {
                ASSERT_TRUE(QDir{folder.path("xml")}.rename("D0401", "D0401-away"));
                away = awayCount();
            }
            // The times have a fixed width, so they compare as text. The disk stays full through
            // the first three minutes of day 4.
            const bool full = day == 4 && time < "14:00:00";
            // Only the cancellation minutes wait for allowances, whose folder is gone. The issue
            // minutes count invoices alone and can catch up even then.
            const bool vanished = day == 5 && time > "11:30:00" && !issues;
            // If chance has spared the program all day, it is killed at 18:00, so each of the two
            // days has at least one kill.
            const bool kill = killing && (random.bounded(2) == 1 || (killsToday == 0 && time == "18:00:00"));
            killsToday += kill ? 1 : 0;
            // With the writer quiet, the last two minutes can turn everything that is left, each
            // its own kind.
            if (day == 7 && time == "17:30:00")
                writer.stop();
            scheduledMinute(today, time, issues, kill, !full && !vanished);
            if (vanished) {
                EXPECT_FALSE(QDir{folder.path("xml/D0401")}.exists()) << "a vanished message folder was made";
                EXPECT_EQ(awayCount(), away) << "messages went into a folder that was moved away";
            }
            if (day == 4 && time == "12:00:00") {
                // Issues have piled up since 09:00. Room is made now, so that the minute at 14:00
                // can be expected to catch up.
                EXPECT_GT(waiting(true), 0) << "the disk was not full";
                EXPECT_TRUE(errors.contains("磁碟空間不足")) << errors.toStdString();
                disk.makeRoom();
            }
            if (day == 5 && time == "18:00:00") {
                // "n\n0\n" would mean that no allowance was left waiting. The folder then comes
                // back, and the next day's passes can turn the backlog.
                EXPECT_NE(sql("select count(tradeno) as n from obrecp where outmark = 0 and transmark <> 1"), "n\n0\n");
                EXPECT_TRUE(errors.contains("xml/D0401")) << errors.toStdString();
                ASSERT_TRUE(QDir{folder.path("xml")}.rename("D0401-away", "D0401"));
            }
            // Between the scheduled minutes the clock goes on, and the writer with it.
            setClock((today.toString(Qt::ISODate) + u' ' + time.left(3) + "20:00").toUtf8());
            QTest::qWait(600);
        }
        // Read before the kill below, while the process that worked through the day is still
        // there.
        usage[day] = usageOf(program.processId());
        if (killing && random.bounded(2) == 1) {
            QTest::qWait(random.bounded(0, 500));
            restart();
        }
        std::cout << "day " << day << ": " << writer.invoices().size() << " invoices, " << writer.allowances().size()
                  << " allowances, " << kills << " kills; pid " << usage[day].pid << ", " << usage[day].residentKb
                  << " kB resident, " << usage[day].openFiles << " files open\n";
    }
    stop("autopturn.set");

    // A killed program leaves its hidden folder beside the message folders, out of the uploader's sight. The next
    // program removes it once it is ten minutes old by its clock; the clock here is faked, the folder's age is not.
    const QDir messageDisk{folder.path("xml")};
    // Planted so that there is at least one folder to remove even if the kills left none; the
    // count printed below leaves it out.
    folder.write("xml/.outgoing-killedmidway/1", "<Invoice><Main>");
    const QStringList leftovers = messageDisk.entryList({".outgoing-*"}, QDir::Dirs | QDir::Hidden);
    std::cout << leftovers.size() - 1 << " hidden folders left by kills\n";
    // Fifteen hours before the first minute of the next Monday, thus old enough by the program's
    // clock.
    for (const QString& left : leftovers)
        ASSERT_EQ(runProgram("touch", {"-d", "2024-05-19 18:00:00", messageDisk.filePath(left)}).status, 0);
    const QDate nextMonday = monday.addDays(7);
    writer.setDay(nextMonday);
    const int changes = writer.changes();
    writer.start();
    // Waits until a change has finished, so that Monday's passes have new records to turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return writer.changes() > changes; }, aLongWhile));
    writer.stop();
    start();
    scheduledMinute(nextMonday, "09:00:00", true, false, true);
    scheduledMinute(nextMonday, "12:00:00", false, false, true);
    stop("autopturn.set");
    checkMarks(true);
    EXPECT_EQ(writer.failures(), "");
    EXPECT_GE(kills, 2);

    // The program that ran from day 4 to day 7 went through the full disk and the vanished folder.
    EXPECT_EQ(usage[4].pid, usage[7].pid);
    for (const int from : {1, 4}) {
        // Allows a tenth more and 4 MB on top: from 50000 kB up to 59096 kB. Day 1 was an earlier
        // process, as day 2 always has a kill.
        EXPECT_LE(usage[7].residentKb, usage[from].residentKb * 11 / 10 + 4096) << "day " << from;
        EXPECT_LE(usage[7].openFiles, usage[from].openFiles + 2) << "day " << from;
    }
}

} // namespace
} // namespace qn
