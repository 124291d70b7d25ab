#include "apps/main_program.h"

#include <QDir>
#include <QRandomGenerator>

namespace qn {
namespace {

TEST_F(MainProgram, TurnsWhatOtherProgramsWriteUntilItIsStopped) {
    const auto addInvoice = [&](const QString& values) {
        sql("insert into outp (recpno, recpdate, outmark) values " + values);
    };
    QDir{folder.path("xml")}.rmdir("C0401");
    startScreen();
    start();

    addInvoice("('AB1', '2024-05-16', 0), ('AB2', '2024-05-17', 1), ('OLD', '2024-05-15', 0)");
    sql("insert into obrecp (tradeno, recpdate, recptype, outmark) values ('D1', '2024-05-17', 1, 0), "
        "('D2', '2024-05-17', 2, 1)");
    QString errors;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (errors += program.readAllStandardError()).contains("xml/C0401"); }, aLongWhile));
    letTicksPass();
    EXPECT_EQ(sql("select sum(transmark) as n from outp"), "n\n0\n");
    QDir{folder.path("xml")}.mkdir("C0401");
    ASSERT_TRUE(awaitMessages(1));
    EXPECT_EQ(messages(), QStringList{"C0401/C0401_v31_AB1.xml"});

    setClock("2024-05-17 10:00:59");
    ASSERT_TRUE(awaitMessages(4));

    clickPauseBox();
    letTicksPass();
    setClock("2024-05-18 09:30:00");
    addInvoice("('AB3', '2024-05-18', 0), ('AB4', '2024-05-16', 0), ('EARLY', '2024-05-19', 0)");
    letTicksPass();
    EXPECT_EQ(messages().size(), 4);
    clickPauseBox();
    ASSERT_TRUE(awaitMessages(6));

    clickPauseBox();
    stop("data/AUTOPTURN.SET");
    EXPECT_EQ(messages(), (QStringList{"C0401/C0401_v31_AB1.xml", "C0401/C0401_v31_AB3.xml", "C0401/C0401_v31_AB4.xml",
                                       "C0501/C0501_v31_AB2.xml", "D0401/D0401_v31_D1.xml", "D0501/D0501_v31_D2.xml"}));
    EXPECT_EQ(sql("select group_concat(transmark || btransmark, ' ') as marks from outp;"
                  "select group_concat(transmark || btransmark, ' ') as marks from obrecp"),
              "marks\n10 01 00 10 10 00\nmarks\n10 01\n");
    EXPECT_EQ((errors + program.readAllStandardError()).count("xml/C0401"), 1);
}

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
    for (const auto& [english, lines] : languages) {
        setSwitch("_xsysmark0", 97, english);
        start();
        QString errors;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (errors += QString::fromUtf8(program.readAllStandardError())).contains("24:00:00"); },
            aLongWhile))
            << errors.toStdString();
        letTicksPass();
        stop("autopturn.set");
        errors += QString::fromUtf8(program.readAllStandardError());
        for (const QString& line : lines)
            EXPECT_EQ(errors.count(line), 1) << errors.toStdString();
        EXPECT_FALSE(errors.contains("09:30:00"));
    }
}

TEST_F(MainProgram, KilledInALargePassLosesNothing) {
    constexpr int invoices = 4000;
    sql("insert into outp (recpno, recpdate) with recursive n(i) as (select 1 union all select i + 1 from n where i "
        "< " +
        QString::number(invoices) +
        ") select 'AB' || i, '2024-05-17' from n;"
        "insert into opitem (recpno, goodno) select recpno, 'G' || recpno from outp");
    const auto checkMarked = [&] {
        const QMap<QString, QByteArray> files = folder.files("xml/C0401");
        for (const auto& [name, content] : files.asKeyValueRange())
            EXPECT_TRUE(content.endsWith("</Invoice>") &&
                        content.contains(">G" + name.mid(10).chopped(4).toUtf8() + '<'))
                << name.toStdString();
        const QStringList marked = sql("select recpno from outp where transmark = 1").trimmed().split(u'\n').mid(1);
        for (const QString& number : marked)
            EXPECT_TRUE(files.contains("C0401_v31_" + number + ".xml")) << number.toStdString();
        return marked.size();
    };
    const auto fileCount = [&] { return QDir{folder.path("xml/C0401"), {}, QDir::Unsorted, QDir::Files}.count(); };

    for (int round = 0; round < 5 && fileCount() < invoices; ++round) {
        const auto before = fileCount();
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fileCount() > before; }, aLongWhile));
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 30));
        program.kill();
        program.waitForFinished();
        checkMarked();
    }
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sql("select min(transmark) as m from outp") == "m\n1\n"; }, aLongWhile));
    stop("autopturn.set");
    EXPECT_EQ(checkMarked(), invoices);
}

TEST_F(MainProgram, LauncherAnswersForTheWriter) {
    sql("insert into outp (recpno, tamount) values ('AB1', 100)");
    setSwitch("_xsysmark", 252, u'2');
    EXPECT_EQ(launch({"do", "recptranxml", "AB1", "C0401"}), "1\n");
    EXPECT_TRUE(folder.read("xml/C0401/C0401_v31_AB1.xml").contains("<TotalAmount>100.00<"));

    const ProgramRun refused = run("launcher", {"do", "recptranxml", "AB2", "C0401"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, "0\n");
    EXPECT_TRUE(refused.errors.contains("AB2"));
    EXPECT_EQ(launch({"do", "terminate"}), "");
    EXPECT_TRUE(folder.exists("autoprn.set"));
}

} // namespace
} // namespace qn
