/*
 * Checks the rules behind the ordering pads by calling them directly, with no window: paging of
 * buttons, the texts that keep chosen tastes and set meals, scripts behind buttons, order totals,
 * pole display lines, and price texts and looks of buttons. Most results are flattened into one
 * string, so a single comparison covers the whole value. Where settings decide, a test sets them
 * on its own TestRuntime, and they hold until it sets them again, so the order of the steps within
 * a test matters.
 */
#include "orderpad/button_style.h"
#include "orderpad/choice_memo.h"
#include "orderpad/order_totals.h"
#include "orderpad/order_views.h"
#include "orderpad/paged_grid.h"
#include "orderpad/scripted_host.h"
#include "orderpad/udf_button.h"
#include "platform/base/text.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"

#include <QDir>
#include <QFile>

namespace qn::orderpad {
namespace {

// With room for 6 buttons, 5 rows fit on one page. A sixth row needs a pager, which takes a place:
// pages then hold 5 rows, and 11 rows make 3 pages.
TEST(PagedGrid, APageHoldsOneButtonLessOnceThereIsAPager) {
    const Structure columns = structureOf("pkno N(5)");
    const auto listOf = [&](int count) {
        std::vector<Row> rows;
        for (int i = 1; i <= count; ++i)
            rows.emplace_back(columns, i, std::vector<Value>{i});
        return rows;
    };
    // Written as page/pages:keys, so "3/3:11" is the last page with one row.
    const auto shown = [](const GridPage& page) {
        QStringList keys;
        for (const Row& row : page.rows)
            keys << QString::number(row["pkno"].integer());
        return QString{"%1/%2:%3"}.arg(page.page).arg(page.pageCount).arg(keys.join(u' '));
    };
    EXPECT_EQ(shown(firstPage(listOf(5), 6)), "1/1:1 2 3 4 5");
    EXPECT_EQ(shown(firstPage(listOf(6), 6)), "1/2:1 2 3 4 5");
    // An empty list is page 1 of 0, so a page count of 0 has to be expected by callers.
    EXPECT_EQ(shown(firstPage(listOf(0), 6)), "1/0:");
    const std::vector<Row> eleven = listOf(11);
    GridPage page = firstPage(eleven, 6);
    QStringList pages;
    for (const Turn turn : {Turn::Next, Turn::Next, Turn::Next, Turn::Back, Turn::Back, Turn::Back}) {
        // The caller keeps the position: page and page count of the last result go into the next
        // turn. A third Next stays on 3/3 and a third Back on 1/3, without wrapping round.
        page = turned(eleven, 6, page.pageCount, page.page, turn);
        pages << shown(page);
    }
    EXPECT_EQ(pages,
              (QStringList{"2/3:6 7 8 9 10", "3/3:11", "3/3:11", "2/3:6 7 8 9 10", "1/3:1 2 3 4 5", "1/3:1 2 3 4 5"}));
}

// An entry is a comma and a key filled up to ten characters. The last one may have lost its blanks
// and must still match whole: ",11" holds "11" but not "1". Adding "11" again neither doubles nor
// moves it.
TEST(ChoiceMemo, KeysMatchWholeEntriesAndSurviveTheFieldsTrailingBlanks) {
    ChoiceMemo tastes = ChoiceMemo::tastes(",11"); // as a table field gives ",11        " back
    EXPECT_FALSE(tastes.contains("1"));
    EXPECT_TRUE(tastes.contains("11"));
    tastes.add("1");
    tastes.add("11");
    EXPECT_EQ(tastes.text(), ",11        ,1         ");
    tastes.remove("11");
    EXPECT_EQ(tastes.text(), ",1         ");

    ChoiceMemo meal = ChoiceMemo::setMeal({});
    meal.add(choiceKey("MAIN", 1), 3);
    meal.add(choiceKey("SIDE", 1), 1);
    // Adding a key again replaces its quantity: 3 and then 12 gives 12, not 15, and the key keeps
    // its first place in keys().
    meal.add(choiceKey("MAIN", 1), 12);
    EXPECT_EQ(meal.quantityOf(choiceKey("MAIN", 1)), 12);
    EXPECT_FALSE(meal.contains(choiceKey("SIDE", 11)));
    EXPECT_EQ(meal.keys(), (QStringList{"MAIN                         1", "SIDE                         1"}));
}

TEST(UdfButton, RunsTheScriptNamedAfterItselfOrSaysItIsMissing) {
    TestRuntime test;
    QDir{test.folder.path()}.mkpath("prg");
    QFile script{test.folder.path("prg/tipbtn_click.js")};
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("msgbox('S tip added');");
    // Closed before the first click, so that the script's text is in the file when it is run.
    script.close();
    // The blank after the name is dropped, so this finds tipbtn_click.js; the message arrives
    // without its leading "S ".
    clickUdfButton(test.runtime, "tipbtn ");
    clickUdfButton(test.runtime, "voidbtn");
    // As a path this would lead to the script that exists, yet it is reported missing.
    clickUdfButton(test.runtime, "../prg/tipbtn");
    EXPECT_EQ(test.prompts.messages(), (QStringList{"tip added", "程式檔voidbtn_click未建立,請先建立!",
                                                    "程式檔../prg/tipbtn_click未建立,請先建立!"}));
}

// Two teas at 50 and one discount of -20 give 100 - 20 = 80, and 5 percent of that is the tax of
// 4. The discount line is known by its kind 折 and must be found under the English switch too.
TEST(OrderTotals, ADiscountLineCountsAsOneInEnglishToo) {
    TestRuntime test;
    test.settings.set(setting::english, '!');
    test.settings.setVariable("_xDiscountname", "Disc");
    test.settings.setVariable("cAmodec", "0");
    must(openOrderInMemory(
        test.runtime, {{"taxrate", 5}},
        {{{"line_no", 1}, {"pkno", 1}, {"goodname2", "Tea"}, {"tradeqty", 2}, {"saleprice", 50}},
         {{"line_no", 2}, {"pkno", 2}, {"goodname2", "Off"}, {"okind", "折"}, {"tradeqty", 1}, {"saleprice", -20}}}));
    ScriptedHost host;
    // Replaces the host's default invoice kind before the totals ask for it.
    host.kindOfInvoice = "Plus_tax";
    const sales::Document document = must(sales::Document::open(test.runtime));
    const OrderFigures figures = ordertotals(test.runtime, Pad::TwoLevel, document, host, false);
    EXPECT_EQ(figures.amount, 80);
    EXPECT_EQ(figures.discount, -20);
    EXPECT_EQ(figures.tax, 4);
}

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

// Layout '0' writes half-width text and '1' full-width digits, each to 30 places, where a Chinese
// or full-width character counts as two. Layout '2' makes a first line of 60 places, and '3' gives
// no lines at all.
TEST(PolePad, TheThreeLayoutsFillTheirWidths) {
    const Decimals decimals{};
    const QStringList half = padPoleLines("紅茶", 2, 94, 154, u'0', 30, decimals);
    EXPECT_EQ(half, (QStringList{"紅茶            X    2      94", "小計:                      154"}));
    const QStringList full = padPoleLines("紅茶", 2, 94, 154, u'1', 30, decimals);
    ASSERT_EQ(full.size(), 3);
    EXPECT_EQ(cp950::width(full[0]), 30);
    EXPECT_TRUE(full[1].contains("２　　　　　　　９４")) << qPrintable(full[1]);
    EXPECT_EQ(full[2], "小計：　　　　　　　　　１５４");
    EXPECT_EQ(cp950::width(padPoleLines("紅茶", 2, 94, 154, u'2', 30, decimals)[0]), 60);
    EXPECT_TRUE(padPoleLines("紅茶", 2, 94, 154, u'3', 30, decimals).isEmpty());
}

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

// Both texts take two decimals, and a price of 0 gives no text. A taste shows a sign and no
// currency: 12.5 becomes "+12.50", while -3 keeps its own minus.
TEST(ButtonStyle, PriceTextsTakeTheUnitPriceDecimalsAndTheCurrencyWord) {
    TestRuntime test;
    test.settings.setVariable("cPridec", "2");
    const struct {
        QChar ownWord;
        const char* price;
        const char *goods, *taste;
    } cases[] = {{' ', "12.5", "NT$12.50", "+12.50"},
                 {'!', "12.5", "US$12.50", "+12.50"},
                 {' ', "-3", "NT$-3.00", "-3.00"},
                 {' ', "0", "", ""}};
    // The own currency word is stored with a leading blank, which "US$12.50" no longer has. It is
    // used only where the switch at 95 is '!'; otherwise the text begins with NT$.
    test.settings.set(SettingField{Mark::Zero, 92, 3}, " US");
    for (const auto& c : cases) {
        // Set for each case, because the cases share one runtime and the '!' of the second would
        // otherwise last into the third.
        test.settings.set(Switch{Mark::Zero, 95}, c.ownWord);
        const Decimal price = Decimal::leading(QString{c.price});
        EXPECT_EQ(goodsPriceText(price, test.settings), c.goods) << c.price << ' ' << c.ownWord.toLatin1();
        EXPECT_EQ(tastePriceText(price, test.settings), c.taste) << c.price;
    }
}

TEST(ButtonStyle, RowsKindsAndSettingsDecideTheLook) {
    TestRuntime test;
    const Structure goods = structureOf("tsgcolor N(10), tsgfont C(30), tsgbcolor N(10)");
    const Structure kinds = structureOf("tskcolor N(10), tskfont C(30)");
    const StyleColumns columns{"tsgcolor", "tsgfont", "tsgbcolor"};
    const StyleDefaults defaults{"標楷體,14,", 0xEEEEEE};
    const Row kind{kinds, 1, {255, "Arial,12,"}};
    // Reads background, text colour, font, size. The default background 0xEEEEEE appears as
    // 15658734.
    const auto shown = [](const ButtonStyle& style) {
        return QString{"%1 %2 %3 %4"}.arg(style.back).arg(style.text).arg(style.font).arg(style.size);
    };
    // Zero and an empty font in the row mean "not set". The kind gives 255 and Arial 12, but has
    // no background column, so the background falls back to the default.
    EXPECT_EQ(shown(mainPadStyle({goods, 1, {0, "", 0}}, columns, true, &kind, defaults)), "15658734 255 Arial 12")
        << "a goods takes its kind's colour and font";
    EXPECT_EQ(shown(mainPadStyle({goods, 1, {65280, "Serif,", 1}}, columns, true, &kind, defaults)), "1 65280 Serif 0")
        << "its own win; a font without a second comma keeps the size";
    // With the flag false neither the row nor the kind counts: only the default background is
    // left, with no font.
    EXPECT_EQ(shown(mainPadStyle({goods, 1, {65280, "Serif,", 1}}, columns, false, &kind, defaults)), "15658734 0  0");
    EXPECT_EQ(shown(twoLevelStyle({goods, 1, {65280, "", 7}}, columns, test.settings, defaults)),
              "15658734 0 標楷體 14")
        << "8:136 '0' switches every style off";
    // The loop turns on all three switches; turning 137 off again afterwards takes away the row's
    // background alone.
    for (const int position : {136, 137, 138})
        test.settings.set(Switch{Mark::Eight, position}, '1');
    EXPECT_EQ(shown(twoLevelStyle({goods, 1, {65280, "", 7}}, columns, test.settings, defaults)), "7 65280 標楷體 14");
    test.settings.set(Switch{Mark::Eight, 137}, '0');
    EXPECT_EQ(shown(twoLevelStyle({goods, 1, {65280, "", 7}}, columns, test.settings, defaults)),
              "15658734 65280 標楷體 14");
    const Structure bare = structureOf("goodname C(20)");
    // Switches 136 and 138 are still on here, so it is the missing column that brings the defaults
    // back.
    EXPECT_EQ(shown(twoLevelStyle({bare, 1, {"x"}}, columns, test.settings, defaults)), "15658734 0 標楷體 14")
        << "a table without the font column has no styles";
    test.settings.set(setting::english, '!');
    EXPECT_EQ(shown(twoLevelStyle({goods, 1, {65280, "Serif,9,", 7}}, columns, test.settings, defaults)),
              "15658734 65280 Arial 9")
        << "the English switch writes in Arial at the row's size";
    // Without styles the English switch still changes the font to Arial, at the default size 14.
    EXPECT_EQ(shown(twoLevelStyle({bare, 1, {"x"}}, columns, test.settings, defaults)), "15658734 0 Arial 14");
}

} // namespace
} // namespace qn::orderpad
