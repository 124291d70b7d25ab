/*
 * Checks three rules of selling: when a promotion is in force, how grams become catties, and how
 * goods are looked up. The first two are plain calls on fixed values. The catalogue test runs
 * twice through its parameter, on a local table and on a test server, and expects the same
 * answers; the server run then stops the server and looks at the failures.
 */
#include "sales/catalogue.h"
#include "sales/promotions.h"
#include "sales/scale.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

namespace qn::sales {
namespace {

TEST(Promotions, AWindowHoldsItsBoundsToTheMinute) {
    const Structure columns = structureOf("begdate D, enddate D, beghour I, begmin I, endhour I, endmin I");
    const QDate first{2024, 5, 1}, last{2024, 5, 10};
    const Row lunch{columns, 1, {first, last, 11, 30, 14, 0}};
    EXPECT_TRUE(isInForce(lunch, {first, {11, 30}}));
    // Seconds do not count, so the last minute is inside to its end: 14:00:59 is in force, 14:01
    // is not.
    EXPECT_TRUE(isInForce(lunch, {last, {14, 0, 59}}));
    EXPECT_FALSE(isInForce(lunch, {last, {14, 1}}));
    EXPECT_FALSE(isInForce(lunch, {first, {11, 29}}));
    EXPECT_FALSE(isInForce(lunch, {last.addDays(1), {12, 0}}));
    // An empty first day leaves the start open, but an empty last day, as in the next check, puts
    // the row out of force.
    EXPECT_TRUE(isInForce({columns, 1, {Value{}, last, 0, 0, 23, 59}}, {first, {12, 0}}));
    EXPECT_FALSE(isInForce({columns, 1, {first, Value{}, 0, 0, 23, 59}}, {first, {12, 0}}));
    // Hours do not wrap past midnight: 22:00 to 2:00 does not cover 23:00.
    EXPECT_FALSE(isInForce({columns, 1, {first, last, 22, 0, 2, 0}}, {first, {23, 0}}));
}

TEST(Scale, GramsBecomeCattiesExactly) {
    // A catty is 600 g or 16 兩. 1409 g gives 2.348; 0.348 × 16 = 5.568, which the remark cuts to
    // 5兩5 without rounding. The tare is in catties: 2.348 − 0.5 = 1.848.
    const std::tuple<int, Decimal, Decimal, QString> cases[]{{510, 0, 0.850_d, "13兩6"},
                                                             {1409, 0, 2.348_d, "2斤5兩5"},
                                                             {565, 0, 0.942_d, "15兩0"},
                                                             {1409, 0.5_d, 1.848_d, "1斤13兩5"},
                                                             {6000, 0, 10, "10斤0兩0"}};
    for (const auto& [grams, tare, catties, text] : cases) {
        EXPECT_EQ(inCatties(grams, tare).weight, catties);
        EXPECT_EQ(inCatties(grams, tare).remark, text);
    }
}

struct CatalogueTest : testing::TestWithParam<bool>, TestRuntime {};

TEST_P(CatalogueTest, KeysMatchWholeAndAnEmptyOneFindsNothing) {
    const bool onServer = GetParam();
    const QString columns = "goodno C(4), gbarcode C(13), goodname C(20)";
    // One row has an empty bar code and another an empty number, so an empty key would find
    // something if it were compared.
    const std::vector<Changes> rows{{{"goodno", "A10"}, {"gbarcode", ""}, {"goodname", "ten"}},
                                    {{"goodno", "A100"}, {"gbarcode", "471"}, {"goodname", "hundred"}},
                                    {{"goodno", ""}, {"goodname", "nameless"}}};
    std::optional<TestServer> server;
    if (onServer) {
        connectTo(runtime, server.emplace());
        makeServerTable(runtime, "st_goods", columns, rows);
    } else {
        makeHostTable(runtime, "goods", columns, rows, {"goodno"});
    }

    Catalogue catalogue{runtime, onServer};
    // A1 and 47 are mere beginnings of stored keys, A1000 is longer than the field, and the quotes
    // must stay plain text in a query.
    for (const char* key : {"A1", "A1000", "", "47", "' or ''='"})
        EXPECT_FALSE(must(catalogue.goodsOrBarCode(key))) << key;
    EXPECT_EQ(must(catalogue.goodsOrBarCode("471")).value()["goodno"], "A100");
    EXPECT_EQ(must(catalogue.goodsName("A10  ")), "ten");
    EXPECT_EQ(must(catalogue.goodsName("")), "");
    EXPECT_TRUE(failed(catalogue.goods("none", {"weightmk"}), Error::Missing, "goods: there is no field weightmk"));

    if (onServer) {
        settings.set(setting::lookUpTries, "2");
        // A lost server must show as a failure, since an empty answer would read as goods that do
        // not exist.
        server->stop();
        EXPECT_TRUE(failed(catalogue.goodsName("A100"), Error::Failed, noConnection));
        EXPECT_TRUE(failed(reworded(catalogue.goods("A100"), "other words"), Error::Failed, "other words"));
    }
}

INSTANTIATE_TEST_SUITE_P(LocalAndServer, CatalogueTest, testing::Bool());

} // namespace
} // namespace qn::sales
