/*
 * Follows a weighed sale from the scale's grams to the quantity, the text in catties and taels,
 * the totals and the digit display. The fixture supplies one weighed goods and one sold by the
 * piece. Scale readings are taken from a queue in order, so a touch after the last reading finds
 * no weight.
 */
#include "core/decimals.h"
#include "support/checks.h"
#include "support/tiles/counter.h"
#include "tiles/market/market.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

struct Market : testing::Test, TestRuntime {
    Market() {
        zeroSettings(runtime, 0, 3);
        openDocument(runtime);
        settings.set(Switch{Mark::Zero, 172}, u'1');
        settings.set(Switch{Mark::Zero, 184}, u'1');
        settings.set(SettingField{Mark::Zero, 174, 2}, "05");
        makeShop(runtime, {{{"goodno", "V1"}, {"goodname", "高麗菜"}, {"listprice", 40}, {"weightmk", 1}},
                           {{"goodno", "B1"}, {"goodname", "袋"}, {"listprice", 2}}});
    }

    TestHost host;
};

TEST_F(Market, GramsFromTheScaleBecomeCattiesAndTaels) {
    settings.set(Switch{Mark::Five, 1}, u'1');
    settings.set(Switch{Mark::Five, 60}, u'1');
    settings.set(Switch{Mark::Zero, 171}, u'2');
    settings.set(Switch{Mark::Zero, 176}, u'1');
    must(must(runtime.cursors().get("outp_v"))->set("taxmark", 1));
    host.digits.isOpen = true;
    // The first reading of 0 is tried again on the same port, and the second gives 510 grams.
    host.scales.answers = {0, 510};
    settings.set(SettingField{Mark::Zero, 177, 2}, "02");

    must(touchMarket(runtime, host, "V1"));
    // A catty is 600 grams and 16 taels: 510 / 600 = 0.85, and 0.85 × 16 = 13.6, written as 13兩6.
    // At 40 a catty this costs 34, and 5% tax, rounded to 2, makes 36.
    EXPECT_THAT(documentLines(runtime, "goodno tradeqty rem saleprice"), ElementsAre("V1|0.85|13兩6|40"));
    EXPECT_THAT(host.scales.ports, ElementsAre(5, 5));
    EXPECT_EQ(host.box(Box::stextbox1), Value{34});
    EXPECT_EQ(host.box(Box::stextbox2), Value{2});
    EXPECT_EQ(host.box(Box::stextbox3), Value{36});
    EXPECT_THAT(host.digits.sent, ElementsAre("\033QA13\r", "\033s2"));

    must(touchMarket(runtime, host, "V1"));
    EXPECT_THAT(prompts.messages(), ElementsAre("讀取重量為0,請重試!"));
    // B1 has no weightmk and is added with quantity 1. The refused touch before it left no line
    // behind, so B1 gets pkno 2.
    must(touchMarket(runtime, host, "B1"));
    EXPECT_THAT(documentLines(runtime, "pkno goodno tradeqty"), ElementsAre("1|V1|0.85", "2|B1|1"));
}

TEST(CattyField, ShowsCattiesAndTaelsInFourDigitsEach) {
    // Each number is set to the right in four places and the tenths of a tael are dropped. A part
    // that is zero or absent stays blank.
    EXPECT_EQ(cattyField("2斤5兩5"), "   2   5");
    EXPECT_EQ(cattyField("15兩0"), "      15");
    EXPECT_EQ(cattyField("10斤0兩0"), "  10    ");
    EXPECT_EQ(cattyField("   "), "        ");
}

} // namespace
} // namespace qn::tiles
