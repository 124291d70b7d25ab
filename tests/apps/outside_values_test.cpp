#include "apps/fixture.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"

namespace qn {
namespace {

/// Tables of data/ that python3-dbf writes, changed by the real launcher and read back by dbfread.
struct OutsideTables : Programs {
    OutsideTables() { launch({"sql", "select count(*) from outp"}); }

    QString python(const QString& script) const {
        return runPython("import dbf, dbfread, struct, sys\n" + script, folder.path());
    }

    /// What dbfread reads of a field of each row, as Python writes it.
    QString readByDbfread(const QString& table, const QString& field, const QString& encoding = {}) const {
        return python(QString{"for row in dbfread.DBF('data/%1.DBF', ignore_missing_memofile=True%3):\n"
                              "    print(repr(row['%2']))\n"}
                          .arg(table, field, encoding.isEmpty() ? QString{} : ", encoding='" + encoding + "'"));
    }
};

TEST_F(OutsideTables, ATextKeepsEveryCharacterInItsTablesCodePageOrIsRefusedLosingNothing) {
    struct Case {
        const char* codePage;
        const char* text;  ///< as Python writes it
        const char* stray; ///< the two bytes that then replace "ab", as a Python literal
        const char* mark;  ///< put at byte 29 afterwards
        const char* statement;
        const char* readBack; ///< by dbfread; empty when the table must be left as it was
        const char* encoding; ///< for dbfread, where the mark is not one that it knows
    };
    const Case cases[] = {
        {"cp1250", "Łódź", "", "", "update poltab set nc = nc || 'x'", "'Łódźx'", ""},
        {"cp1252", "café", "", "", "update poltab set nc = nc || 'x'", "'caféx'", ""},
        {"cp1252", "ab", "", "", "update poltab set nc = 'Łódź'", "", ""},
        {"cp950", "許ab", "", "", "update poltab set nc = nc || '功'", "'許ab功'", ""},
        {"cp950", "許ab", "\\x80b", "", "update poltab set nc = nc || 'x'", "", ""},
        {"cp950", "許ab", "\\x80b", "", "update poltab set nc = ''", "''", ""},
        {"cp437", "ab", "", "\\x68", "update poltab set nc = nc || 'x'", "'abx'", "ascii"},
        {"cp437", "ab", "", "\\x68", "update poltab set nc = 'é'", "", "ascii"},
    };
    for (const Case& test : cases) {
        const QString name = QString{"%1 %2 %3"}.arg(test.codePage, test.stray, test.statement);
        python(QString{"t = dbf.Table('data/POLTAB.DBF', 'nc C(12)', codepage='%1', dbf_type='vfp')\n"
                       "t.open(dbf.READ_WRITE)\n"
                       "t.append(('%2',))\n"
                       "t.close()\n"
                       "raw = bytearray(open('data/POLTAB.DBF', 'rb').read())\n"
                       "if '%3': raw = raw.replace(b'ab', b'%3')\n"
                       "if '%4': raw[29] = ord(b'%4')\n"
                       "open('data/POLTAB.DBF', 'wb').write(raw)\n"}
                   .arg(test.codePage, test.text, test.stray, test.mark));
        const QByteArray before = folder.read("data/POLTAB.DBF");
        const ProgramRun changed = run("launcher", {"sql", test.statement});
        if (*test.readBack) {
            EXPECT_EQ(changed.status, 0) << name.toStdString() << changed.errors.toStdString();
            EXPECT_EQ(readByDbfread("POLTAB", "NC", test.encoding), QString{test.readBack} + '\n')
                << name.toStdString();
        } else {
            EXPECT_EQ(changed.status, 1) << name.toStdString();
            for (const char* named : {"POLTAB.DBF", "1 筆", "nc"})
                EXPECT_TRUE(changed.errors.contains(named, Qt::CaseInsensitive))
                    << name.toStdString() << ": " << changed.errors.toStdString();
            EXPECT_EQ(folder.read("data/POLTAB.DBF"), before) << name.toStdString();
        }
    }
    // The other writer and we take turns on one table, and each reads what the other wrote.
    python("t = dbf.Table('data/POLTAB.DBF', 'nc C(12)', codepage='cp1250', dbf_type='vfp')\n"
           "t.open(dbf.READ_WRITE)\n"
           "t.append(('Łódź',))\n"
           "t.close()\n");
    launch({"sql", "insert into poltab values ('Żółw')"});
    python("t = dbf.Table('data/POLTAB.DBF')\n"
           "t.open(dbf.READ_WRITE)\n"
           "t.append(('Ćma',))\n"
           "t.close()\n");
    EXPECT_EQ(launch({"sql", "select nc, length(nc) from poltab"}), "nc,length(nc)\nŁódź,4\nŻółw,4\nĆma,3\n");
    EXPECT_EQ(readByDbfread("POLTAB", "NC"), "'Łódź'\n'Żółw'\n'Ćma'\n");
}

TEST_F(OutsideTables, ValuesReadAsTheOtherEnginesReadThem) {
    // A logical that is not known yet, binary numbers beyond a decimal's range, and an amount written as stars.
    python(
        "t = dbf.Table('data/VALTAB.DBF', 'k C(4); flag L; b B; n N(12,2)', codepage='cp950', dbf_type='vfp')\n"
        "t.open(dbf.READ_WRITE)\n"
        "for row in [('k1', True, 5e-324, 123456), ('k2', False, 1e-300, 50), "
        "('k3', True, sys.float_info.min, 150), ('k4', True, 1e300, 99), ('k5', False, sys.float_info.max, 0), "
        "('k6', True, 0.0000123456789012345, 123456)]: t.append(row)\n"
        "t.close()\n"
        "raw = open('data/VALTAB.DBF', 'rb').read()\n"
        "raw = raw.replace(b'k3  T', b'k3  ?').replace(b'F' + struct.pack('<d', sys.float_info.max) + b'        0.00', "
        "b'F' + struct.pack('<d', sys.float_info.max) + b'************')\n"
        "open('data/VALTAB.DBF', 'wb').write(raw)\n");
    ASSERT_TRUE(folder.read("data/VALTAB.DBF").contains("************"));
    EXPECT_EQ(python("print([r['K'] for r in dbfread.DBF('data/VALTAB.DBF', ignore_missing_memofile=True) if r['FLAG'] "
                     "is None])\n"),
              "['k3']\n");
    EXPECT_EQ(launch({"sql", "select k from valtab where flag is null"}), "k\nk3\n");
    EXPECT_EQ(launch({"sql", "select count(*) from valtab where not flag"}), "count(*)\n2\n");

    EXPECT_EQ(launch({"sql", "select k, b from valtab where k < 'k6'"}),
              "k,b\nk1,5e-324\nk2,1e-300\nk3,2.2250738585072014e-308\nk4,1e+300\nk5,1.7976931348623157e+308\n");
    EXPECT_EQ(launch({"sql", "select count(*) from valtab where b > 0"}), "count(*)\n6\n");
    // Fifteen digits, as the binary number has them; not nine decimals after an amount's six.
    EXPECT_EQ(launch({"sql", "select b * n from valtab where k = 'k6'"}),
              "b * n\n" + python("print('%.15g' % (0.0000123456789012345 * 123456))\n"));

    // The stars match no comparison, either way, and a sum shows that it holds what it cannot read.
    EXPECT_EQ(launch({"sql", "select count(*) from valtab where n > 100"}), "count(*)\n3\n");
    EXPECT_EQ(launch({"sql", "select count(*) from valtab where n < 100"}), "count(*)\n2\n");
    EXPECT_EQ(launch({"sql", "select count(*) from valtab where n <> 0"}), "count(*)\n5\n");
    EXPECT_TRUE(launch({"sql", "select sum(n) from valtab"}).contains('*'));
}

TEST_F(OutsideTables, AReindexBuildsTheTagsThatTheOtherEnginesUseAndNamesOneItCannot) {
    {
        const Paths paths{folder.path()};
        Workspace tables{paths};
        const TableDefinition definition{"tagtab",
                                         must(Structure::parse({"nc C(8)", "d D", "n N(10,2)"})),
                                         {{"byupper", "UPPER(NC)"},
                                          {"bypart", "SUBSTR(NC,2,3)"},
                                          {"byday", "DTOS(D)+NC"},
                                          {"bystr", "STR(N,8,2)"},
                                          {"byleft", "LEFT(NC,3)"}}};
        TableBuilder builder = must(TableBuilder::begin(tables, "data\\tagtab", definition));
        must(builder.append({{"nc", "abcd"}, {"d", QDate{2024, 5, 17}}, {"n", 123.45_d}}));
        must(builder.append({{"nc", "Xyz"}, {"d", QDate{2024, 5, 18}}, {"n", 5}}));
        must(builder.install());
    }
    const auto keys = [&](const QString& tag) {
        const ProgramRun dumped =
            runProgram("index_dump", {"--tag=" + tag, "--type=char", folder.path("data/tagtab.cdx")}, folder.path());
        EXPECT_EQ(dumped.status, 0) << dumped.errors.toStdString();
        return dumped.output;
    };
    // The keys, in order, as the insert keeps them up and as the re-index builds them.
    launch({"sql", "insert into tagtab values ('mnop', '2024-05-19', 1234567.89)"});
    for (const bool reindexed : {false, true}) {
        if (reindexed)
            launch({"reindex", "tagtab"});
        for (const auto& [tag, expected] : {std::pair{"BYUPPER", QStringList{"ABCD", "MNOP", "XYZ"}},
                                            {"BYPART", {"bcd", "nop", "yz"}},
                                            {"BYDAY", {"20240517abcd", "20240518Xyz", "20240519mnop"}},
                                            {"BYSTR", {"    5.00", "  123.45", " 1234568"}}}) {
            const QString listed = keys(tag);
            qsizetype at = 0;
            for (const QString& key : expected) {
                at = listed.indexOf(key, at);
                EXPECT_GE(at, 0) << tag << ": " << key.toStdString() << " in\n" << listed.toStdString();
            }
        }
    }
    // A tag of another engine's expression that we cannot evaluate is carried, and the re-index says so.
    QByteArray index = folder.read("data/tagtab.cdx");
    index.replace("LEFT(NC,3)", "LTRIM(NC) ");
    folder.write("data/tagtab.cdx", index);
    const ProgramRun refused = run("launcher", {"reindex", "tagtab"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("byleft", Qt::CaseInsensitive)) << refused.errors.toStdString();
    EXPECT_TRUE(keys("BYUPPER").contains("MNOP"));
}

} // namespace
} // namespace qn
