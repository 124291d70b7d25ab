/*
 * Sets several users of one folder against each other and checks that no row, update or lock goes
 * astray. Each User has its own tables, so two of them in one process exclude each other as two
 * programs would; the first test runs child processes as well, and Python scripts act as programs
 * that share none of our code. A test creates its table through we, takes locks or opens a
 * transaction, and then checks what the second party is refused and what the files hold
 * afterwards.
 */
#include "fixture.h"

#include "support/processes.h"

#include <filesystem>
#include <list>
#include <type_traits>

namespace qn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Sharing = TableTest;

// A workspace holds its paths, so it cannot be made over a temporary that would be gone before it.
static_assert(std::is_constructible_v<Workspace, const Paths&> && !std::is_constructible_v<Workspace, Paths> &&
              !std::is_constructible_v<Workspace, const Paths>);

TEST_F(Sharing, FourProcessesLoseNoRowAndNoUpdate) {
    constexpr int processes = 4;
    constexpr int rowsEach = 150;
    // This becomes row 1, the counter that all the children raise.
    we.create(headsDefinition(), {{{"no", "COUNTER"}}});
    std::list<Child> children;
    for (int process = 0; process < processes; ++process) {
        children.emplace_back([&] {
            User user{folder};
            user.tables.setPatience(120s);
            const auto heads = user.open("heads");
            const Field& amount = *must(heads->field("amount"));
            for (int i = 0; i < rowsEach; ++i) {
                // Gives each child numbers of its own without gaps: child 2 at i = 3 takes 3 * 4 +
                // 2 = 14, and together they cover 0 to 599.
                const QString number = invoiceNumber(i * processes + process);
                // The row goes in outside the transaction under a provisional key, so the
                // transaction below also has to move it within the index.
                const RowNumber row = must(heads->append({{"no", "new" + number.right(7)}, {"note", number}}));
                // All try for the same key too, and one of them gets it.
                ignore(heads->append({{"no", QString{"RACE%1"}.arg(i)}}));
                Transaction transaction{user.tables};
                // The amount is read from the record that claim returns, so row 1 is already held
                // when we add to it. With a plain read, two children could both see 41 and both
                // write 42.
                must(heads->update(1, {{"amount", must(heads->claim(1)).decimal(amount) + 1}}));
                must(heads->update(row, {{"no", number}, {"day", someDay.addDays(i)}}));
                must(transaction.commit());
            }
        });
    }
    for (Child& child : children)
        EXPECT_TRUE(child.succeeded());

    const auto heads = we.open("heads");
    must(heads->check());
    // An outside reader finds every row in each tag, in the order of its key and then of the row numbers.
    struct Entry {
        std::string no;
        std::string day;
        Decimal amount;
        RowNumber row;
    };
    std::vector<Entry> entries;
    must(heads->scan([&](const Record& record) {
        const auto raw = [&](const char* field) { return std::string{record.raw(*must(heads->field(field)))}; };
        entries.push_back({raw("no"), raw("day"), record.decimal(*must(heads->field("amount"))), record.number});
        return true;
    }));
    const auto inOrderOf = [&](auto Entry::*key) {
        // The row number breaks ties, and there are many: four invoice rows share each day. By
        // amount the rows at zero come in row order, and the counter in row 1 comes last.
        std::ranges::sort(
            entries, [&](const Entry& a, const Entry& b) { return std::tie(a.*key, a.row) < std::tie(b.*key, b.row); });
        std::vector<RowNumber> rows;
        std::ranges::transform(entries, std::back_inserter(rows), &Entry::row);
        return rows;
    };
    EXPECT_EQ(dumpedRows(folder.path("heads.cdx"), "byno", "char"), inOrderOf(&Entry::no));
    EXPECT_EQ(dumpedRows(folder.path("heads.cdx"), "byday", "num"), inOrderOf(&Entry::day));
    EXPECT_EQ(dumpedRows(folder.path("heads.cdx"), "byamount", "num"), inOrderOf(&Entry::amount));

    const QStringList rows = we.dump("heads", {"no", "amount", "note"});
    // One counter, 4 * 150 invoices and 150 RACE rows make 751; a RACE key accepted twice would
    // make more.
    EXPECT_EQ(rows.size(), 1 + (processes + 1) * rowsEach);
    EXPECT_EQ(rows.first(), QString{"COUNTER|%1|"}.arg(processes * rowsEach));
    for (int i = 0; i < processes * rowsEach; ++i)
        EXPECT_TRUE(rows.contains(invoiceNumber(i) + "|0|" + invoiceNumber(i))) << i;
}

TEST_F(Sharing, ExclusiveOpeningExcludes) {
    we.create(headsDefinition());
    User other{folder};
    {
        // The inner scope closes this opening, since even our own tables refuse an exclusive one
        // beside it.
        const auto shared = we.open("heads");
        EXPECT_TRUE(failed(other.tables.open("heads", Access::Exclusive), Error::Busy, "heads.dbf"));
        EXPECT_TRUE(failed(other.tables.create("heads", linesDefinition()), Error::Busy));
        EXPECT_TRUE(failed(we.tables.open("heads", Access::Exclusive), Error::Busy));
    }
    const auto exclusive = we.open("heads", Access::Exclusive);
    EXPECT_TRUE(failed(other.tables.open("heads"), Error::Busy));
}

TEST_F(Sharing, LocksLieWhereOtherProgramsLookForThem) {
    we.create(headsDefinition(), someHeads(3));
    we.create({"plain", must(Structure::parse({"n N(9)"}))}, {{}, {}, {}});
    // For each table: the header, row 2, row 3.
    const auto locked = [&] {
        // The probe runs in a process of its own and does not wait: 'L' means that someone else
        // holds the byte. The table with tags has its lock bytes counted down by row number, so
        // row 2 is at 0x7FFFFFFC. The one without has them counted up by file offset: its rows
        // start at 328 and take 10 bytes, a flag and nine digits, so row 2 is at 338.
        return runPython(R"(
import fcntl
def locked(name, byte):
    with open(name, 'r+b') as file:
        try: fcntl.lockf(file, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, byte); return '-'
        except OSError: return 'L'
print(''.join(locked('heads.dbf', 0x7FFFFFFE - n) for n in (0, 2, 3)),
      ''.join(locked('plain.dbf', 0x40000000 + offset) for offset in (0, 328 + 10, 328 + 20)), end='')
)",
                         folder.path());
    };
    const std::vector tables{we.open("heads"), we.open("plain")};
    for (const auto& table : tables)
        must(table->lockRow(2));
    {
        // It is never committed, so the row appended to each table is dropped at the closing
        // brace, along with the header lock that the append took.
        const Transaction transaction{we.tables};
        for (const auto& table : tables) {
            must(table->append());
            must(table->claim(2));
        }
        EXPECT_EQ(locked(), "LL- LL-");
    }
    EXPECT_EQ(locked(), "-L- -L-") << "the end of a transaction leaves the user's own locks";
    for (const auto& table : tables)
        must(table->lockTable());
    EXPECT_EQ(locked(), "LLL LLL");
    for (const auto& table : tables)
        table->unlock();
    EXPECT_EQ(locked(), "--- ---");
}

TEST_F(Sharing, AWaitForALockEnds) {
    we.create(headsDefinition(), someHeads(2));
    we.tables.setPatience(20ms);
    User other{folder};
    const auto ours = we.open("heads");
    const auto theirs = other.open("heads");
    must(theirs->lockRow(1));
    EXPECT_TRUE(failed(ours->update(1, {{"mark", 1}}), Error::Busy, "row 1"));
    EXPECT_TRUE(failed(ours->lockTable(), Error::Busy));
    // A lock on row 1 does not hinder row 2. Our own lock must be gone again after this update, or
    // the other user could not lock the whole table next.
    must(ours->update(2, {{"mark", 1}}));
    must(theirs->lockTable());
    EXPECT_TRUE(failed(ours->append(), Error::Busy));
    EXPECT_THAT(we.dump("heads", {"mark"}), ElementsAre("0", "1"));
}

TEST_F(Sharing, WeNeverWriteOverWhatWeDidNotSee) {
    we.create(headsDefinition(), someHeads(1));
    const auto heads = we.open("heads");
    Transaction transaction{we.tables};
    // The row waits in the transaction as row 2, the place that the script's row takes in the file
    // before we commit.
    must(heads->append({{"no", "OURS"}}));
    runPython("import dbf\nwith dbf.Table('heads') as table: table.append({'no': 'THEIRS'})", folder.path());
    EXPECT_TRUE(failed(transaction.commit(), Error::Conflict));
    EXPECT_THAT(we.dump("heads", {"no"}), ElementsAre("AB00000001", "THEIRS"));

    // A restore puts another file in the open one's place.
    folder.write("restored", folder.read("heads.dbf"));
    // The bytes are the same under the same name, so only the identity of the file can tell the
    // open table that it was replaced.
    std::filesystem::rename(folder.path("restored").toStdString(), folder.path("heads.dbf").toStdString());
    EXPECT_TRUE(failed(heads->update(1, {{"mark", 1}}), Error::Conflict, "replaced"));
    must(we.open("heads")->update(1, {{"mark", 1}}));
}

} // namespace
} // namespace qn
