/*
 * Interrupts work on two tables in two folders at every file operation in turn and checks that the
 * tables end up either untouched or fully changed. A loop raises the operation number until the
 * fault no longer strikes, which means that the work ran to its end. Errors are raised within the
 * test process, while kills and power cuts strike a child process, after which opening a table has
 * to recover both. The last tests add other programs to this: one that writes before the recovery,
 * and one that reads throughout.
 */
#include "fixture.h"

#include "platform/table/data_folder.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QRegularExpression>

#include <thread>

namespace qn {
namespace {

using testing::AnyOf;
using Work = std::function<Result<>(User&)>;

/// Two tables in two folders, with enough rows that the work splits pages.
void createTables(const TestFolder& folder) {
    folder.write("sub/keep", "");
    User user{folder};
    user.create(headsDefinition(), someHeads(230));
    user.create(linesDefinition(), {{{"no", "OLD"}, {"pkno", 1}}}, "sub/lines");
    // Gives `packHeads` a deleted row to drop.
    must(user.open("heads")->setDeleted(9));
}

/// Both tables' rows, after a check that their tags agree with them.
QStringList checkedRows(User& user) {
    for (const char* name : {"heads", "sub/lines"})
        must(user.open(name)->check());
    return user.dump("heads") + user.dump("sub/lines");
}

// An early return through `TRY` leaves the transaction uncommitted, which undoes what was written
// so far. The changes cover a moved key, memo texts, a deletion and new rows in both folders.
Result<> saveInvoice(User& user) {
    const auto heads = TRY(user.tables.open("heads"));
    const auto lines = TRY(user.tables.open("sub/lines"));
    Transaction transaction{user.tables};
    TRY(heads->update(3, {{"no", "MOVED"}, {"name", "改"}, {"note", "新的備註"}}));
    TRY(heads->setDeleted(4));
    TRY(heads->append({{"no", "NEW"}, {"note", "另一個"}}));
    for (int pkno = 1; pkno <= 12; ++pkno)
        TRY(lines->append({{"no", "NEW"}, {"pkno", pkno}}));
    return transaction.commit();
}

// Opens no transaction of its own, so the single append has to be all or nothing by itself.
Result<> appendOneRow(User& user) {
    TRY(TRY(user.tables.open("heads"))->append({{"no", "NEW"}}));
    return {};
}

Result<> packHeads(User& user) {
    return pack(*TRY(user.tables.open("heads", Access::Exclusive)));
}

Result<> reindexHeads(User& user) {
    return reindex(*TRY(user.tables.open("heads", Access::Exclusive)));
}

// Both tables are installed by one call, so a fault may not leave one new and the other old.
Result<> replaceBoth(User& user) {
    std::vector<TableBuilder> builders;
    builders.push_back(TRY(TableBuilder::begin(user.tables, "heads", headsDefinition())));
    builders.push_back(TRY(TableBuilder::begin(user.tables, "sub/lines", linesDefinition())));
    for (TableBuilder& builder : builders)
        TRY(builder.append({{"no", "ONLY"}}));
    return TableBuilder::install(builders);
}

/// Answers whether the fault struck.
bool dieDuring(const Work& work, const TestFolder& folder, Fault::Kind kind, int operation) {
    // The fault ends the process it strikes, so the work runs in a child. A child that succeeds
    // got through the work before reaching the given operation.
    return !Child{[&] {
                User user{folder};
                const Fault fault{kind, operation};
                must(work(user));
            }}.succeeded();
}

struct Case {
    const char* name;
    Work work;
};

// Googletest finds this function by the argument's type, and `PrintToStringParamName` turns its
// output into the last part of the test's name. The names must therefore stay plain letters,
// digits or underscores.
void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

class AllOrNothing : public testing::TestWithParam<Case> {
protected:
    // Runs the work once without a fault, on a copy, to learn the rows before and after it;
    // `start` itself stays unchanged for further copies. For packing and reindexing `absent` and
    // `whole` are equal, because the dumps show live rows only: there the tests ask that no row is
    // lost and that the tags still agree.
    AllOrNothing() {
        createTables(start);
        const TestFolder folder;
        copyStart(folder);
        User user{folder};
        absent = checkedRows(user);
        must(GetParam().work(user));
        whole = checkedRows(user);
    }

    void copyStart(const TestFolder& folder) const {
        const auto files = start.files();
        for (const auto& [name, content] : files.asKeyValueRange())
            folder.write(name, content);
    }

    TestFolder start;
    QStringList absent;
    QStringList whole;
};

TEST_P(AllOrNothing, WhenAnyOperationFails) {
    for (const Fault::Kind kind : {Fault::Once, Fault::DiskFull, Fault::ForGood}) {
        bool struck = true;
        // If the work takes 40 operations, the fault set for the 41st does not strike. That run
        // must succeed, and it ends the loop.
        for (int operation = 1; struck; ++operation) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", operation " << operation);
            const TestFolder folder;
            copyStart(folder);
            User user{folder};
            Result<> result;
            {
                // The fault lives only in this block, so that the check below reads without it;
                // `struck` has to be fetched before it goes.
                const Fault fault{kind, operation};
                result = GetParam().work(user);
                struck = fault.struck();
            }
            // A failure names the table's own files, never the hidden ones that are written to replace them.
            static const QRegularExpression workFile{R"(/\.[^/]*\.(new|work)\b)"};
            if (!result) {
                ASSERT_FALSE(workFile.match(result.error().message).hasMatch()) << result.error().message.toStdString();
            }
            const QStringList rows = checkedRows(user);
            // After a failure the old rows must be back. Only `ForGood` may also leave the
            // finished work behind a reported failure, though still no mixture of the two.
            if (result || kind != Fault::ForGood)
                ASSERT_EQ(rows, result ? whole : absent);
            else
                ASSERT_THAT(rows, AnyOf(whole, absent));
        }
    }
}

TEST_P(AllOrNothing, WhenTheProcessDiesOrThePowerFails) {
    for (const Fault::Kind kind : {Fault::Kill, Fault::PowerCut}) {
        bool struck = true;
        for (int operation = 1; struck; ++operation) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", operation " << operation);
            const TestFolder folder;
            copyStart(folder);
            struck = dieDuring(GetParam().work, folder, kind, operation);
            // Either folder must lead to the recovery of both.
            User user{folder};
            // Opens the lines first and the heads after them. The second dump of the lines must
            // equal this one, which shows that the first opening had already recovered them.
            const QStringList lines = user.dump("sub/lines");
            const QStringList rows = checkedRows(user);
            // Without a strike both alternatives are `whole`, so a finished work may not be
            // undone.
            ASSERT_THAT(rows, AnyOf(whole, struck ? absent : whole));
            ASSERT_EQ(lines, user.dump("sub/lines"));
            // Ends the loop if the child keeps failing for some reason other than the fault.
            ASSERT_LT(operation, 1000);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AllOrNothing,
                         testing::Values(Case{"Transaction", saveInvoice}, Case{"OneRow", appendOneRow},
                                         Case{"Pack", packHeads}, Case{"Reindex", reindexHeads},
                                         Case{"Replacement", replaceBoth}),
                         testing::PrintToStringParamName());

/// The operations of `saveInvoice` at which a kill leaves its journal behind.
void forEachCrashOfACommit(const std::function<void(const TestFolder&)>& afterwards) {
    int crashes = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(testing::Message() << "operation " << operation);
        const TestFolder folder;
        createTables(folder);
        if (!dieDuring(saveInvoice, folder, Fault::Kill, operation))
            break;
        // A crash that leaves the journal empty or absent has nothing to recover and is passed
        // over.
        if (!folder.read(journalFileName).isEmpty()) {
            ++crashes;
            afterwards(folder);
        }
    }
    // Guards against a loop that quietly tries next to nothing.
    EXPECT_GT(crashes, 10);
}

TEST(Recovery, KeepsWhatAnotherProgramWroteMeanwhile) {
    forEachCrashOfACommit([](const TestFolder& folder) {
        runPython(R"(
import dbf
with dbf.Table('heads') as table:
    table.append({'no': 'THEIRS', 'note': '他們的'})
    dbf.write(table[2], mark=7)
    dbf.write(table[4], name='theirs')
)",
                  folder.path());
        // Opening the table recovers it. Our half-written invoice must go, while the other
        // program's changes to the same table stay.
        User user{folder};
        EXPECT_EQ(rowsWith(*user.open("heads"), "no", "THEIRS").size(), 1U);
        checkedRows(user);
        // Python counts from 0, so its `table[2]` and `table[4]` are rows 3 and 5. Row 3 has its
        // old number back but keeps their mark 7, and row 4 is live again.
        const QStringList heads = user.dump("heads", {"no", "name", "mark", "note"});
        EXPECT_THAT(heads.mid(2, 3),
                    testing::ElementsAre("AB00000003||7|", "AB00000004||0|", "AB00000005|theirs|0|備註"));
        EXPECT_THAT(heads.last(2), testing::ElementsAre("AB00000230||0|備註", "THEIRS||0|他們的"));
        EXPECT_EQ(user.dump("sub/lines").size(), 1);
    });
}

TEST(Recovery, CanItselfBeCutOffAgainAndAgain) {
    forEachCrashOfACommit([](const TestFolder& folder) {
        const auto open = [](User& user) { return Result<>{user.tables.open("heads") ? Result<>{} : fail(Error{})}; };
        // Cuts the recovery off at operations 1, 4, 7 and so on, in the same folder, so that each
        // attempt starts from what the last one left. It ends when an opening gets through.
        for (int operation = 1; dieDuring(open, folder, Fault::PowerCut, operation);)
            operation += 3;
        User user{folder};
        EXPECT_THAT(rowsWith(*user.open("heads"), "no", invoiceNumber(3)), testing::ElementsAre(3));
        EXPECT_THAT(rowsWith(*user.open("sub/lines"), "no", "NEW"), testing::IsEmpty());
        // 229 live heads, as row 9 is deleted, and the one old line.
        EXPECT_EQ(checkedRows(user).size(), 230);
    });
}

TEST(Recovery, AProgramThatWasRunningAllAlongNeverSeesHalfAnInvoice) {
    const TestFolder folder;
    createTables(folder);
    // Opened before the first writer starts and kept open, so it has to cope with unfinished
    // commits without being opened anew.
    User reader{folder};
    const auto heads = reader.open("heads");
    const auto lines = reader.open("sub/lines");
    for (int round = 0; round < 25; ++round) {
        const RowNumber before = must(heads->rowCount());
        Child writer{[&] {
            User user{folder};
            // Starts each round at its own 100,000, so that numbers from earlier rounds do not
            // collide in the unique tag.
            for (int serial = round * 100'000;; ++serial) {
                Transaction transaction{user.tables};
                must(user.open("heads")->append({{"no", QString::number(serial)}}));
                for (int pkno = 1; pkno <= 3; ++pkno)
                    must(user.open("sub/lines")->append({{"no", QString::number(serial)}, {"pkno", pkno}}));
                must(transaction.commit());
            }
        }};
        // Waits for the round's first new head, for about a minute at most.
        for (int tries = 0; must(heads->rowCount()) == before && tries < 60'000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        // From 0 to 3,288 microseconds, so that the kill lands at a different point of the
        // writer's loop in each round.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 137});
        writer.kill();
        // Each invoice has one head and three lines. After two of them there are 232 heads and 7
        // lines, and 7 - 1 is 3 * (232 - 230).
        EXPECT_EQ(must(lines->rowCount()) - 1, 3 * (must(heads->rowCount()) - 230));
        must(heads->check());
        must(lines->check());
    }
    EXPECT_GT(must(heads->rowCount()), 230);
}

} // namespace
} // namespace qn
