/*
 * Checks the conversion between Big5 and GB, first on bare bytes and then on a whole table with
 * its memos, and the filling of chart tables. Converted tables are read back by a separate Python
 * reader that is told the encoding, so a mistake shared by writing and reading in this program
 * would still show. Comparing the folder's files before and after shows that refused conversions
 * change nothing.
 */
#include "core/utilities/chart_data.h"
#include "core/utilities/code_pages.h"
#include "platform/base/text.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

namespace qn {
namespace {

QByteArray hex(const char* digits) {
    // `fromHex` skips characters that are not hex digits, so the blanks in the arguments only
    // group the bytes.
    return QByteArray::fromHex(digits);
}

TEST(CodePages, ConvertBothWays) {
    const QByteArray big5 = hex("B971 A46C B56F B2BC");
    // With true the characters become simplified ones; with false they stay traditional and only
    // their codes change. Both results must lead back to the same Big5 bytes.
    EXPECT_EQ(must(big2gb(big5, true)), hex("B5E7 D7D3 B7A2 C6B1"));
    EXPECT_EQ(must(big2gb(big5, false)), hex("EB8A D7D3 B06C C6B1"));
    EXPECT_EQ(must(gb2big(hex("B5E7 D7D3 B7A2 C6B1"))), big5);
    EXPECT_EQ(must(gb2big(hex("EB8A D7D3 B06C C6B1"))), big5);
    EXPECT_EQ(must(gb2big(hex("CEAA C0EF"))), hex("ACB0 B8CC")) << "as Taiwan writes them";
    // The second byte of B35C equals a backslash, so bytes must be paired from the left. The
    // single 5C stays as it is, and the B9 without a partner is dropped.
    EXPECT_EQ(must(big2gb(hex("41 B35C 5C B9"), false)), hex("41 D453 5C")) << "a backslash, and half a character";
    EXPECT_TRUE(failed(gb2big(hex("A8A1")), Error::Invalid, "ā"));
}

struct TableProcedures : testing::Test, TestRuntime {
    void makeGoods(const std::vector<Changes>& rows) {
        const Structure fields = must(Structure::parse({"name C(10)", "note M", "sold N(8,2)", "left I"}));
        // The index on `name` gives a conversion more to keep in step than the texts alone.
        const auto table = must(runtime.tables().create("shop", {"shop", fields, {{"shopn", "name"}}}));
        for (const Changes& row : rows)
            must(table->append(row));
    }

    QString readByAnother(const QString& encoding) const {
        return runPython("import dbfread, glob\n"
                         "for r in dbfread.DBF(glob.glob('[sS]*.[dD][bB][fF]')[0], encoding='" +
                             encoding + "'): print(r['NAME'], r['NOTE'], r['SOLD'])",
                         folder.path());
    }
};

TEST_F(TableProcedures, SetdbCodeConvertsTextsAndMemosThereAndBack) {
    makeGoods({{{"name", "電子A"}, {"note", "發票"}, {"sold", 1.5_d}}, {{"name", "B"}, {"note", "x"}, {"sold", 2}}});
    const auto before = folder.files();
    // An unknown direction is no error, but it must leave every file as it was.
    must(setdb_code(runtime, "shop", "other"));
    EXPECT_EQ(folder.files(), before);

    must(setdb_code(runtime, "shop", "gb"));
    EXPECT_EQ(readByAnother("gbk"), "电子A 发票 1.5\nB x 2.0\n");
    EXPECT_FALSE(runtime.cursors().has("shop"));
    must(must(runtime.tables().open("shop"))->check());
    must(setdb_code(runtime, "shop", "BIG"));
    EXPECT_EQ(readByAnother("cp950"), "電子A 發票 1.5\nB x 2.0\n");
}

TEST_F(TableProcedures, SetdbCodeLeavesTheTableAloneWhenARowFails) {
    // The first row can be converted and the second cannot, so the failure comes after work has
    // begun, and still no file may differ.
    makeGoods({{{"name", hex("B5E7")}}, {{"name", hex("A8A1")}}});
    const auto before = folder.files();
    EXPECT_TRUE(failed(setdb_code(runtime, "shop", "BIG"), Error::Invalid, "row 2, field name"));
    EXPECT_EQ(folder.files(), before);
}

TEST_F(TableProcedures, GengraphFeedsTheChosenChartsOfItsOwnTemplate) {
    makeGoods({{{"name", "紅茶"}, {"sold", 10.5_d}, {"left", 3}}, {{"name", "B"}, {"sold", -2}}});
    // The blanks around the field names are ignored, and chart type 3 picks row 3 of the
    // templates.
    ChartRequest request{"shop", 2, "品名", "name", " sold, left ", "tmp\\chart", "mychart", 3};
    must(Gengraph(runtime, request));

    const std::vector<Row> charts = must(runtime.cursors().find("mychart")->rows());
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(charts[0].number(), 3);
    // Values are rounded to whole numbers, 10.5 to 11, and the missing `left` of the second row
    // counts as 0.
    EXPECT_EQ(cp950::decode(charts[0]["olegraph"].bytes().toStdString()), " \t品名\r\n紅茶\t11\t3\r\nB\t-2\t0\r\n");
    EXPECT_THAT(prompts.waits, testing::ElementsAre("圖表整理中,請稍後", "圖表整理完成"));

    request.charttype = 0;
    must(Gengraph(runtime, request));
    // Type 0 chooses no single chart, so the result has as many rows as `graphxy`.
    EXPECT_EQ(must(runtime.cursors().find("mychart")->count()), must(must(runtime.tables().cursor("graphxy")).count()));
    request.yfields = "sold,lost";
    EXPECT_TRUE(failed(Gengraph(runtime, request), Error::Missing, "lost"));
}

} // namespace
} // namespace qn
