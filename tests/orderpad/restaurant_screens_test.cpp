/*
 * Drives the restaurant's screens by mouse clicks, from the table map through the order form and
 * its option forms, and checks both what the widgets show and what the tables hold. A click on a
 * table returns only when the forms it opened are closed, so the handlers for those forms, given
 * to whenShown, and the answers to questions are set up before the click. One test walks through a
 * whole visit on a single map, each step building on the tables the last one left; the others open
 * one form directly.
 */
#include "orderpad/order_views.h"
#include "orderpad/pad_store.h"
#include "orderpad/screen_driving.h"
#include "orderpad/ui/pad_grid.h"
#include "orderpad/ui/table_map_view.h"
#include "restaurant/option_dialog.h"
#include "restaurant/order_screen.h"
#include "restaurant/restaurant_data.h"
#include "restaurant/table_screen.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace qn::restaurant {
namespace {

using orderpad::PadGrid;
using orderpad::TableCommand;

// Settings and tables are made in the constructor, before a test body can build a screen on the
// runtime.
struct RestaurantScreens : Looked, testing::Test, TestRuntime {
    RestaurantScreens() {
        useRestaurantSettings(runtime);
        must(makeRestaurantTables(runtime));
    }

    // Each read opens a new store, so the checks see the stored row and not what a screen has in
    // hand. The table must exist, as value() is taken unchecked.
    Row table(const QString& area, const QString& number) {
        orderpad::PadStore store{runtime, false};
        return must(store.first(orderpad::table::tstable, {{"areano", area}, {"tableno", number}})).value();
    }

    // The button is looked up by its key at every touch, since splitting and undoing add and
    // remove buttons. A failed ASSERT leaves only this helper, not the test that called it.
    void touchTable(TableScreen& screen, std::int64_t pkno) {
        orderpad::TableButtonWidget* button = screen.map()->button(pkno);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

TEST_F(RestaurantScreens, AWaiterSeatsOrdersASetMealWithTastesMovesSplitsAndUndoes) {
    TableScreen screen{runtime, false};
    screen.resize(1366, 768);
    screen.show();
    shoot(&screen, "table-map");

    // Seat A2 and order a set meal, with a taste on its main dish.
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    whenShown("output4", [&](QWidget* form) {
        // The cast is unchecked and relies on the form named "output4" being an OrderScreen.
        auto* order = static_cast<OrderScreen*>(form);
        touch(order->menus(), "餐點");
        touch(order->kinds(), "套餐");
        // Set up before the set meal is touched, because that touch opens the form, and the lines
        // are counted right after it.
        whenShown("tsbomadd2", [&](QWidget* options) {
            auto* meal = static_cast<OptionDialog*>(options);
            touch(meal->items(), "炸排骨");
            touch(meal->groups(), "湯品");
            touch(meal->items(), "味噌湯");
            shoot(meal, "set-meal");
            click(meal, "okbtn");
        });
        touch(order->goods(), "午間套餐");
        QTableWidget* lines = order->lines();
        ASSERT_EQ(lines->rowCount(), 3);
        // Tastes go to the selected line, so the main dish is chosen before they are touched.
        lines->selectRow(1); // the main dish of the set
        touch(order->tastes(), "加蛋");
        touch(order->tastes(), "小辣");
        // 加蛋 was touched first but stands second: the text does not follow the order of the
        // touches.
        EXPECT_EQ(lines->item(1, 3)->text(), "小辣,加蛋")
            << qPrintable(prompts.messages().join(u'|')) << lines->item(0, 3)->text().toStdString()
            << lines->item(2, 3)->text().toStdString();
        EXPECT_EQ(lines->item(0, 2)->text(), "190") << "the set takes the taste's price";
        shoot(order, "ordering");
        click(order, "sendbtn");
    });
    touchTable(screen, 2);
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "用餐中");
    EXPECT_EQ(table("A", "A2")["tamount"].number(), 190);
    // Sending gives up the station's mark on the table.
    EXPECT_EQ(table("A", "A2")["opmark"].integer(), 0);
    EXPECT_TRUE(screen.isTimerOn());

    // Move it to A3.
    QTest::mouseClick(screen.command(TableCommand::Change), Qt::LeftButton);
    touchTable(screen, 2);
    // The answer is queued before the target is touched, as the question comes up during that
    // touch.
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen, 3);
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "");
    EXPECT_EQ(table("A", "A3")["tamount"].number(), 190);
    EXPECT_EQ(prompts.messages().last(), "換桌完成!");

    // The order went along: A3 opens on its lines.
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    // The checks inside the handler would be skipped unnoticed if the form never opened; this flag
    // makes that a failure.
    bool reopened = false;
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        reopened = true;
        EXPECT_EQ(order->lines()->rowCount(), 3);
        EXPECT_EQ(order->lines()->item(1, 3)->text(), "小辣,加蛋");
        // Leaving by cancel must not touch the kept order: the amount is still 190 below.
        click(order, "cancelbtn");
    });
    touchTable(screen, 3);
    EXPECT_TRUE(reopened);
    EXPECT_EQ(table("A", "A3")["tamount"].number(), 190);

    // Split A4 in three, and undo it.
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    whenShown("sptable", [](QWidget* form) { click(form, "split3"); });
    touchTable(screen, 4);
    EXPECT_EQ(prompts.messages().last(), "A4拆桌作業完成!") << qPrintable(prompts.messages().join('|'));
    // Three parts are A4 itself and two new tables, which take the keys 11 and 12 on the map.
    ASSERT_TRUE(screen.map()->button(11));
    ASSERT_TRUE(screen.map()->button(12));
    EXPECT_EQ(screen.map()->button(11)->look().caption, "A4-1");
    shoot(&screen, "table-map-split");
    // The same command on a table that is already split asks whether to undo the split.
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen, 4);
    EXPECT_EQ(prompts.messages().last(), "桌位併桌已取消完成!");
    // Lets queued events run before the map is asked for the buttons that should be gone.
    QApplication::processEvents();
    EXPECT_FALSE(screen.map()->button(11));
    EXPECT_EQ(table("A", "A4")["tablebind"].integer(), 0);
}

TEST_F(RestaurantScreens, TheSizeFormOfBlackTeaShowsItsSizesGroupsAndItems) {
    orderpad::PadStore store{runtime, false};
    // The form is built without an order screen, straight from a goods code filled up with blanks
    // to ten characters.
    OptionDialog form{store, OptionDialog::Kind::SizesAndSeasonings, {"M1        ", 1, 1, false}, {}, "紅茶", nullptr};
    form.show();
    touch(form.sizes(), "大");
    touch(form.groups(), "加料");
    touch(form.items(), "珍珠");
    touch(form.groups(), "冰量");
    touch(form.items(), "去冰");
    shoot(&form, "sizes-and-seasonings");
    EXPECT_EQ(form.options().sizeName, "大");
    // The ice was chosen last but stands first, and the pearls carry their extra price of 10. The
    // choice in the first group survived the change to another group.
    EXPECT_EQ(form.options().seasoningNames, "去冰,珍珠(+10)");
    EXPECT_TRUE(form.items()->button(1)->isChecked());
}

TEST_F(RestaurantScreens, TheTwoLevelPadAddsASetMealAndItsPagersSpeakEnglishUnderTheSwitch) {
    for (const bool english : {false, true}) {
        // The fixture's settings outlast a pass, so the switch is written each time, with a blank
        // for off.
        settings.set(setting::english, english ? '!' : ' ');
        OrderScreen order{runtime, false, {"B1", "12:00", "B", "S02", "", false}, nullptr};
        order.resize(1366, 768);
        order.show();
        order.pads()->setCurrentIndex(1);
        touch(order.categories(), "餐點");
        touch(order.menuItems(), "小吃套餐");
        // The set meal and its three parts; the name of a part begins with a dash.
        ASSERT_EQ(order.lines()->rowCount(), 4);
        EXPECT_EQ(order.lines()->item(1, 0)->text(), "-滷肉飯");
        EXPECT_EQ(order.tastes()->nextButton()->text(), english ? "PgDn" : "下頁");
        shoot(&order, english ? "two-level-english" : "two-level");
        prompts.answers.push_back(Answer::Yes); // leave without sending
        order.reject();
        EXPECT_EQ(prompts.messages().last(), "尚未送出的點餐將不保留,確定離開?");
        // Empties the order in memory, so that the second pass counts four lines again and not
        // those of the first.
        must(orderpad::openOrderInMemory(runtime, {}));
    }
}

} // namespace
} // namespace qn::restaurant
