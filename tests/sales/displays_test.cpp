/*
 * Checks what the customer sees: the pole display on a serial port and the second screen kept in
 * two table files. `poleLayout` picks a layout by kind, mode and width, `poleLines` turns it and
 * the goods into text, and `showpole` sends that to the port. The second-screen test makes and
 * changes the tables here, then reads them from a Python process.
 */
#include "platform/base/text.h"
#include "sales/display_text.h"
#include "sales/second_screen.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"

namespace qn::sales {
namespace {

QString blanks(int count) {
    return {count, u' '};
}

QString wideBlanks(int count) {
    return {count, u'　'};
}

const Shown tea{"A烏龍茶葉", 2, 35, 74};

struct Displays : testing::Test, TestRuntime {};

TEST_F(Displays, APoleDisplayOnARealPortIsClearedAndNoCharacterIsSplit) {
    const TestTerminal terminal{folder.path(), 3};
    DevicePort port{runtime.paths()};
    port.handshaking = SerialPort::Handshaking::Hardware;
    const QStringList lines = poleLines(tea, *poleLayout(PoleLayout::GoodsLine, u'0', 20));
    // Each row is 20 bytes, 6 of them for the name: A and two Chinese characters take 5, a third
    // would need 7, so a blank fills the sixth.
    const auto expected =
        QByteArray::fromStdString(must(cp950::encode("\fA烏龍 X    2      70小計:" + blanks(13) + "74")));

    showpole(port, 4, lines);
    EXPECT_EQ(port.handshaking, SerialPort::Handshaking::Hardware);
    // The second pass shows that the first one gave the port back.
    for (int touch = 0; touch < 2; ++touch) {
        showpole(port, 3, lines);
        EXPECT_EQ(terminal.read(expected.size()), expected);
    }
    EXPECT_EQ(port.handshaking, SerialPort::Handshaking::Hardware);
    EXPECT_TRUE(failed(port.write("x"), Error::Failed, "not open"));
}

TEST(PoleLines, FollowTheKindAndTheCharacterMode) {
    using enum PoleLayout::Kind;
    const QString quantityLine = "Ｘ" + wideBlanks(4) + "２" + wideBlanks(7) + "７０";
    const QString totalLine = "小計：" + wideBlanks(10) + "７４";
    const QString price = "PRICE:" + blanks(22) + "70";
    // PriceAndTotal has lines of 30 columns in mode 0, and 15 for the total in mode 1. Mode 2 pads
    // the first line to double length: 30 characters for the name, 60 for the price.
    const std::tuple<PoleLayout::Kind, char16_t, QStringList> cases[]{
        {GoodsLine, u'1', {"Ａ烏龍茶葉" + wideBlanks(10), quantityLine, totalLine}},
        {GoodsLine, u'2', {"Ａ烏龍茶葉" + wideBlanks(25), quantityLine, totalLine}},
        {PriceAndTotal, u'0', {price, "TOTAL:" + blanks(22) + "74"}},
        {PriceAndTotal, u'1', {price, "TOTAL:" + blanks(7) + "74"}},
        {PriceAndTotal, u'2', {price + blanks(30), blanks(30), "TOTAL:" + blanks(22) + "74"}},
    };
    for (const auto& [kind, mode, expected] : cases)
        EXPECT_EQ(poleLines(tea, *poleLayout(kind, mode, 0)), expected);
    EXPECT_FALSE(poleLayout(GoodsLine, u'3', 0));
    EXPECT_EQ(poleLines({"茶😀", 1, 5, 5}, {GoodsLine, PoleLayout::HalfWidth, 10}),
              (QStringList{"X    1    ", "小計:    5"}));
}

TEST(DisplayText, NumbersGiveUpDecimalsFirstAndEveryCharacterHasATwin) {
    // 1234.56 needs 7 places. Six leave one decimal, five leave none, and in three the whole part
    // no longer fits, so stars stand in for a wrong number.
    EXPECT_EQ(fixedWidth(1234.56_d, 6, 2), "1234.6");
    EXPECT_EQ(fixedWidth(1234.56_d, 5, 2), " 1235");
    EXPECT_EQ(fixedWidth(1234.56_d, 3, 2), "***");
    EXPECT_EQ(displayable("茶😀"), "茶？");
    for (char16_t character = u' '; character <= u'~'; ++character)
        EXPECT_EQ(cp950::encode(fullWidth(QChar{character})).value_or("").size(), 2U) << char(character);
}

TEST_F(Displays, AnotherProcessReadsTheSecondScreen) {
    // With no tables yet, both calls must pass without a message box; the last check covers them
    // too.
    updscr2head(runtime.tables(), tea, 2);
    addscr2item(runtime.tables(), {{9, {{"goodname2", "no table yet"}}}});
    makeSecondScreen(runtime);

    updscr2head(runtime.tables(), tea, 2);
    addscr2item(runtime.tables(), {{1, {{"goodname2", "茶"}, {"okind", Value{}}}}, {2, {{"goodname2", "糖"}}}});
    updscr2item(runtime.tables(), {{2, {{"goodname2", "冰糖"}}}, {3, {{"goodname2", "never appended"}}}});
    // Row 1 is absent from the mirrored rows and gets its `delmark`, row 2 takes just the listed
    // field `rem`, and row 4 is new, so it is added with its name.
    mirrorscr2item(runtime.tables(), {{2, {{"goodname2", "kept"}, {"rem", "半斤"}}}, {4, {{"goodname2", "米"}}}},
                   {"rem"});

    EXPECT_EQ(runPython("from dbfread import DBF\n"
                        "for r in DBF('scr2_data.dbf', 'cp950', lowernames=True):\n"
                        "  print(r['scr_line1'], r['scr_line2'], r['itemcount'], r['tamount'], r['cashpay'])\n"
                        "for r in DBF('scr2_datai.dbf', 'cp950', lowernames=True):\n"
                        "  print(r['pkno'], r['goodname2'] + r['rem'], r['delmark'])\n",
                        folder.path())
                  .trimmed(),
              "A烏龍茶葉 2 X 35=70 2 74.0 0.0\n1 茶 1\n2 冰糖半斤 0\n4 米 0");
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
} // namespace qn::sales
