/*
 * Turns stored records into message files and checks that a mark in the table stands for a
 * complete file on disk. The tests disturb a run with locks, edits by another user, folders in the
 * place of files, and injected disk faults, then compare the marks with the files. After a
 * disturbed run, turning the unmarked records again has to bring the same result as an undisturbed
 * one. Reading the error lines also uses them up, so a second reading shows what came since the
 * first.
 */
#include "einvoice/turn.h"

#include "einvoice/fixture.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QRegularExpression>

namespace qn {
namespace {

struct Turn : InvoiceTest {
    void turnInvoices(const QStringList& numbers) {
        turn(runtime, recordKinds[0], std::vector<Value>{numbers.begin(), numbers.end()}, log);
    }

    /// Each with one line of 1 at 1.
    QStringList addInvoices(int count) {
        QStringList numbers;
        // One transaction holds the whole set, up to 1200 invoices with their lines, and nothing
        // is kept unless the commit below succeeds.
        Transaction transaction{runtime.tables()};
        for (int i = 0; i < count; ++i) {
            numbers << QString::asprintf("AB%04d", i);
            addInvoice(numbers.back(), {{"tamount", 1}});
            add("opitem", {{"recpno", numbers.back()}, {"goodno", "T1"}, {"tradeqty", 1}, {"tax2price", 1}});
        }
        must(transaction.commit());
        return numbers;
    }

    // A second workspace on the same files stands for another user, whose locks and edits meet
    // those of the runtime.
    Workspace otherUser{runtime.paths()};
};

TEST_F(Turn, MarksEveryLiveRowWithTheKey) {
    for (const char* tradeno : {"D1", "D2", "D1", "D10"})
        addAllowance(tradeno);
    addAllowance("D1", {{"outmark", 1}});
    turn(runtime, recordKinds[2], std::vector<Value>{"D1", "D1", "D9"}, log);

    // The digits follow the stored rows D1, D2, D1, D10, D1. The voided D1 is marked with the
    // others of its number, and D10 is not taken for D1.
    EXPECT_EQ(column("select transmark + 2 * btransmark from obrecp").join(""), "10101");
    EXPECT_EQ(messages(), QStringList{"D0401 D1"});
    // D1 was asked for twice and is turned once. D9 has no row, so it gets its wait text and then
    // the one error line.
    EXPECT_EQ(prompts.waits,
              (QStringList{"折讓發票(D1        )轉檔D0401中....", "折讓發票(D9        )轉檔D0401中...."}));
    EXPECT_EQ(prompts.waitText, "");
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(Turn, ABadOrLockedRecordHoldsUpNoOther) {
    const QStringList numbers = addInvoices(5);
    execute("update outp set donamark = 12 where recpno = 'AB0001'");
    folder.write("xml/C0401/C0401_v31_AB0002.xml/in the way", "");
    const std::shared_ptr<Table> theirs = must(otherUser.open("outp"));
    // Rows count from 1, so row 4 is AB0003.
    must(theirs->lockRow(4));
    // Waiting for the lock as other writes do would outlast the test.
    runtime.tables().setPatience(std::chrono::hours{1});

    turnInvoices(numbers);
    EXPECT_EQ(markedInvoices(), (QStringList{"AB0000", "AB0004"}));
    const QStringList reported = errors();
    EXPECT_EQ(reported.size(), 3);
    for (const char* number : {"AB0001", "AB0002", "AB0003"})
        EXPECT_EQ(reported.filter(number).size(), 1) << number;

    theirs->unlock();
    turnInvoices({"AB0003"});
    EXPECT_EQ(markedInvoices(), (QStringList{"AB0000", "AB0003", "AB0004"}));
    // The turn may lower the patience while it works, but has to leave the caller's value behind.
    EXPECT_EQ(runtime.tables().patience(), std::chrono::hours{1});
}

TEST_F(Turn, ARowRenumberedMeanwhileStaysUnmarked) {
    const QStringList numbers = addInvoices(2);
    // Renames row 1, AB0000, while its wait text is up, after the turn was asked for that number.
    // The mark must go by the number the row has when it is written, or CD1 would be marked
    // without a message of its own.
    prompts.whileShown = [&](const QString&) { must(must(otherUser.open("outp"))->update(1, {{"recpno", "CD1"}})); };
    turnInvoices(numbers);
    EXPECT_EQ(markedInvoices(), QStringList{"AB0001"});
}

TEST_F(Turn, HeadAndLinesAreOfOneMoment) {
    const QStringList numbers = addInvoices(40);
    Child editor{[&] {
        for (int total = 2;; ++total) {
            Transaction transaction{otherUser};
            // Row 40 is AB0039 in outp and its one line in opitem. Both get the same total in one
            // transaction, so a message with two different amounts would have mixed two moments.
            must(must(otherUser.open("outp"))->update(40, {{"tamount", total}}));
            must(must(otherUser.open("opitem"))->update(40, {{"tax2price", total}}));
            ignore(transaction.commit());
            ::usleep(300);
        }
    }};
    QSet<QString> totals;
    const QRegularExpression amounts{"<UnitPrice>(\\d+)<.*<TotalAmount>(\\d+)<"};
    // Twenty different totals show that the edits really ran between and during the turns. mid(33)
    // keeps a turn short at seven invoices, with the edited one last.
    while (totals.size() < 20) {
        turnInvoices(numbers.mid(33));
        const QRegularExpressionMatch found = amounts.match(folder.read("xml/C0401/C0401_v31_AB0039.xml"));
        ASSERT_EQ(found.captured(1), found.captured(2));
        totals << found.captured(1);
    }
}

TEST_F(Turn, ACauseIsReportedOnceAMinute) {
    const QStringList numbers = addInvoices(3);
    // Moves the clock, then turns three invoices on a full disk. All three fail for one cause,
    // which gives one line and not three.
    const auto linesAfter = [&](int seconds) {
        clock.time = clock.time.addSecs(seconds);
        const Fault full{Fault::DiskFull, 1};
        turnInvoices(numbers);
        return errors();
    };
    EXPECT_EQ(linesAfter(0).join(u'\n'), folder.path("xml/C0401/C0401_v31_AB0000.xml") +
                                             ": cannot write: the disk is full; make room on it and try again");
    EXPECT_EQ(linesAfter(59).size(), 0);
    EXPECT_EQ(linesAfter(1).size(), 1);
    // A clock set back by an hour must not silence the cause until the old time is reached again.
    EXPECT_EQ(linesAfter(-3600).size(), 1);
}

struct TurnWithFault : Turn, testing::WithParamInterface<Fault::Kind> {};

TEST_P(TurnWithFault, NoMarkWithoutItsWholeFileAndTheNextRunFinishes) {
    const QStringList numbers = addInvoices(9);
    turnInvoices(numbers);
    const QMap<QString, QByteArray> whole = folder.files("xml");

    bool struck = true;
    // Lets the fault strike at operation 1, then 2, and so on, until a run ends before its fault
    // comes. That covers each step of the run without knowing how many there are.
    for (int operation = 1; struck; ++operation) {
        SCOPED_TRACE(operation);
        emptyMessageFolders();
        execute("update outp set transmark = 0");
        // The run is in a child because a power cut ends the process. A child that died and one
        // whose fault struck both count as not succeeded; _exit leaves without running the test
        // program's own cleanup.
        struck = !Child{[&] {
                      const Fault fault{GetParam(), operation};
                      turnInvoices(numbers);
                      ::_exit(fault.struck() ? 1 : 0);
                  }}.succeeded();

        const QMap<QString, QByteArray> files = folder.files("xml");
        // A half-written file differs from the reference, and a leftover under another name has no
        // reference at all, so both fail here.
        for (const QString& name : files.keys())
            ASSERT_EQ(files[name], whole.value(name, "no such message"));
        const QStringList marked = markedInvoices();
        for (const QString& number : marked)
            ASSERT_TRUE(messages().contains("C0401 " + number));

        const Fault none{Fault::Once, 0};
        turnInvoices(column("select recpno from outp where transmark = 0"));
        ASSERT_EQ(markedInvoices(), numbers);
        ASSERT_EQ(folder.files("xml"), whole);
    }
}

INSTANTIATE_TEST_SUITE_P(, TurnWithFault, testing::Values(Fault::Once, Fault::DiskFull, Fault::PowerCut));

TEST_F(Turn, OverlappingBatchesMarkOnlyWhatReachedTheDisk) {
    const QStringList numbers = addInvoices(1200);
    // Batches of 500 are composed, written and synced at once. Two files of later batches cannot be put in place.
    const QStringList blocked{"AB0700", "AB1100"};
    const auto inTheWay = [](const QString& number) { return "xml/C0401/C0401_v31_" + number + ".xml"; };
    for (const QString& number : blocked)
        folder.write(inTheWay(number) + "/in the way", "");
    turnInvoices(numbers);
    EXPECT_EQ(column("select recpno from outp where transmark = 0"), blocked);
    EXPECT_EQ(errors().size(), 1); // one cause, told once
    for (const QString& number : blocked)
        QDir{folder.path(inTheWay(number))}.removeRecursively();
    turnInvoices(blocked);
    ASSERT_EQ(markedInvoices(), numbers);
    const QMap<QString, QByteArray> whole = folder.files("xml");

    // The disk fills, or fails, early, midway and late.
    for (const auto& [kind, operation] : std::vector<std::pair<Fault::Kind, int>>{{Fault::DiskFull, 2000},
                                                                                  {Fault::DiskFull, 6000},
                                                                                  {Fault::DiskFull, 10000},
                                                                                  {Fault::ForGood, 2000},
                                                                                  {Fault::ForGood, 6000},
                                                                                  {Fault::ForGood, 10000}}) {
        SCOPED_TRACE(testing::Message{} << kind << " from " << operation);
        emptyMessageFolders();
        execute("update outp set transmark = 0");
        {
            // The inner block ends the fault before the files are compared and the rest is turned.
            const Fault fault{kind, operation};
            turnInvoices(numbers);
            ASSERT_TRUE(fault.struck());
        }
        const QMap<QString, QByteArray> files = folder.files("xml");
        for (const QString& name : files.keys())
            ASSERT_EQ(files[name], whole.value(name, "no such message"));
        const QStringList marked = markedInvoices();
        const QStringList written = messages();
        EXPECT_LT(marked.size(), numbers.size());
        for (const QString& number : marked)
            ASSERT_TRUE(written.contains("C0401 " + number));

        turnInvoices(column("select recpno from outp where transmark = 0"));
        ASSERT_EQ(markedInvoices(), numbers);
        ASSERT_EQ(folder.files("xml"), whole);
    }
}

TEST_F(Turn, NothingIsMarkedUntilTheFolderIsSynced) {
    const QStringList numbers = addInvoices(1);
    for (int operation = 1;; ++operation) {
        execute("update outp set transmark = 0");
        // The same cause is told once a minute, so without this step the sync error could be held
        // back and the loop would miss it.
        clock.time = clock.time.addSecs(60);
        {
            const Fault fault{Fault::Once, operation};
            turnInvoices(numbers);
            ASSERT_TRUE(fault.struck()) << "the folder was never synced";
        }
        // Stops at the operation that syncs the folder itself. The marks are then read just as
        // that failed run left them.
        if (errors().join("").startsWith(folder.path("xml/C0401: cannot sync")))
            break;
    }
    EXPECT_EQ(markedInvoices(), QStringList{});
}

} // namespace
} // namespace qn
