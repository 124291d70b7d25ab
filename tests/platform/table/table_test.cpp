/*
 * Exercises reading, writing, transactions, packing, copying and export of tables in a scratch
 * folder. What we write is read back by Python libraries, and what they write is read and extended
 * by us, so a mistake made alike in our reader and writer still shows. Other tests change single
 * bytes of a file, or offer values that a field cannot hold, and expect an error of a given kind
 * that names the culprit. Many compare the folder's files before and after, because a refusal must
 * leave them as they were.
 */
#include "fixture.h"

#include "platform/base/bytes.h"
#include "platform/table/csv_export.h"
#include "platform/table/data_folder.h"
#include "platform/table/storage/memo_file.h"
#include "support/processes.h"

#include <QFile>

#include <sys/resource.h>

namespace qn {
namespace {

using testing::ElementsAre;
using Tables = TableTest;

TEST_F(Tables, AnotherReaderReadsWhatWeWrite) {
    we.create(headsDefinition());
    const auto heads = we.open("HEADS");
    // Two values do not fit as given. The amount has two decimals and is rounded away from zero,
    // from -12.345 to -12.35. The name takes 20 bytes, which is ten characters of two bytes each,
    // so it ends at 台. In this code page the second byte of 許, 功 and 蓋 is a backslash, which must
    // not be taken for an escape.
    must(heads->append({{"no", "A1"},
                        {"day", someDay},
                        {"name", "許功蓋股份有限公司台北分公司"},
                        {"amount", -12.345_d},
                        {"mark", -7},
                        {"paid", true},
                        {"note", QString{300, u'字'}}}));
    must(heads->setDeleted(must(heads->append({{"no", "A2"}}))));
    // In an empty row the amount stays blank, which the reader gives as None, while mark is
    // binary, cannot be blank and reads as 0.
    must(heads->append());
    // The new memo is much shorter than the 300 characters it replaces; nothing of the old text
    // may follow it, and its own line break and last space must survive.
    must(heads->update(1, {{"note", "第一行\r\n第二行 "}}));

    EXPECT_EQ(runPython(R"(
import dbfread
table = dbfread.DBF('heads.dbf')
print(table.encoding, len(table.deleted))
for row in table: print(list(row.values()))
)",
                        folder.path()),
              R"(cp950 1
['A1', datetime.date(2024, 5, 17), '許功蓋股份有限公司台', -12.35, -7, True, '第一行\r\n第二行 ']
['', None, '', None, 0, None, None]
)");
}

TEST_F(Tables, AnotherReaderReadsAWorkTableWithAPicture) {
    // The length is given because the literal holds zero bytes, at which it would otherwise end.
    // Those and the \x1A also show that a memo ends by its stored length and not at a marker.
    const QByteArray picture = QByteArray{"\x89PNG\r\n\x1A\n\0\0", 10}.repeated(20);
    const auto work = must(we.tables.create(
        "work", {"work", must(Structure::parse({"photo G", "n N(5) NULL", "day D NULL", "c C(4)"}))}, Access::Scratch));
    must(work->append({{"photo", picture}, {"n", Value{}}, {"day", someDay}, {"c", "a"}}));
    must(work->append({{"n", -12}, {"day", Value{}}}));
    // The script prints True for an equal picture and the bytes themselves for a different one, so
    // that a failure shows what was read.
    EXPECT_EQ(runPython(R"(
import dbfread
for row in dbfread.DBF('work.dbf'):
    print(row['PHOTO'] == b'\x89PNG\r\n\x1a\n\0\0' * 20 or row['PHOTO'], row['N'], row['DAY'], row['C'])
)",
                        folder.path()),
              "True None 2024-05-17 a\nNone -12 None \n");
}

TEST_F(Tables, WeReadAndExtendWhatAnotherWriterMade) {
    // The first kind has null flags and types that we do not know; the second has ten-digit memo pointers; the
    // third is the oldest kind, without a database name after its fields.
    // The nullable fields come first because that writer gives every field a flag bit, not only these.
    runPython(R"(
import dbf, datetime, decimal
def make(name, fields, kind, rows):
    with dbf.Table(name, fields, dbf_type=kind, codepage='cp950') as table:
        for row in rows: table.append(row)
make('new', 'day D null; n N(8,2) null; no C(6); price Y; i I; ok L; note M', 'vfp',
     [(datetime.date(2024, 5, 17), dbf.Null, '烏龍茶', decimal.Decimal('1.5'), -3, True, '備註'),
      (dbf.Null, 1, 'gone', 0, 0, False, 'x'), (dbf.Null, -0.5, '綠', decimal.Decimal('9.25'), 4, False, '')])
make('old', 'no C(6); note M', 'fp', [('一', '長' * 100)])
make('three', 'no C(6); n N(5,1); day D; ok L', 'db3', [('甲', 1.5, datetime.date(2024, 5, 17), True), ('b', -2, None, False)])
)",
              folder.path());
    // A null number is dumped as nothing, as in the first row, whereas a number that holds zero
    // gives 0, as in the second.
    EXPECT_THAT(we.dump("new", {"no", "day", "n", "i", "ok", "note"}),
                ElementsAre("烏龍茶|2024-05-17||-3|T|備註", "gone||1|0|F|x", "綠||-0.5|4|F|"));
    EXPECT_THAT(we.dump("old"), ElementsAre("一|" + QString{100, u'長'}));
    EXPECT_THAT(we.dump("three"), ElementsAre("甲|1.5|2024-05-17|T", "b|-2||F"));

    // Pack needs the table to itself. It drops the deleted row 2 and moves the third row up, and
    // the prices and null flags have to move with it: the script then finds 9.2500 and a null day
    // in row 2.
    const auto table = we.open("new", Access::Exclusive);
    must(table->update(1, {{"day", Value{}}, {"n", 2}}));
    must(table->setDeleted(2));
    must(pack(*table));
    must(we.open("old")->append({{"no", "二"}, {"note", "新"}}));
    // The field ok is not given, and the other library reads it as unknown (None), not as False.
    must(we.open("three")->append({{"no", "丙"}, {"n", -0.5_d}, {"day", someDay}}));
    EXPECT_EQ(runPython(R"(
import dbf
with dbf.Table('new') as table:
    for row in table: print(row.no.strip(), row.price, row.day is dbf.Null, row.n, row.note)
with dbf.Table('old') as table: print(table[1].note)
with dbf.Table('three') as table: print(len(table), table[2].no.strip(), table[2].n, table[2].day, table[2].ok)
)",
                        folder.path()),
              "烏龍茶 1.5000 True 2.0 備註\n綠 9.2500 True -0.5 \n新\n3 丙 -0.5 2024-05-17 None\n");
}

TEST_F(Tables, FieldsThatOtherProgramsAddReadAsTheirValuesAndKeepTheirBytes) {
    runPython(R"(
import dbf, datetime, decimal
with dbf.Table('kinds', 'no C(4); f F(10,3); y Y; b B; t T; n N(5,1)', dbf_type='vfp', codepage='cp950') as table:
    table.append(('a', 1.25, decimal.Decimal('-12.3456'), 3.5, datetime.datetime(2024, 5, 17, 9, 30, 15, 250000), 1))
    table.append(('b', None, None, None, None, None))
    table.append(('c', -0.5, decimal.Decimal('922337203685.4775'), -1e-7, datetime.datetime(1999, 12, 31, 23, 59, 59), 2))
)",
              folder.path());
    // The third row is at the edges: its y is 9223372036854775 in units of 1/10000, an odd number
    // above 2^53 that a double cannot hold, and its b must come out without an exponent. Fractions
    // of a second are shown only where there are any.
    EXPECT_THAT(we.dump("kinds", {"no", "f", "y", "b", "t"}),
                ElementsAre("a|1.25|-12.3456|3.5|2024-05-17 09:30:15.250", "b|0|0|0|",
                            "c|-0.5|922337203685.4775|-0.0000001|1999-12-31 23:59:59"));
    const auto kinds = we.open("kinds");
    const QDateTime moment{QDate{2024, 5, 17}, QTime{9, 30, 15, 250}, Qt::UTC};
    EXPECT_EQ(must(kinds->read(1)).value(*must(kinds->field("t"))), Value{moment});

    // A change to other fields leaves the bytes of these as they were; a change to them writes their values.
    const QByteArray before = folder.read("kinds.dbf");
    must(kinds->update(1, {{"n", 7}}));
    // Gives the field the value it already has, so that the file must differ by the one number of
    // row 1 alone.
    must(kinds->update(3, {{"no", "c"}}));
    QByteArray expected = before;
    expected.replace("  1.0", "  7.0");
    EXPECT_EQ(folder.read("kinds.dbf"), expected);
    // Row 2 was made with no values, so each of these is encoded from nothing. The clock time must
    // arrive as given, without a shift between time zones.
    must(kinds->update(
        2, {{"f", 2.5_d}, {"y", -0.0001_d}, {"b", 0.1_d}, {"t", QDateTime{QDate{2024, 2, 29}, QTime{0, 0, 1}}}}));
    // The field is a 64-bit count of 1/10000: this value would be 9223372036854780000, above the
    // largest, 9223372036854775807.
    EXPECT_TRUE(failed(kinds->update(2, {{"y", 922337203685478_d}}), Error::Invalid, "y"));
    EXPECT_EQ(runPython(R"(
import dbf
with dbf.Table('kinds') as table:
    for row in table: print(row.no.strip(), row.f, row.y, row.b, row.t, row.n)
)",
                        folder.path()),
              "a 1.25 -12.3456 3.5 2024-05-17 09:30:15.250000 7.0\n"
              "b 2.5 -0.0001 0.1 2024-02-29 00:00:01 None\n"
              "c -0.5 922337203685.4775 -1e-07 1999-12-31 23:59:59 2.0\n");
}

TEST_F(Tables, AFieldOfAKindWhoseLayoutWeDoNotKnowRefusesTheTable) {
    runPython(R"(
import dbf
with dbf.Table('varying', 'no C(4); memo C(8)', dbf_type='vfp') as table: table.append(('a', 'x'))
)",
              folder.path());
    const QByteArray made = folder.read("varying.dbf");
    // Every printable letter but those of the layouts that we read; the others are damage.
    for (char kind = '!'; kind < '\x7F'; ++kind) {
        if (QByteArray{"CNDLIMGFYBT0"}.contains(kind))
            continue;
        QByteArray file = made;
        // Byte 11 of a field's 32-byte description is its kind. Past the 32-byte file header and
        // the description of no, that is byte 75, the kind of memo.
        file[32 + 32 + 11] = kind;
        folder.write("varying.dbf", file);
        EXPECT_TRUE(failed(we.tables.open("varying", Access::Shared), Error::Invalid, "MEMO")) << kind;
        EXPECT_TRUE(failed(we.tables.cursor("varying"), Error::Invalid, "MEMO")) << kind;
        EXPECT_TRUE(failed(we.tables.open("varying", Access::Exclusive), Error::Invalid, "MEMO")) << kind;
        // Opening exclusively must not write to the file either before it is refused.
        EXPECT_EQ(folder.read("varying.dbf"), file) << kind;
    }
    // These bytes cannot name a kind at all, so the error is Damaged, where an unfamiliar letter
    // gives Invalid.
    for (const char kind : {'\0', ' ', '\x80', '\xFF'}) {
        QByteArray file = made;
        file[32 + 32 + 11] = kind;
        folder.write("varying.dbf", file);
        EXPECT_TRUE(failed(we.tables.open("varying", Access::Shared), Error::Damaged, "MEMO"));
    }
}

TEST_F(Tables, AHeaderLengthThatDoesNotFitTheFieldsRefusesTheTable) {
    we.create(headsDefinition(), someHeads(3));
    runPython(R"(
import dbf
with dbf.Table('old', 'no C(4); n N(3,0)', dbf_type='db3') as table:
    table.append(('a', 1))
    table.append(('b', 2))
)",
              folder.path());
    // Bytes 8 and 9 of the file hold the length of the header, low byte first; the first row
    // starts there.
    const int headsLength = littleEndian(folder.read("heads.dbf").toStdString(), 8, 2);
    const int oldLength = littleEndian(folder.read("old.dbf").toStdString(), 8, 2);
    // Taking off 32 loses as much as one field description, and a shift by one byte would make
    // each row read from the wrong place.
    const std::pair<QString, int> cases[] = {{"heads", headsLength - 32},
                                             {"heads", headsLength + 1},
                                             {"heads", headsLength - 1},
                                             {"old", oldLength - 1},
                                             {"old", oldLength + 1}};
    for (const auto& [name, length] : cases) {
        const QByteArray sound = folder.read(name + ".dbf");
        QByteArray damaged = sound;
        damaged.replace(8, 2, QByteArray::fromStdString(toLittleEndian(length, 2)));
        folder.write(name + ".dbf", damaged);
        EXPECT_TRUE(failed(we.tables.open(name), Error::Damaged, name + ".dbf")) << length;
        EXPECT_TRUE(failed(we.tables.cursor(name), Error::Damaged, "header")) << length;
        EXPECT_EQ(folder.read(name + ".dbf"), damaged);
        // The next case may damage the same table and must start from a sound file.
        folder.write(name + ".dbf", sound);
    }
    // Zero bytes that pad an older kind's header are no rows.
    QByteArray padded = folder.read("old.dbf");
    // The zeros go between header and rows, and the length grows by the same two bytes, so the
    // rows still start where it says. In the refused case of one byte more, nothing was inserted,
    // and the extra byte would be the first row's own flag.
    padded.insert(oldLength, QByteArray(2, '\0'));
    padded.replace(8, 2, QByteArray::fromStdString(toLittleEndian(oldLength + 2, 2)));
    folder.write("old.dbf", padded);
    EXPECT_THAT(we.dump("old"), ElementsAre("a|1", "b|2"));
}

TEST_F(Tables, ARefusedWriteChangesNothing) {
    we.create(headsDefinition(), someHeads(2));
    const auto heads = we.open("heads");
    const auto before = folder.files();
    // Several cases sit just past a limit: 9999999.995 rounds up to 10000000.00, one digit too
    // wide, and 2147483648 is one more than a signed 32-bit number holds. 发 is not in the table's
    // code page, a date is not taken from text, and the last key belongs to row 1.
    const struct {
        Change change;
        Error::Kind kind;
        const char* naming;
    } cases[] = {
        {{"amount", 9999999.995_d}, Error::Invalid, "amount"},
        {{"amount", Decimal::invalid()}, Error::Invalid, "amount"},
        {{"mark", 2147483648}, Error::Invalid, "mark"},
        {{"name", "发"}, Error::Invalid, "发"},
        {{"note", "😀"}, Error::Invalid, "note"},
        {{"day", "20240517"}, Error::Invalid, "day"},
        {{"name", Value{}}, Error::Invalid, "null"},
        {{"nothing", 1}, Error::Missing, "nothing"},
        {{"no", invoiceNumber(1)}, Error::Duplicate, "AB00000001"},
    };
    for (const auto& [change, kind, naming] : cases) {
        // The valid memo comes first, so a writer that stored it before checking the second change
        // would leave it behind in the memo file.
        const Changes changes{{"note", "a memo first"}, change};
        EXPECT_TRUE(failed(heads->append(changes), kind, naming));
        EXPECT_TRUE(failed(heads->update(2, changes), kind, "heads.dbf"));
    }
    EXPECT_EQ(folder.files(), before);

    must(heads->setDeleted(1));
    // The key of a deleted row is free for others. Row 2 takes it here, and so row 1 can no longer
    // be restored.
    must(heads->update(2, {{"no", invoiceNumber(1)}}));
    EXPECT_TRUE(failed(heads->setDeleted(1, false), Error::Duplicate));
}

TEST_F(Tables, ChangingOneFieldWritesOnlyItsBytes) {
    // The code page has two codes for 十, this one and A4 51. Text that is decoded and encoded
    // again would come back as the other.
    const QByteArray twoCodes = "\xA2\xCC";
    we.create(headsDefinition(), {{{"no", "A1"}, {"name", twoCodes}}});
    const auto heads = we.open("heads");
    Transaction transaction{we.tables};
    // The name already reads as 十, so this is no change to it and its bytes must stay; only mark
    // is to be written.
    must(heads->update(1, {{"mark", 1}, {"name", "十"}}));
    // A program that takes no locks changes the same row before we commit.
    auto expected = folder.files();
    expected["heads.dbf"].replace(twoCodes + ' ', twoCodes + '!');
    folder.write("heads.dbf", expected["heads.dbf"]);
    must(transaction.commit());

    // Row 1 starts where the header ends, and the field's offset counts from the start of the row.
    // The number is stored low byte first, so going from 0 to 1 changes a single byte.
    expected["heads.dbf"]
            [littleEndian(expected["heads.dbf"].toStdString(), 8, 2) + must(heads->field("mark"))->offset] = 1;
    EXPECT_EQ(folder.files(), expected);
}

TEST_F(Tables, AnUnreadableNumberIsNotTakenForZero) {
    we.create(headsDefinition(), {{{"amount", 1234567.89_d}}});
    // The ten stars fill exactly the ten bytes of the number, so nothing else in the file moves.
    folder.write("heads.dbf", folder.read("heads.dbf").replace("1234567.89", "**********"));
    EXPECT_FALSE(must(we.tables.cursor("heads"))["amount"].number().isValid());
}

TEST_F(Tables, ATransactionIsSeenOnlyByItselfUntilItCommits) {
    we.create(headsDefinition(), someHeads(3));
    const auto heads = we.open("heads");
    User other{folder};
    Cursor byNumber = must(cursorOver(heads));
    must(byNumber.setOrder("byno"));

    Transaction outer{we.tables};
    must(heads->append({{"no", "AA"}}));
    must(heads->update(1, {{"no", "ZZ"}}));
    must(heads->setDeleted(2));
    {
        const Transaction inner{we.tables};
        // Row 1 gave this key up in the outer transaction, so it is free here, although the file
        // still has it there.
        must(heads->append({{"no", invoiceNumber(1)}}));
        must(heads->update(1, {{"no", "A0"}}));
        // The row with this key is not yet in the file; the check for duplicates must see pending
        // rows too.
        EXPECT_TRUE(failed(heads->append({{"no", "AA"}}), Error::Duplicate));
    }
    // The inner transaction ended without a commit: its row is gone and row 1 is back at the outer
    // one's ZZ, not at the file's value. The cursor goes by key, whereas the dump after the commit
    // goes by row number and starts with ZZ.
    EXPECT_THAT(User::dump(byNumber, {"no"}), ElementsAre("AA", "AB00000003", "ZZ"));
    EXPECT_THAT(other.dump("heads", {"no"}), ElementsAre("AB00000001", "AB00000002", "AB00000003"));
    must(outer.commit());
    EXPECT_THAT(other.dump("heads", {"no"}), ElementsAre("ZZ", "AB00000003", "AA"));
    must(heads->check());
}

TEST_F(Tables, ABuildThatItsKeyRefusesNamesTheTableNotItsWorkFile) {
    we.create(headsDefinition(), someHeads(2));
    {
        TableBuilder builder = must(TableBuilder::begin(we.tables, "heads", headsDefinition()));
        // Both rows are accepted here, since the builder does not check the key until install.
        for (int copy = 0; copy < 2; ++copy)
            must(builder.append({{"no", "AB3"}}));
        EXPECT_TRUE(failed(builder.install(), Error::Duplicate,
                           "The table heads has another row with no 'AB3' (its key byno, in " +
                               folder.path("heads.dbf") + ")."));
    }
    // A refused install leaves the table that was there before in its place.
    EXPECT_EQ(we.dump("heads", {"no"}), QStringList({"AB00000001", "AB00000002"}));
}

TEST_F(Tables, PackEmptyAndCopy) {
    we.create(headsDefinition(), someHeads(10));
    // The shared opening is a temporary that ends with this statement, so the exclusive one below
    // finds the table free.
    EXPECT_TRUE(failed(pack(*we.open("heads")), Error::Invalid, "exclusively"));
    const auto heads = we.open("heads", Access::Exclusive);
    for (RowNumber row = 1; row <= 8; ++row)
        must(heads->setDeleted(row));
    const qsizetype memosBefore = folder.read("heads.fpt").size();
    must(pack(*heads));
    // Rows 9 and 10 are now 1 and 2. The lookup by key below must give the new number, so the
    // index was made anew with the rows.
    EXPECT_THAT(we.dump("heads", {"no", "note"}), ElementsAre("AB00000009|", "AB00000010|備註"));
    EXPECT_THAT(rowsWith(*heads, "no", "AB00000010"), ElementsAre(2));
    EXPECT_LT(folder.read("heads.fpt").size(), memosBefore);
    EXPECT_TRUE(failed(User{folder}.tables.open("heads"), Error::Busy)) << "it is still ours alone";

    must(copyStructure(*heads, "copy"));
    must(appendFrom(*we.open("copy"), *heads));
    EXPECT_EQ(we.dump("copy"), we.dump("heads"));
    // The refusal shows that copyStructure took the tags along: the keys are in the copy from the
    // first time.
    EXPECT_TRUE(failed(appendFrom(*we.open("copy"), *heads), Error::Duplicate, "byno"));
    must(removeAllRows(*heads));
    EXPECT_EQ(must(heads->rowCount()), 0);
    must(heads->check());
    // Packing, copying and emptying must leave no work files behind; the journal is the one file
    // here that belongs to no table.
    EXPECT_THAT(folder.files().keys(), ElementsAre("copy.cdx", "copy.dbf", "copy.fpt", "heads.cdx", "heads.dbf",
                                                   "heads.fpt", journalFileName));
}

TEST_F(Tables, AppendFromGoesByFieldName) {
    const Structure older =
        must(Structure::parse({"extra C(2)", "NOTE C(10)", "name C(30)", "amount I NULL", "no N(4)"}));
    // The source has its fields in another order and of other types. The number 1 becomes text,
    // the short text becomes a memo, a null amount becomes 0 in a field without nulls, and extra
    // has no counterpart and is dropped. The name is cut at A and nine characters, 19 bytes,
    // because half of the tenth would not fit in 20.
    we.create({"older", older}, {{{"no", 1}, {"name", "A許功蓋股份有限公司台北"}, {"amount", 5}, {"note", "短"}},
                                 {{"no", 2}, {"amount", Value{}}}});
    we.create({"wide", must(Structure::parse({"amount N(12)"}))},
              {{{"amount", 1}}, {{"amount", 2}}, {{"amount", 99999999}}});
    for (const Access access : {Access::Shared, Access::Exclusive}) {
        TableDefinition definition = headsDefinition();
        definition.tags.erase(definition.tags.begin());
        we.create(definition);
        const auto heads = we.open("heads", access);
        must(appendFrom(*heads, *we.open("older")));
        // Its first two rows would fit, but the third does not, and the dump below shows that none
        // of them stayed.
        EXPECT_TRUE(failed(appendFrom(*heads, *we.open("wide")), Error::Invalid, "99999999"));
        EXPECT_THAT(we.dump("heads"), ElementsAre("1||A許功蓋股份有限公司|5|0|F|短", "2|||0|0|F|"));
        must(heads->check());
    }
}

TEST_F(Tables, CsvExport) {
    we.create(headsDefinition(),
              {{{"no", "A1"}, {"day", someDay}, {"name", "甲,\"乙\""}, {"amount", 1.5_d}, {"note", "x"}}});
    // The name holds a comma and quotes, so it has to be quoted with its quotes doubled. The memo
    // field is left out of the export.
    must(exportCsv(must(we.tables.cursor("heads")), folder.path("out.csv")));
    EXPECT_EQ(
        runPython("import csv; print(list(csv.reader(open('out.csv', encoding='utf-8-sig'))))", folder.path()),
        "[['no', 'day', 'name', 'amount', 'mark', 'paid'], ['A1', '2024-05-17', '甲,\"乙\"', '1.5', '0', 'F']]\n");
}

TEST_F(Tables, AMemoThatClaimsMoreThanAnyRealOneIsRefusedUnread) {
    if (underAddressSanitizer)
        GTEST_SKIP() << addressCapSkipped;
    // Row 5 holds the memo; the length of a memo follows its kind.
    const auto claim = [](std::uint32_t length, std::int64_t fileSize) {
        return [=](QFile& file) {
            const std::string bytes = file.readAll().toStdString();
            // The memo file starts with the number of its next free block, high byte first, so the
            // block before that belongs to the last memo. In a memo, four bytes of kind come first
            // and then four of length.
            const std::int64_t block = bigEndian(bytes, 0, 4) - 1;
            file.seek(block * MemoFile::usualBlockSize + 4);
            file.write(QByteArray::fromStdString(toBigEndian(length, 4)));
            // The file only ever grows: a size of 0 keeps it as it is, and a larger one adds a
            // hole that takes hardly any disk space.
            file.resize(std::max<std::int64_t>(fileSize, file.size()));
        };
    };
    // In the first and the third case the file is long enough for the claimed length, so a check
    // against its end would let them pass and only the limit on memos can refuse them.
    const std::pair<const char*, std::function<void(QFile&)>> cases[] = {
        {"a sparse file that claims 2 GB", claim(0x7FFFFFFF, (std::int64_t{1} << 31) + 4096)},
        {"a length past the end", claim(5000, 0)},
        {"a real memo beyond the limit", claim(MemoFile::largestMemo + 1, MemoFile::largestMemo + 8192)},
    };
    for (const auto& [what, damage] : cases) {
        we.create(headsDefinition(), someHeads(6));
        QFile file{folder.path("heads.fpt")};
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        damage(file);
        file.close();
        // Under a cap on memory that a 2 GB memo would pass.
        Child reader{[&] {
            const rlimit cap{std::uint64_t{1} << 30, std::uint64_t{1} << 30};
            ASSERT_EQ(setrlimit(RLIMIT_AS, &cap), 0);
            User user{folder};
            const auto heads = user.open("heads");
            const Result<Value> refused = heads->value(must(heads->read(5)), *must(heads->field("note")));
            // This must hold before the error is looked at below, so the child stops here if the
            // read succeeded.
            ASSERT_TRUE(failed(refused, Error::Damaged, "heads.fpt")) << what;
            for (const QString named : {"heads.dbf", "NOTE", "row 5"})
                EXPECT_TRUE(refused.error().message.contains(named)) << refused.error().message.toStdString();
            // Reading all rows through a cursor meets the same memo on its way and fails as a
            // whole, with the row named.
            EXPECT_TRUE(failed(must(user.tables.cursor("heads")).rows(), Error::Damaged, "row 5"));
            // The other rows read as ever.
            EXPECT_EQ(must(heads->value(must(heads->read(6)), *must(heads->field("no")))), invoiceNumber(6));
        }};
        EXPECT_TRUE(reader.succeeded()) << what;
    }
    // Nor is one written that no one could read back.
    const auto heads = we.open("heads");
    EXPECT_TRUE(failed(heads->update(1, {{"note", QByteArray(MemoFile::largestMemo + 1, 'x')}}), Error::Invalid));
}

TEST_F(Tables, DamagedFilesAreNamedAndLeftAlone) {
    using Damage = std::function<void(QByteArray&)>;
    // Replaces as many bytes as it puts in, so the size of the file stays the same and only the
    // content is wrong.
    const auto put = [](int offset, const QByteArray& bytes) -> Damage {
        return [=](QByteArray& file) { file.replace(offset, bytes.size(), bytes); };
    };
    const auto cutTo = [](int size) -> Damage { return [=](QByteArray& file) { file.truncate(size); }; };
    // Offsets in heads.dbf: 0 is the kind of file, 4 the row count, 8 the header length, 10 the
    // row length, 48 the width of the first field, and 256 = 32 + 7 * 32 the mark that ends the
    // seven field descriptions. The two zero bytes are built by count, because a literal of zeros
    // would make an empty array and damage nothing.
    const std::pair<QString, Damage> cases[] = {
        {"heads.dbf", cutTo(0)},
        {"heads.dbf", cutTo(100)},
        {"heads.dbf", cutTo(600)},
        {"heads.dbf", put(0, "\x05")},
        {"heads.dbf", put(4, "\xFF\xFF\xFF\xFF")},
        {"heads.dbf", put(8, "\xFF\xFF")},
        {"heads.dbf", put(10, "\x01")},
        {"heads.dbf", put(32 + 16, "\xFF")},
        {"heads.dbf", put(256, "x")},
        {"heads.fpt", cutTo(100)},
        {"heads.fpt", cutTo(520)},
        {"heads.fpt", put(6, QByteArray(2, '\0'))},
        {"heads.fpt", put(516, "\x7F")},
        {"heads.cdx", cutTo(700)},
        {"heads.cdx", put(0, "\x01")},
        {"heads.cdx", put(1026, "\xFF")},
    };
    for (const auto& [name, damage] : cases) {
        we.create(headsDefinition(), someHeads(5));
        QByteArray bytes = folder.read(name);
        damage(bytes);
        folder.write(name, bytes);
        const auto before = folder.files();
        // One who knows the tags would make a damaged index file anew, but must leave the others alone too.
        User informed{folder};
        informed.tables.declare({headsDefinition()}, {});
        for (User* user : {&we, &informed}) {
            if (user == &informed && name.endsWith(".cdx"))
                continue;
            // Damage may come to light on opening, on going to the last row or on writing. TRY
            // hands back the first error, so it does not matter which step finds it.
            const auto use = [&]() -> Result<> {
                Cursor heads = TRY(user->tables.cursor("heads"));
                TRY(heads.last());
                return heads.set("mark", 1);
            };
            EXPECT_TRUE(failed(use(), Error::Damaged, name));
            EXPECT_EQ(folder.files(), before) << name.toStdString();
        }
    }
}

} // namespace
} // namespace qn
