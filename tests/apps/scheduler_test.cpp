/*
 * Runs the main program, and in places the launcher, as real processes on a company folder, and
 * checks which rows become message files under xml. A test writes rows with sql(), starts the
 * program, waits for the expected number of files, and then compares the files, the transmark and
 * btransmark columns and the text on standard error. The rule running through the tests is that a
 * row is marked only when its own message stands in a file, and that a refused row stays unmarked
 * and is named to the user. The company folder, the clock and the process are shared between a
 * test and its program, so switches are set before a start and the rows are read again after the
 * stop.
 */
#include "apps/main_program.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace qn {
namespace {

// Follows one run through a missing folder, a move of the clock, a pause, a new day and a stop.
TEST_F(MainProgram, TurnsWhatOtherProgramsWriteUntilItIsStopped) {
    // The update has no where clause, so each call also sets both times again on the rows added
    // earlier.
    const auto addInvoice = [&](const QString& values) {
        sql("insert into outp (recpno, recpdate, outmark) values " + values +
            "; update outp set tradetime = '10:30', btime = '10:45:00'");
    };
    // With the message folder gone, the first pass has nowhere to write AB1, which must show as an
    // error and not as a mark.
    QDir{folder.path("xml")}.rmdir("C0401");
    startScreen();
    start();

    addInvoice("('AB1', '2024-05-16', 0), ('AB2', '2024-05-17', 1), ('OLD', '2024-05-15', 0)");
    sql("insert into obrecp (tradeno, recpdate, recptype, outmark, btime) values ('D1', '2024-05-17', 1, 0, ''), "
        "('D2', '2024-05-17', 2, 1, '11:00:00')");
    // Reading standard error empties it, so the text is gathered here over the polls and counted
    // at the end of the test.
    QString errors;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (errors += program.readAllStandardError()).contains("xml/C0401"); }, aLongWhile));
    // Several ticks fail on the same folder. The sum of 0 shows that none of them marked a row, so
    // AB1 is still due once the folder is back, without a restart.
    letTicksPass();
    EXPECT_EQ(sql("select sum(transmark) as n from outp"), "n\n0\n");
    QDir{folder.path("xml")}.mkdir("C0401");
    ASSERT_TRUE(awaitMessages(1));
    EXPECT_EQ(messages(), QStringList{"C0401/C0401_v31_AB1.xml"});

    // This one move of the clock brings three messages: AB2 in C0501, D1 in D0401 and D2 in D0501,
    // which makes four with AB1.
    setClock("2024-05-17 10:00:59");
    ASSERT_TRUE(awaitMessages(4));

    // The first click pauses, and the clock then reaches the new day's 09:30:00 with rows waiting.
    // The count must stay at four until the second click, after which AB3 and AB4 follow although
    // the time came during the pause.
    clickPauseBox();
    letTicksPass();
    setClock("2024-05-18 09:30:00");
    addInvoice("('AB3', '2024-05-18', 0), ('AB4', '2024-05-16', 0), ('EARLY', '2024-05-19', 0)");
    letTicksPass();
    EXPECT_EQ(messages().size(), 4);
    clickPauseBox();
    ASSERT_TRUE(awaitMessages(6));

    // A third click pauses again, so the stop is asked of a paused program.
    clickPauseBox();
    stop("data/AUTOPTURN.SET");
    EXPECT_EQ(messages(), (QStringList{"C0401/C0401_v31_AB1.xml", "C0401/C0401_v31_AB3.xml", "C0401/C0401_v31_AB4.xml",
                                       "C0501/C0501_v31_AB2.xml", "D0401/D0401_v31_D1.xml", "D0501/D0501_v31_D2.xml"}));
    // Each pair is transmark followed by btransmark, in the order the rows were added: AB1 10, AB2
    // 01, OLD 00, AB3 10, AB4 10, EARLY 00. OLD, dated 2024-05-15, and EARLY, dated a day after
    // the clock, are never turned.
    EXPECT_EQ(sql("select group_concat(transmark || btransmark, ' ') as marks from outp;"
                  "select group_concat(transmark || btransmark, ' ') as marks from obrecp"),
              "marks\n10 01 00 10 10 00\nmarks\n10 01\n");
    // The folder was missing for several ticks, yet the failure is told once and not at each tick.
    EXPECT_EQ((errors + program.readAllStandardError()).count("xml/C0401"), 1);
}

// Both times are wrong in different ways: 8:30:00 lacks a digit, and 24:00:00 has the digits but
// lies past the day's last hour.
TEST_F(MainProgram, NamesAtStartTheScheduleTimesThatNeverComeInTheUsersLanguage) {
    // Stored by an older program, before the schedule page checked the times typed.
    sql("update schedule set uptime2 = '8:30:00', buptime2 = '24:00:00'");
    const std::pair<QChar, QStringList> languages[] = {
        {u'0',
         {"排程時間「8:30:00」（開立上傳排程時間，第 2 格）不是 hh:mm:ss 的格式（例如 "
          "08:30:00），永遠不會到；請在排程頁重新輸入。",
          "排程時間「24:00:00」（作廢上傳排程時間，第 2 格）不是 hh:mm:ss 的格式（例如 "
          "08:30:00），永遠不會到；請在排程頁重新輸入。"}},
        {u'!',
         {"The schedule's time \"8:30:00\" (開立上傳排程時間, box 2) is not of the form hh:mm:ss, such as 08:30:00, "
          "and "
          "never comes; type it again on the schedule page.",
          "The schedule's time \"24:00:00\" (作廢上傳排程時間, box 2) is not of the form hh:mm:ss, such as 08:30:00, "
          "and never comes; type it again on the schedule page."}},
    };
    // The program is started anew for each language, after the switch is set, since the messages
    // belong to its start.
    for (const auto& [english, lines] : languages) {
        setSwitch("_xsysmark0", 97, english);
        start();
        QString errors;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (errors += QString::fromUtf8(program.readAllStandardError())).contains("24:00:00"); },
            aLongWhile))
            << errors.toStdString();
        // Further ticks must not repeat the messages, so each is counted as exactly one after the
        // stop.
        letTicksPass();
        stop("autopturn.set");
        errors += QString::fromUtf8(program.readAllStandardError());
        for (const QString& line : lines)
            EXPECT_EQ(errors.count(line), 1) << errors.toStdString();
        // A time of the right form must not be named among the wrong ones.
        EXPECT_FALSE(errors.contains("09:30:00"));
    }
}

// Kills the program at random moments of a pass over 4000 invoices and checks after each kill that
// no mark runs ahead of its file and that no file is cut short.
TEST_F(MainProgram, KilledInALargePassLosesNothing) {
    constexpr int invoices = 4000;
    sql("insert into outp (recpno, recpdate, tradetime) with recursive n(i) as (select 1 union all select i + 1 from n "
        "where i "
        "< " +
        QString::number(invoices) +
        ") select 'AB' || i, '2024-05-17', '10:30' from n;"
        "insert into opitem (recpno, goodno) select recpno, 'G' || recpno from outp");
    // Checks the files against the marks and returns how many rows are marked. A file without a
    // mark passes, as a kill may fall between the two; a mark without a file would be a lost
    // invoice.
    const auto checkMarked = [&] {
        const QMap<QString, QByteArray> files = folder.files("xml/C0401");
        // The first ten characters, C0401_v31_, and the last four, .xml, are cut from the name, so
        // C0401_v31_AB17.xml gives AB17 and its content must hold >GAB17<, the goods number of
        // that invoice's own item.
        for (const auto& [name, content] : files.asKeyValueRange())
            EXPECT_TRUE(content.endsWith("</Invoice>") &&
                        content.contains(">G" + name.mid(10).chopped(4).toUtf8() + '<'))
                << name.toStdString();
        // The first line of the answer is the column's name. With no row marked it is the only
        // one, and the list is then empty.
        const QStringList marked = sql("select recpno from outp where transmark = 1").trimmed().split(u'\n').mid(1);
        for (const QString& number : marked)
            EXPECT_TRUE(files.contains("C0401_v31_" + number + ".xml")) << number.toStdString();
        return marked.size();
    };
    // A new QDir is made at each call because a QDir keeps the listing it has read, and a count
    // from it would not grow.
    const auto fileCount = [&] { return QDir{folder.path("xml/C0401"), {}, QDir::Unsorted, QDir::Files}.count(); };

    // Each round waits for at least one file more than before, so the kill falls after writing has
    // begun, 1 to 29 ms later. The rounds end early if all files are there.
    for (int round = 0; round < 5 && fileCount() < invoices; ++round) {
        const auto before = fileCount();
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fileCount() > before; }, aLongWhile));
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 30));
        program.kill();
        program.waitForFinished();
        checkMarked();
    }
    // The last run is left alone: the smallest transmark becomes 1 only when no row is left
    // unmarked.
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sql("select min(transmark) as m from outp") == "m\n1\n"; }, aLongWhile));
    stop("autopturn.set");
    EXPECT_EQ(checkMarked(), invoices);
}

// Five records, two pairs of which would meet in one file name, must give three files: one pair
// differs by an unreadable byte, the other by case.
TEST_F(MainProgram, TwoRecordsOfAPassNeverShareAMessageFile) {
    sql("insert into outp (recpno, recpdate, ctmname) values ('AB0000001', '2024-05-17', '甲'), "
        "('AB0000002', '2024-05-17', '乙'), ('ab0000003', '2024-05-17', '丙'), ('AB0000003', '2024-05-17', '丁'), "
        "('AB0000004', '2024-05-17', '戊'); update outp set tradetime = '10:30'");
    // A byte that code page 950 does not hold follows the first number; SQL shows both alike.
    QByteArray table = folder.read("data/OUTP.DBF");
    // Both texts are ten bytes long, the blank that pads the number giving way to the byte, so the
    // records after it keep their places in the table.
    table.replace("AB0000002 ", "AB0000001\x80");
    folder.write("data/OUTP.DBF", table);
    // The comparison still tells the two numbers apart, so just one row answers to AB0000001.
    EXPECT_EQ(sql("select count(*) as n from outp where recpno = 'AB0000001'"), "n\n1\n");

    start();
    ASSERT_TRUE(awaitMessages(3));
    letTicksPass();
    stop("autopturn.set");
    const QString errors = program.readAllStandardError();
    const QStringList files = messages();
    EXPECT_EQ(files.size(), 3) << files.join(' ').toStdString();
    EXPECT_TRUE(folder.read("xml/C0401/C0401_v31_AB0000001.xml").contains("<Name>甲</Name>"));
    EXPECT_TRUE(folder.exists("xml/C0401/C0401_v31_AB0000004.xml"));
    // Each twin is marked only if its own file holds it.
    const QStringList marks = sql("select ctmname, transmark from outp").trimmed().split('\n').mid(1);
    EXPECT_EQ(marks.mid(0, 2), (QStringList{"甲,1", "乙,0"}));
    EXPECT_EQ(marks[4], "戊,1");
    // Which of the case twins gets the file is left open. For each, the mark must agree with
    // whether a file of its name holds its buyer, and exactly one of the two may be marked.
    for (const auto& [buyer, number] : {std::pair{"丙", "ab0000003"}, {"丁", "AB0000003"}}) {
        const bool marked = marks.contains(QString{buyer} + ",1");
        const QString file = QString{"xml/C0401/C0401_v31_%1.xml"}.arg(number);
        EXPECT_EQ(folder.exists(file) && folder.read(file).contains(QString{"<Name>%1</Name>"}.arg(buyer).toUtf8()),
                  marked)
            << buyer;
    }
    EXPECT_EQ(marks.count("丙,1") + marks.count("丁,1"), 1);
    for (const QString named : {"AB0000001\\x80", "AB0000003", "ab0000003"})
        EXPECT_TRUE(errors.contains(named)) << errors.toStdString();
}

// A number stored with blanks before it must not land in the file of the number without them,
// whether both are met in one pass, the file is older, or the records are allowances.
TEST_F(MainProgram, ABlankBeforeANumberKeepsItsRecordFromAnothersFile) {
    // The search starts at the Buyer element, so a Name that stands before it is not taken. A
    // missing buyer gives an empty text, which fails the comparison.
    const auto buyerIn = [&](const QString& file) {
        return QRegularExpression{"<Buyer>.*<Name>(.*)</Name>"}.match(folder.read("xml/" + file)).captured(1);
    };
    sql("insert into outp (recpno, recpdate, ctmname) values ('AB000009', '2024-05-17', '甲'), "
        "('  AB000009', '2024-05-17', '乙'), ('QQ000001', '2024-05-17', '丙');"
        "insert into obrecp (tradeno, recpdate, recptype, outmark, ctmname) values "
        "('LX000001', '2024-05-17', 1, 0, '戊'), (' LX000001', '2024-05-17', 1, 0, '己'); update outp set tradetime = "
        "'10:30'");
    start();
    ASSERT_TRUE(awaitMessages(2));
    letTicksPass();
    // Added later, beside a file that an earlier pass wrote.
    sql("insert into outp (recpno, recpdate, ctmname) values (' QQ000001', '2024-05-17', '丁'); update outp set "
        "tradetime = '10:30'");
    // The late record must be met while the file of QQ000001 already exists, and before the clock
    // moves on to the allowances.
    letTicksPass();
    // The allowances' time.
    setClock("2024-05-17 10:00:30");
    ASSERT_TRUE(awaitMessages(3));
    letTicksPass();
    stop("autopturn.set");
    const QString errors = program.readAllStandardError();

    EXPECT_EQ(messages(), (QStringList{"C0401/C0401_v31_AB000009.xml", "C0401/C0401_v31_QQ000001.xml",
                                       "D0401/D0401_v31_LX000001.xml"}));
    EXPECT_EQ(buyerIn("C0401/C0401_v31_AB000009.xml"), "甲");
    EXPECT_EQ(buyerIn("C0401/C0401_v31_QQ000001.xml"), "丙");
    EXPECT_EQ(buyerIn("D0401/D0401_v31_LX000001.xml"), "戊");
    EXPECT_EQ(sql("select ctmname, transmark from outp; select ctmname, transmark from obrecp"),
              "ctmname,transmark\n甲,1\n乙,0\n丙,1\n丁,0\nctmname,transmark\n戊,1\n己,0\n");
    // Each refusal names its record as stored, in the user's terms.
    for (const QString line : {"發票號碼   AB000009：它存放的號碼 \\x20\\x20AB000009 無法完整放進檔名",
                               "發票號碼  QQ000001：它存放的號碼 \\x20QQ000001 無法完整放進檔名",
                               "折讓單號  LX000001：它存放的號碼 \\x20LX000001 無法完整放進檔名"})
        EXPECT_EQ(errors.count(line), 1) << line.toStdString() << '\n' << errors.toStdString();
    // Blanks are refused for a reason of their own, and not with the message about names that
    // differ only in case.
    EXPECT_FALSE(errors.contains("大小寫")) << errors.toStdString();
}

// One damaged memo must cost only its own row: the rows before and after it are still turned and
// the program keeps running.
TEST_F(MainProgram, AMemoThatClaimsTwoGigabytesStopsOnlyItsOwnRecord) {
    // AddressSanitizer reserves far more address space than the cap below allows, so a program
    // built with it could not start.
    if (underAddressSanitizer)
        GTEST_SKIP() << addressCapSkipped;
    sql("insert into outp (recpno, recpdate, taxmark, remark) values ('AB1', '2024-05-17', 2, 'first remark'), "
        "('AB2', '2024-05-17', 2, 'second remark'), ('AB3', '2024-05-17', 2, 'third remark'); update outp set "
        "tradetime = '10:30'");
    // AB2's memo says that it is 2 GB long, in a sparse file that seems to hold as much.
    QFile memos{folder.path("data/OUTP.FPT")};
    ASSERT_TRUE(memos.open(QIODevice::ReadWrite));
    // In the memo file a block's length stands in the four bytes just before its text, highest
    // byte first. The bytes written there, 7F FF FF FF, say 2147483647, one less than 2 GB.
    const qsizetype length = memos.readAll().indexOf("second remark") - 4;
    memos.seek(length);
    memos.write("\x7F\xFF\xFF\xFF");
    // The file is stretched to 2 GB and 64 KB, so the claimed length lies within its size and the
    // file's end does not give it away.
    memos.resize((qint64{1} << 31) + (1 << 16));
    memos.close();

    const QString cap = QString::number(qint64{3} << 29); // 1.5 GB of address space
    program.setWorkingDirectory(folder.path());
    // The limit is inherited by the commands that prlimit starts, so it holds for the program. At
    // 1.5 GB, a buffer for the whole claimed memo cannot be had.
    program.start("prlimit", QStringList{"--as=" + cap, "env"} +
                                 mainProgramUnderClock(display, folder.path("secrets.key"), folder.path("clock")));
    ASSERT_TRUE(awaitMessages(2));
    letTicksPass();
    const QString errors = program.readAllStandardError();
    EXPECT_EQ(program.state(), QProcess::Running) << errors.toStdString();
    EXPECT_EQ(messages(), (QStringList{"C0401/C0401_v31_AB1.xml", "C0401/C0401_v31_AB3.xml"}));
    // The message must lead the user to the row, the table, the field and the memo file.
    for (const QString named : {"AB2", "OUTP.DBF", "REMARK", "OUTP.FPT"})
        EXPECT_TRUE(errors.contains(named)) << errors.toStdString();
    stop("autopturn.set");
    EXPECT_EQ(sql("select recpno, transmark from outp"), "recpno,transmark\nAB1,1\nAB2,0\nAB3,1\n");
    EXPECT_TRUE(folder.read("xml/C0401/C0401_v31_AB3.xml").contains("<MainRemark>third remark</MainRemark>"));

    // Every other reader refuses the row as well, under the same cap.
    for (const QStringList& command : {QStringList{"sql", "select remark from outp where recpno = 'AB2'"},
                                       QStringList{"do", "recptranxml", "AB2", "C0401"}}) {
        const ProgramRun refused =
            runProgram("prlimit",
                       QStringList{"--as=" + cap, "env", "-u", "DISPLAY", "QN_KEY_FILE=" + folder.path("secrets.key"),
                                   QN_PROGRAMS "/launcher"} +
                           command,
                       folder.path());
        EXPECT_EQ(refused.status, 1) << refused.errors.toStdString();
        EXPECT_TRUE(refused.errors.contains("REMARK")) << refused.errors.toStdString();
    }
}

// Asks the writer directly, through the launcher, so the refusals are seen without the schedule,
// each in both languages.
TEST_F(MainProgram, TheWriterRefusesANumberThatItsFileNameWouldChange) {
    sql("insert into outp (recpno, ctmname) values ('QQ000001', '丙'), (' QQ000001', '丁'), ('qq000001', '戊'); update "
        "outp set tradetime = '10:30'");
    const QString file = "xml/C0401/C0401_v31_QQ000001.xml";
    // This file has to exist first, since the refusal of qq000001 rests on it. That row is already
    // in the table here and does not hinder the writing of QQ000001.
    const ProgramRun written = run("launcher", {"do", "recptranxml", "QQ000001", "C0401"});
    ASSERT_EQ(written.status, 0) << written.errors.toStdString();
    const QByteArray message = folder.read(file);
    ASSERT_TRUE(message.contains("<Name>丙</Name>"));

    const QString folderPath = folder.path("xml/C0401");
    const std::tuple<QChar, const char*, QString> cases[] = {
        {u' ', " QQ000001", "發票號碼  QQ000001：它存放的號碼 \\x20QQ000001 無法完整放進檔名"},
        {u'!', " QQ000001",
         "invoice number  QQ000001: its number as stored, \\x20QQ000001, does not stand whole in a "
         "file name"},
        {u' ', "qq000001",
         "發票號碼 qq000001：它的檔名 C0401_v31_qq000001.xml 與資料夾 " + folderPath +
             " 中還留著的 C0401_v31_QQ000001.xml 只差在大小寫"},
        {u'!', "qq000001",
         "invoice number qq000001: its file name C0401_v31_qq000001.xml is, but for case, that of "
         "C0401_v31_QQ000001.xml, which the folder " +
             folderPath + " still holds"},
    };
    for (const auto& [english, number, refusal] : cases) {
        setSwitch("_xsysmark0", 97, english);
        const ProgramRun refused = run("launcher", {"do", "recptranxml", number, "C0401"});
        EXPECT_EQ(refused.status, 1) << number;
        EXPECT_TRUE(refused.errors.contains(refusal) && refused.errors.contains("OUTP.DBF"))
            << refusal.toStdString() << '\n'
            << refused.errors.toStdString();
        // The earlier message must be left byte for byte as it was, since a refused number must
        // not write over it.
        EXPECT_TRUE(folder.read(file) == message) << number;
    }
    EXPECT_EQ(folder.files("xml").keys(), QStringList{"C0401/C0401_v31_QQ000001.xml"});
}

// The launcher prints the routine's answer: 1 when the message is written, and 0 with exit status
// 1 and the number on standard error when no such invoice exists.
TEST_F(MainProgram, LauncherAnswersForTheWriter) {
    sql("insert into outp (recpno, tamount) values ('AB1', 100); update outp set tradetime = '10:30'");
    // With 2 at this position the amount of 100 is written as 100.00.
    setSwitch("_xsysmark", 252, u'2');
    EXPECT_EQ(launch({"do", "recptranxml", "AB1", "C0401"}), "1\n");
    EXPECT_TRUE(folder.read("xml/C0401/C0401_v31_AB1.xml").contains("<TotalAmount>100.00<"));

    const ProgramRun refused = run("launcher", {"do", "recptranxml", "AB2", "C0401"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, "0\n");
    EXPECT_TRUE(refused.errors.contains("AB2"));
    // This routine prints nothing; its effect is the file autoprn.set in the company's folder.
    EXPECT_EQ(launch({"do", "terminate"}), "");
    EXPECT_TRUE(folder.exists("autoprn.set"));
}

} // namespace
} // namespace qn
