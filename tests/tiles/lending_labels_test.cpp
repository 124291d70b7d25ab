/*
 * Checks the tiles that lend goods, collect picked goods and fill the label forms, through what
 * they change in the tile's item, the pick buffer or the host's boxes. The test host records each
 * form as text and takes its answers from queues such as lendings and scales.answers, in order.
 * The lending tests reuse one LentItem from touch to touch, so each step starts from the state the
 * previous one left.
 */
#include "support/checks.h"
#include "support/test_server.h"
#include "support/tiles/counter.h"
#include "tiles/labels/labels.h"
#include "tiles/lending/lending.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

// Opens no document, unlike the fixtures for sales tiles, since these tests read items, boxes and
// forms instead of document lines.
struct Counter : testing::Test, TestRuntime {
    Counter() { zeroSettings(runtime); }
    TestHost host;
};

TEST_F(Counter, AnItemIsLentAndTakenBackThroughTheHostsForms) {
    makeShop(runtime, {{{"goodno", "B1"}, {"goodname", "書"}}}, {{{"ctmno", "M1"}, {"ctmname", "林"}}});
    // The first borrow form is declined, the second accepted, and the third answer accepts the
    // return.
    host.lendings = {false, true, true};
    LentItem item{"B1", "書", "M1", "", "", {}, true};
    host.whileClicked = {};

    EXPECT_EQ(must(touchLending(runtime, host, item, gobj)), Redrawn::FormSet);
    EXPECT_TRUE(item.pgstatus);
    // Writes the loan into the goods row by hand, since the host's form only gives an answer. The
    // next touch then has a member, a loan number and a date to read back into the item.
    must(must(runtime.tables().open("goods"))
             ->update(1, {{"ctmno", "M1"}, {"btradeno", "L9"}, {"bedate", QDate{2024, 6, 1}}}));
    EXPECT_EQ(must(touchLending(runtime, host, item, gobj)), Redrawn::FormSet);
    EXPECT_FALSE(item.pgstatus);
    EXPECT_EQ(item.pctmname, "林");
    EXPECT_EQ(item.ptradeno, "L9");
    EXPECT_EQ(item.pbedate, (QDate{2024, 6, 1}));
    // The item's pgstatus is false by now, so this touch opens the return form. The item is
    // cleared of its member even though the goods row still names M1.
    EXPECT_EQ(must(touchLending(runtime, host, item, gobj)), Redrawn::Tile);
    EXPECT_TRUE(item.pgstatus);
    EXPECT_EQ(item.pctmno, "");
    EXPECT_EQ(item.pgoodname, "書");
    EXPECT_THAT(host.forms, ElementsAre("borrowadd B1 M1", "borrowadd B1 M1", "retboradd B1 M1 L9"));
    // A goods number made of blanks counts as no goods.
    item.pgoodno = " ";
    EXPECT_EQ(must(touchLending(runtime, host, item, gobj)), Redrawn::Nothing);
}

TEST_F(Counter, TheServersItemComesBackWithItsNameAsItNowStands) {
    TestServer server;
    connectTo(runtime, server);
    makeServerTable(runtime, "st_goods", "goodno C(20), goodname C(40), ctmno C(10), btradeno C(16), bedate D",
                    {{{"goodno", "B1"}, {"goodname", "新書"}, {"ctmno", "M1"}, {"btradeno", "L1"}}});
    makeServerTable(runtime, "me_meb", "ctmno C(10), ctmname C(40)", {{{"ctmno", "M1"}, {"ctmname", "會員一"}}});
    host.lendings = {true, true};
    LentItem item{"B1", "舊書", "", "", "", {}, true};
    must(touchLending(runtime, host, item, gobjs));
    EXPECT_EQ(item.pctmname, "會員一");
    // The server's row was given no bedate, and that arrives as an invalid date.
    EXPECT_FALSE(item.pbedate.isValid());
    // The old name is put back so that the second touch, a return, has to fetch the new name
    // itself.
    item.pgoodname = "舊書";
    must(touchLending(runtime, host, item, gobjs));
    EXPECT_EQ(item.pgoodname, "新書");
}

TEST_F(Counter, ThePickBufferPacksItsEntriesAndHoldsTen) {
    PickBuffer buffer;
    // Slots 1 and 3 are left empty on purpose. The next pick closes these gaps, keeps the order A,
    // C, E and puts the new entry fourth, even though A is already in the buffer.
    buffer[0] = {"A", "a", "", 1};
    buffer[2] = {"C", "c", "", 2};
    buffer[4] = {"E", "e", "", 1};
    EXPECT_TRUE(pick(runtime, buffer, "A", "a", "pa"));
    QStringList slots;
    for (const Picked& entry : buffer)
        slots << entry.goodno + entry.quantity.toString(0);
    EXPECT_EQ(slots.join(u' '), "A1 C2 E1 A1 0 0 0 0 0 0");
    // Four slots are taken, so six more fill all ten. Picking X again takes a new slot each time,
    // and the eleventh entry is refused with a prompt.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(pick(runtime, buffer, "X", "x", ""));
    EXPECT_FALSE(pick(runtime, buffer, "Y", "y", ""));
    EXPECT_THAT(prompts.messages(), ElementsAre("選購暫存已滿"));

    settings.set(setting::rightsCheck, u'1');
    settings.setArray("_xur", Settings::Array(11, std::vector<Value>(7, Value{"0111111111"})));
    // Only _xSoftverno changes between the two calls. Together they open the goods form once, and
    // the last prompt is the refusal for lack of rights.
    openPickedGoods(runtime, host, "A");
    settings.setVariable("_xSoftverno", "001");
    openPickedGoods(runtime, host, "A");
    EXPECT_THAT(host.forms, ElementsAre("goods A"));
    EXPECT_EQ(prompts.messages().back(), "使用權限不足,不可使用此功能");
}

TEST_F(Counter, LabelTilesFillTheLabelFormAndPrintOnAWeight) {
    makeShop(runtime, {{{"goodno", "P1"},
                        {"gbarcode", "471P"},
                        {"goodname", "豬肉"},
                        {"spec", "里肌"},
                        {"unit", "盒"},
                        {"wunit", "kg"},
                        {"wgprice", 320},
                        {"gw", Decimal::parse("0.5").value()},
                        {"effdays", 10}}});
    must(touchLabel(runtime, host, "471P"));
    EXPECT_EQ(host.box(Box::fgetkey2), Value{"P1"});
    EXPECT_EQ(host.box(Box::getkey6), Value{1});
    EXPECT_EQ(host.box(Box::stextbox5), Value{"商品"});
    EXPECT_EQ(host.focused, Box::stextbox4);

    settings.set(Switch{Mark::Zero, 172}, u'1');
    settings.set(Switch{Mark::Two, 339}, u'1');
    settings.set(SettingField{Mark::Zero, 177, 2}, "03");
    // Two zero readings are passed over before 1.25 is taken, which uses up the queue.
    host.scales.answers = {0, 0, Decimal::parse("1.25").value()};
    host.boxes[Box::getkey6] = QDate{2024, 3, 1};
    must(touchPriceLabel(runtime, host, "P1"));
    EXPECT_EQ(host.box(Box::getkey2), Value{Decimal::parse("1.25").value()});
    // The date in getkey6 plus the goods' effdays: 1 March and 10 days make 11 March.
    EXPECT_EQ(host.box(Box::getkey5), (Value{QDate{2024, 3, 11}}));
    EXPECT_THAT(host.clicks, ElementsAre("scmdbtn2"));
    // No weight is left in the queue, so nothing is printed: the click count stays at 1 and the
    // focus goes to getkey1 without a message.
    must(touchPriceLabel(runtime, host, "471P"));
    EXPECT_EQ(host.clicks.size(), 1);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(host.focused, Box::getkey1);
}

} // namespace
} // namespace qn::tiles
