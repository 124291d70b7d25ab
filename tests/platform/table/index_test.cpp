/*
 * Checks the index file beside a table: that its tags order and find the right rows after our own
 * writes, after writes by a program that ignores the index, and after damage to its bytes. Results
 * are compared with a model in memory, with a separate program that reads the file, or with the
 * table's own `check()`. Several tests edit the file directly, relying on its layout of 512-byte
 * pages, to reach states that ordinary writes do not produce. Where the index cannot be trusted,
 * look-ups must still give the right rows.
 */
#include "fixture.h"

#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "support/processes.h"

#include <QProcess>

#include <numeric>
#include <random>

namespace qn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Indexes = TableTest;

// Finds a tag's header by its key expression, which is stored 512 bytes into it. The search starts
// behind the first 1024 bytes, which are the file's own header, and the closing zero keeps "no"
// from matching the start of a longer expression. The expression must be in the file, since a
// failed search is not caught.
std::size_t tagHeader(const QByteArray& file, const QByteArray& expression) {
    return file.indexOf(expression + '\0', 1024) - 512;
}

// Follows the first child from the root down to a leaf, which has bit 2 set in its first byte.
// Entries of an inner page begin at byte 12, each with the key, a row number of four bytes and the
// child's position. A root that is itself a leaf gives 1.
int depthOf(const QByteArray& file, const QByteArray& expression) {
    const std::string bytes = file.toStdString();
    const std::size_t keyWidth = littleEndian(bytes, tagHeader(file, expression) + 12, 2);
    int depth = 1;
    for (std::size_t page = littleEndian(bytes, tagHeader(file, expression), 4); (bytes[page] & 2) == 0; ++depth)
        page = bigEndian(bytes, page + 12 + keyWidth + 4, 4);
    return depth;
}

TEST_F(Indexes, FollowAModelThroughRandomWrites) {
    const TableDefinition definition{"t",
                                     must(Structure::parse({"name C(30)", "pkno I", "amount N(8,2)", "day D"})),
                                     {{"name", "Name+str(PKNO,5)", liveRowsOnly, true},
                                      {"amount", "amount"},
                                      {"day", "day", liveRowsOnly},
                                      {"pkno", "pkno"}}};
    const auto table = must(we.tables.create("t", definition, Access::Scratch));
    // The fixed seed repeats the same writes in each run, so a failure can be reproduced.
    std::mt19937 random{7};
    const auto between = [&](int low, int high) { return std::uniform_int_distribution{low, high}(random); };
    const auto randomValues = [&]() -> std::vector<Value> {
        QString name;
        // Few letters make equal and nearly equal names likely. They include a blank, characters
        // of more than one byte and "~", which sorts above the other ASCII characters here.
        for (int i = between(0, 14); i > 0; --i)
            name += QString{"AB 茶許~"}[between(0, 5)];
        // The factor is 0 for each length divisible by 3, so many rows share `pkno` 0 and the
        // unique key is often taken.
        return {trimRight(name), between(0, 40) * (name.size() % 3), Decimal{between(-5000, 5000)}.shifted(-2),
                between(0, 20) == 0 ? QDate{} : someDay.addDays(between(-99, 99))};
    };
    struct ModelRow {
        std::vector<Value> values;
        bool deleted = false;
    };
    std::vector<ModelRow> model;
    // Applies one write to the table and, if it succeeds, to the model. An index equal to the
    // model's size appends. Where the deletion state differs, only that is written, so the values
    // must then be the old ones. `row` must not refer into the model, because `emplace_back` can
    // move its elements.
    const auto write = [&](std::size_t index, const ModelRow& row) {
        const Changes changes{
            {"name", row.values[0]}, {"pkno", row.values[1]}, {"amount", row.values[2]}, {"day", row.values[3]}};
        // Predicts a refusal: another live row has the same name and `pkno`. A deleted row neither
        // causes one nor suffers one.
        const bool taken = !row.deleted && std::ranges::any_of(model, [&](const ModelRow& other) {
            return &other != model.data() + index && !other.deleted && other.values[1] == row.values[1] &&
                   other.values[0].text() == row.values[0].text();
        });
        bool written = false;
        if (index == model.size())
            written = table->append(changes).has_value();
        else if (row.deleted != model[index].deleted)
            written = table->setDeleted(index + 1, row.deleted).has_value();
        else
            written = table->update(index + 1, changes).has_value();
        ASSERT_EQ(written, !taken);
        if (written)
            (index == model.size() ? model.emplace_back() : model[index]) = row;
    };
    // Sorts the model by each tag's key, with equal keys in row order, and expects the same
    // sequence from the file.
    const auto compare = [&] {
        must(table->check());
        const struct {
            const char* tag;
            std::vector<int> key;
            bool filtered;
            const char* type;
        } tags[] = {{"name", {0, 1}, true, "char"},
                    {"amount", {2}, false, "num"},
                    {"day", {3}, true, "num"},
                    {"pkno", {1}, false, "num"}};
        for (const auto& [tag, key, filtered, type] : tags) {
            std::vector<std::pair<std::vector<Value>, RowNumber>> entries;
            for (std::size_t i = 0; i < model.size(); ++i) {
                auto& [values, row] = entries.emplace_back(std::vector<Value>{}, i + 1);
                std::ranges::transform(key, std::back_inserter(values),
                                       [&](int field) { return model[i].values[field]; });
            }
            std::ranges::sort(entries);
            std::vector<RowNumber> all;
            std::vector<RowNumber> live;
            for (const auto& [values, row] : entries) {
                all.push_back(row);
                if (!model[row - 1].deleted)
                    live.push_back(row);
            }
            // A filtered tag lists live rows only, while the others must list the deleted ones
            // too.
            EXPECT_EQ(dumpedRows(folder.path("t.cdx"), tag, type), filtered ? live : all) << tag;
            // Reads the tag from its end and puts each row in front, which gives the forward order
            // again. A look-up leaves out deleted rows in any tag.
            std::vector<RowNumber> backwards;
            for (const Record& record : must(table->find(must(table->tag(tag)), {}, Direction::Backward)))
                backwards.insert(backwards.begin(), record.number);
            EXPECT_EQ(backwards, live) << tag;
        }
    };

    for (int batch = 0; batch < 600; ++batch) {
        Transaction transaction{we.tables};
        for (int i = between(1, 40); i > 0; --i) {
            // Half of the writes append a row. Of the others, one in three deletes or restores a
            // row, and the rest change its values but keep its deletion state.
            const std::size_t index = model.empty() || between(0, 1) ? model.size() : between(0, model.size() - 1);
            if (index < model.size() && between(0, 2) == 0)
                write(index, {model[index].values, !model[index].deleted});
            else
                write(index, {randomValues(), index < model.size() && model[index].deleted});
        }
        must(transaction.commit());
    }
    // Makes sure that the writes have split inner pages as well as leaves, without which the
    // comparison would prove less.
    EXPECT_GE(depthOf(folder.read("t.cdx"), "Name+str(PKNO,5)"), 3);
    compare();

    // The filtered tags shrink to nothing, and grow again.
    for (std::size_t step = 0; step < model.size(); ++step) {
        // 7919 is prime, so the steps reach each row exactly once unless the row count is a
        // multiple of it. With 6,000 rows they go 0, 1919, 3838, 5757, 1676 and so on, which
        // empties pages all over the tree.
        const std::size_t index = step * 7919 % model.size();
        write(index, {model[index].values, true});
        // 49 rows are still to be visited here, so the comparison sees a tree that is nearly
        // empty.
        if (step == model.size() - 50)
            compare();
    }
    // The tree must fall back to a single leaf, not remain a tall one of empty pages.
    EXPECT_EQ(depthOf(folder.read("t.cdx"), "Name+str(PKNO,5)"), 1);
    for (int i = 0; i < 300; ++i)
        write(model.size(), {randomValues()});
    compare();
    must(reindex(*table));
    compare();
}

TEST_F(Indexes, RangesAndWholeKeys) {
    we.create(linesDefinition(), {{{"no", "A10"}, {"pkno", -1}},
                                  {{"no", "A1"}, {"pkno", 2}},
                                  {{"no", "A1"}, {"pkno", 1}},
                                  {{"no", "A123456789"}, {"pkno", 2}}});
    const auto lines = we.open("lines");
    // Blanks at the end do not count. The rows come in row order, although row 3 has the lower key
    // in `bykey`.
    EXPECT_THAT(rowsWith(*lines, "no", "A1  "), ElementsAre(2, 3));
    // "A" is merely the beginning of a key. "A1234567890" is one character too long for the field
    // and must not be cut down to the number of row 4.
    for (const Value& absent : {Value{"A"}, Value{""}, Value{"A1234567890"}, Value{"发"}, Value{}})
        EXPECT_THAT(rowsWith(*lines, "no", absent), IsEmpty());
    // 1.5 must not be rounded to a whole number that the field does hold.
    EXPECT_THAT(rowsWith(*lines, "pkno", 1.5_d), IsEmpty());
    // Takes in -1 and 1. The next range reaches far beyond a 32-bit integer, which must not
    // overflow but take in the rows with 2, 1 and 2.
    EXPECT_EQ(must(lines->select(*must(lines->field("pkno")), -1.5_d, 1.5_d)).size(), 2U);
    EXPECT_EQ(must(lines->select(*must(lines->field("pkno")), 0, 1e20_d)).size(), 3U);
}

// Appends rows to the table without entering them in its tags. The argument becomes a Python
// tuple, so a single number needs a comma after it.
const QString appendWithoutIndex = R"(
import dbf
with dbf.Table('heads') as table:
    for no in (%1): table.append({'no': no})
)";

TEST_F(Indexes, RowsThatAnotherProgramLeftOutAreFound) {
    we.create(headsDefinition(), someHeads(300));
    const auto heads = we.open("heads");
    EXPECT_THAT(rowsWith(*heads, "no", "N1"), IsEmpty());
    runPython(appendWithoutIndex.arg("'N1', ''"), folder.path());
    // The row is in the table but not yet in a tag. The look-up must notice that, and so must the
    // uniqueness check below.
    EXPECT_THAT(rowsWith(*heads, "no", "N1"), ElementsAre(301));
    EXPECT_TRUE(failed(heads->append({{"no", "N1"}}), Error::Duplicate));
    must(heads->check());

    // It fills in its blank row only after we have indexed it.
    runPython("import dbf\nwith dbf.Table('heads') as table: dbf.write(table[-1], no='N2')", folder.path());
    // Row 302 was indexed under a blank number, so its entry was present but out of date.
    EXPECT_THAT(rowsWith(*heads, "no", "N2"), ElementsAre(302));
    must(heads->check());
}

// The writer appends a blank row, waits up to a millisecond and then fills it in, so that we often
// index a row before it has its number.
TEST_F(Indexes, KeepUpWithSuchAProgramWhileItWrites) {
    constexpr int rows = 400;
    we.create(headsDefinition());
    const auto heads = we.open("heads");
    QProcess writer;
    writer.setWorkingDirectory(folder.path());
    writer.start("/usr/bin/python3", {"-c", QString{R"(
import dbf, random, time
with dbf.Table('heads') as table:
    for no in range(1, %1 + 1):
        table.append()
        table._meta.dfd.flush()
        time.sleep(random.random() / 1000)
        dbf.write(table[-1], no=str(no))
        table._meta.dfd.flush()
)"}
                                                .arg(rows)});
    ASSERT_TRUE(writer.waitForStarted());
    // Row n is whole once row n + 1 is there.
    RowNumber seen = 0;
    // `std::exchange` tests the previous value, so the body runs once more after the writer has
    // ended and sees its last rows.
    for (bool ended = false;
         !std::exchange(ended, writer.waitForFinished(0) || writer.state() == QProcess::NotRunning);) {
        // Makes our side look at the newest row, which may still be blank; what comes of it does
        // not matter here.
        ignore(heads->select(*must(heads->field("no")), "any"));
        for (const RowNumber whole = heads->rowCount().value_or(0) - 1; seen < whole; ++seen) {
            const auto found = heads->select(*must(heads->field("no")), QString::number(seen + 1));
            // A read may fail while the other program writes, but a successful one must find the
            // row exactly once.
            ASSERT_TRUE(!found || found->size() == 1) << "row " << seen + 1;
        }
    }
    EXPECT_THAT(rowsWith(*heads, "no", QString::number(rows)), ElementsAre(rows));
    must(heads->check());
}

TEST_F(Indexes, AGapBeforeTheLastRowIsNoticed) {
    // Row 2 is not in the tags but row 3 is, as when a program that keeps them up has followed one that does not.
    we.create(headsDefinition(), {{{"no", "A1"}}});
    const QByteArray firstHeader = folder.read("heads.cdx").left(1024);
    const auto heads = we.open("heads");
    // A deleted row is not entered in `byno`, which holds live rows only. Row 3 is entered after
    // it, which makes the gap.
    must(heads->setDeleted(must(heads->append({{"no", "A2"}}))));
    must(heads->append({{"no", "A3"}}));
    // Clears the deletion mark directly in the table, so row 2 becomes live without the tag
    // learning of it.
    folder.write("heads.dbf", folder.read("heads.dbf").replace("*A2", " A2"));
    // Puts back the file header from when the table had one row, so that it cannot reveal our
    // later writes.
    folder.write("heads.cdx", folder.read("heads.cdx").replace(0, 1024, firstHeader));
    EXPECT_THAT(rowsWith(*heads, "no", "A2"), ElementsAre(2));
}

TEST_F(Indexes, WhileTheyCannotBeMendedLookUpsScan) {
    we.create(headsDefinition(), someHeads(3));
    runPython(appendWithoutIndex.arg("'AA',"), folder.path());
    User other{folder};
    const auto theirs = other.open("heads");
    // Mending the index needs row 4, which this lock keeps from us.
    must(theirs->lockRow(4));
    const QByteArray index = folder.read("heads.cdx");

    Cursor heads = must(we.tables.cursor("heads"));
    must(heads.setOrder("byno"));
    // The order must be right and complete even so: "AA" with amount 0 comes first, although it is
    // not in the tag.
    EXPECT_THAT(User::dump(heads, {"amount"}), ElementsAre("0", "1", "2", "3"));
    // No tag depends on `mark`, so this change can be written. The amount has a tag and must wait
    // for the lock to go.
    must(heads.set("mark", 1));
    EXPECT_TRUE(failed(heads.set("amount", 9), Error::Busy));
    EXPECT_EQ(folder.read("heads.cdx"), index);
    theirs->unlock();
    must(heads.set("amount", 9));
    must(theirs->check());
}

TEST_F(Indexes, AMissingFileIsMadeAgainFromTheDeclaredTags) {
    we.create(headsDefinition(), someHeads(3));
    const auto heads = we.open("heads");
    ASSERT_TRUE(QFile::remove(folder.path("heads.cdx")));
    // Without the index file the rows are scanned. The tag itself cannot be had, and the error
    // names the file.
    EXPECT_THAT(rowsWith(*heads, "no", invoiceNumber(2)), ElementsAre(2));
    EXPECT_TRUE(failed(heads->tag("byno"), Error::Missing, "heads.cdx"));

    User informed{folder};
    // A user who knows the declared tags can build the file again, and does so before checking
    // that the number is unique.
    informed.tables.declare({headsDefinition()}, {});
    EXPECT_TRUE(failed(informed.open("heads")->append({{"no", invoiceNumber(2)}}), Error::Duplicate));
    must(heads->append({{"no", "N1"}}));
    // Row 4 was appended by the user without the declaration and still has to be in the new tag.
    EXPECT_THAT(dumpedRows(folder.path("heads.cdx"), "byno", "char"), ElementsAre(1, 2, 3, 4));
}

TEST_F(Indexes, NoGarbledByteHidesARowOrGivesAWrongOne) {
    constexpr int rows = 150;
    TableDefinition definition = headsDefinition();
    // Leaves `byno` as the only tag, so the damage falls on the index that the look-ups use.
    definition.tags.resize(1);
    std::vector<Changes> heads = someHeads(rows);
    // Scatters the numbers so that key order differs from row order. They stay distinct, because
    // 7919 and 1000 have no common factor, and the largest possible, 999 * 1234567, fits in an
    // `int`.
    for (int i = 0; i < rows; ++i)
        heads[i][0].value = QString::number((i + 1) * 7919 % 1000 * 1234567);
    we.create(definition, heads);
    we.tables.declare({definition}, {});
    const QByteArray sound = folder.read("heads.cdx");
    ASSERT_EQ(depthOf(sound, "no"), 2);

    for (qsizetype at = 0; at < sound.size(); ++at) {
        // Passes over zero bytes except in the first 32 of each 512, where the headers are, to
        // save time.
        if (sound[at] == 0 && at % 512 >= 32)
            continue;
        QByteArray garbled = sound;
        // The shift binds tighter than the exclusive or, so exactly one bit is flipped. At byte 9
        // it is bit 2, since 9 % 7 is 2.
        garbled[at] = static_cast<char>(sound[at] ^ 1 << at % 7);
        folder.write("heads.cdx", garbled);
        const auto table = we.open("heads");
        const Table::Hold hold = must(table->hold());
        for (int i = 0; i < rows; ++i) {
            // The first row looked up moves on with the byte, so it is not always the same look-up
            // that meets the damage first.
            const int row = (i + at) % rows;
            ASSERT_THAT(rowsWith(*table, "no", heads[row][0].value), ElementsAre(row + 1)) << "byte " << at;
        }
    }
}

TEST_F(Indexes, ALoopAmongNeighbouringPagesIsMendedByTheReadThatPassesIt) {
    constexpr int rows = 600;
    we.create(headsDefinition(), someHeads(rows));
    std::string index = folder.read("heads.cdx").toStdString();
    std::vector<std::size_t> leaves;
    const std::size_t root = littleEndian(index, tagHeader(folder.read("heads.cdx"), "no"), 4);
    ASSERT_EQ(index[root] & 2, 0);
    // An entry of the root takes 18 bytes: the key of 10, the row number of 4 and the child's
    // position of 4, which therefore begins at byte 14. The number of entries is at byte 2 of the
    // page.
    for (std::size_t i = 0, width = 10 + 8; i < littleEndian(index, root + 2, 2); ++i)
        leaves.push_back(bigEndian(index, root + 12 + i * width + 14, 4));
    ASSERT_GE(leaves.size(), 4U);
    // The third leaf leads back to the second, which leads on to the third again.
    putLittleEndian(index, leaves[2] + 8, 4, leaves[1]);
    folder.write("heads.cdx", QByteArray::fromStdString(index));
    // The pages that another program passes, going from the first leaf to the right; a loop stops at twice as many.
    const auto chain = [&] {
        const std::string bytes = folder.read("heads.cdx").toStdString();
        std::size_t page = littleEndian(bytes, tagHeader(folder.read("heads.cdx"), "no"), 4);
        while ((bytes[page] & 2) == 0)
            page = bigEndian(bytes, page + 12 + 10 + 4, 4);
        std::size_t pages = 0;
        // Goes on through the right neighbour at byte 8 of each leaf, until the value that marks
        // the last one.
        for (; page != 0xFFFFFFFF && pages < 2 * leaves.size(); page = littleEndian(bytes, page + 8, 4))
            ++pages;
        return pages;
    };
    // Confirms that the damage does make a reader go round.
    ASSERT_EQ(chain(), 2 * leaves.size());

    Cursor heads = must(we.tables.cursor("heads"));
    must(heads.setOrder("byno"));
    // Following the loop would repeat rows or never end, yet each of the 600 must come once. The
    // read must also have repaired the link, as the chain shows afterwards.
    EXPECT_EQ(User::dump(heads, {"no"}).size(), rows);
    std::vector<RowNumber> all(rows);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(chain(), leaves.size());
    EXPECT_EQ(dumpedRows(folder.path("heads.cdx"), "byno", "char"), all);
    must(we.open("heads")->check());
}

TEST_F(Indexes, ATagThatWeCannotEvaluateIsLeftAlone) {
    TableDefinition definition = headsDefinition();
    definition.tags.push_back({"strange", "name + name"});
    we.create(definition, someHeads(3));
    // Both expressions are 11 characters long, so nothing else in the file moves.
    folder.write("heads.cdx", folder.read("heads.cdx").replace("name + name", "LTRIM(name)"));
    // Takes three pages from the tag's header on, to show that neither writes nor reindexing alter
    // them.
    const auto strangeBytes = [&] {
        return folder.read("heads.cdx").mid(tagHeader(folder.read("heads.cdx"), "LTRIM(name)"), 1536);
    };
    const QByteArray before = strangeBytes();

    const auto heads = we.open("heads", Access::Exclusive);
    // The tag's key depends on `name`, and we cannot compute the new one. A new row would need a
    // key as well.
    EXPECT_TRUE(failed(heads->update(1, {{"name", "x"}}), Error::Invalid, "strange"));
    EXPECT_TRUE(failed(heads->append(), Error::Invalid, "strange"));
    EXPECT_TRUE(failed(pack(*heads), Error::Invalid, "strange"));
    // The expression does not name `no`, so this change leaves the tag right. Deleting does too,
    // as the tag holds deleted rows.
    must(heads->update(1, {{"no", "ZZ"}}));
    must(heads->setDeleted(2));
    // The other tags are built anew, but the table stays unwritable: that is no success.
    EXPECT_TRUE(failed(reindex(*heads), Error::Invalid, "strange"));
    // Row 1 is now "ZZ" and comes after row 3, and row 2 is deleted.
    EXPECT_THAT(dumpedRows(folder.path("heads.cdx"), "byno", "char"), ElementsAre(3, 1));
    EXPECT_EQ(strangeBytes(), before);
}

TEST_F(Indexes, ReindexingADeclaredTableBuildsItsTagsAsDeclaredAndFailsWhileOneStaysUnwritable) {
    TableDefinition definition = headsDefinition();
    definition.tags.push_back({"strange", "name + name"});
    we.create(definition, someHeads(3));
    // The declared tag on the number garbled, and another program's tag that we cannot evaluate.
    folder.write("heads.cdx", folder.read("heads.cdx").replace("no\0", "nX\0").replace("name + name", "LTRIM(name)"));
    User informed{folder};
    // The declaration does not include `strange`, yet the tag in the file still makes reindexing
    // fail and appending impossible.
    informed.tables.declare({headsDefinition()}, {});
    const auto heads = informed.open("heads", Access::Exclusive);
    EXPECT_TRUE(failed(reindex(*heads), Error::Invalid, "strange"));
    EXPECT_THAT(dumpedRows(folder.path("heads.cdx"), "byno", "char"), ElementsAre(1, 2, 3));
    EXPECT_TRUE(failed(heads->append({{"no", "X"}}), Error::Invalid, "strange"));
}

TEST_F(Indexes, ReindexingCarriesATagThatWeCannotEvaluateAndKeepsTheFileCompact) {
    // Another engine's tag of the same key width as one that we can build.
    TableDefinition definition = headsDefinition();
    definition.tags.push_back({"noamt", "no+str(amount,14,0)"});
    we.create(definition, someHeads(3000));
    // Again the same length, 19 characters, so the file keeps its layout. Only the expression
    // becomes one that we cannot evaluate.
    folder.write("heads.cdx", folder.read("heads.cdx").replace("no+str(amount,14,0)", "NO+PADL(AMOUNT, 14)"));
    const QString file = folder.path("heads.cdx");
    const std::vector<RowNumber> carried = dumpedRows(file, "noamt", "char");
    const std::int64_t built = QFileInfo{file}.size();
    ASSERT_EQ(carried.size(), 3000U);

    std::vector<RowNumber> byNumber(3000);
    std::iota(byNumber.begin(), byNumber.end(), 1);
    std::vector<std::int64_t> sizes;
    for (int run = 0; run < 4; ++run) {
        // From the second run on a row is deleted, which `byno` must drop. The carried tag and
        // `byamount` keep all 3,000.
        if (run == 1)
            must(we.open("heads", Access::Exclusive)->setDeleted(5));
        EXPECT_TRUE(failed(reindex(*we.open("heads", Access::Exclusive)), Error::Invalid, "noamt"));
        sizes.push_back(QFileInfo{file}.size());
        EXPECT_EQ(dumpedRows(file, "noamt", "char"), carried);
        // The amounts equal the row numbers, so this tag must list the rows from 1 to 3,000.
        EXPECT_EQ(dumpedRows(file, "byamount", "num"), byNumber);
        EXPECT_EQ(dumpedRows(file, "byno", "char").size(), run == 0 ? 3000U : 2999U);
    }
    // If each run added new pages without using the old ones again, the file would grow from run
    // to run.
    EXPECT_THAT(sizes, Each(sizes.front())) << testing::PrintToString(sizes) << " from " << built;
    EXPECT_LE(sizes.front(), built);
    must(we.open("heads")->check());
}

} // namespace
} // namespace qn
