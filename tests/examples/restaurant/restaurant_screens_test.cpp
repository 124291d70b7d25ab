/*
 * Drives the restaurant's screens the way a waiter's finger would and compares what they show with
 * what the store then holds. The fixtures fill a fresh set of sample tables, either in local files
 * or on a test server, so the same steps run against both. Because a touch can open modal forms, a
 * test first hands its reactions to whenShown by form name and queues its answers in prompts, then
 * touches the table. Control comes back to the test when the forms have closed, and the stored
 * rows are read anew. A final suite starts the whole program with the company's decimal places.
 */
#include "core/decimals.h"
#include "core/positions.h"
#include "core/ui/translations.h"
#include "examples/restaurant/screen_driving.h"
#include "orderpad/area_table_map.h"
#include "orderpad/order_views.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "orderpad/table_look.h"
#include "orderpad/ui/pad_grid.h"
#include "orderpad/ui/table_map_view.h"
#include "restaurant/area_screen.h"
#include "restaurant/layout_editor.h"
#include "restaurant/option_dialog.h"
#include "restaurant/order_screen.h"
#include "restaurant/restaurant_data.h"
#include "restaurant/screen_parts.h"
#include "restaurant/table_screen.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace qn::restaurant {
namespace {

using orderpad::PadGrid;
using orderpad::TableCommand;
using orderpad::table::toutpi;

/// The restaurant's sample tables in the working folder, or on the tests' server.
struct Restaurant : Looked, testing::TestWithParam<bool>, TestRuntime {
    // Both branches end with the same samples for the chosen layout. Locally they are written as
    // files and the constructor is done; otherwise the test server is started first, the runtime
    // is connected to it, and each sample becomes a server table under the name that serverNameOf
    // gives for this layout.
    explicit Restaurant(MapLayout layout) {
        useRestaurantSettings(runtime);
        if (!onServer()) {
            must(makeRestaurantTables(runtime, layout));
            return;
        }
        connectTo(runtime, server.emplace());
        for (const SampleTable& sample : restaurantSamples(layout))
            makeServerTable(runtime, serverNameOf(sample.name, layout), sample.fields, sample.rows);
    }

    // The test parameter is the only thing that selects the place of the data: false for local
    // files, true for the server. Code that bypasses the screens has to ask it as well, since only
    // one of the two places has been filled.
    bool onServer() const { return GetParam(); }
    // Gives a new store over the shared runtime at each call, so a test can write behind a
    // screen's back or read what was stored without using the screen's own objects.
    orderpad::PadStore store() { return {runtime, onServer()}; }

    // Empty in local runs, so those start no server. As a member it lives until the test has
    // ended, and it is destroyed before the base classes, hence before the runtime that was
    // connected to it.
    std::optional<TestServer> server;
};

// Fixture for the layout in which each table has a row of its own, found by area and table number.
// The tests of the other layout use AreaMapScreen.
struct RestaurantScreens : Restaurant {
    RestaurantScreens() : Restaurant(MapLayout::OneATable) {}

    // Reads the row from the store at each call, so an expectation written with it checks what is
    // stored now and not what a screen remembers. The table must exist, as the value is taken
    // without a check.
    Row table(const QString& area, const QString& number) {
        orderpad::PadStore store{runtime, onServer()};
        return must(store.first(orderpad::table::tstable, {{"areano", area}, {"tableno", number}})).value();
    }

    // Clicks the middle of the button with this pkno on the floor that shows. The assertion leaves
    // only this helper when there is no such button; the calling test goes on. Reactions to forms
    // that the click opens must be set up before the call.
    void touchTable(TableScreen& screen, std::int64_t pkno) {
        orderpad::TableButtonWidget* button = screen.map()->button(pkno);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    /// Orders these main dishes at the table of the floor that shows, and sends them.
    void orderAt(TableScreen& screen, std::int64_t pkno, const QStringList& dishes) {
        // Both reactions are registered before the touch at the end, because the forms open while
        // that touch is still being handled. The first form asks what to do with the table, and
        // op1 goes on to the order.
        whenShown("class2", [](QWidget* form) { click(form, "op1"); });
        // The dishes are captured by value, so the reaction does not depend on the caller's list
        // whenever the form comes up.
        whenShown("output4", [dishes](QWidget* form) {
            // The form is recognised by its object name alone; the cast is not checked at run
            // time, so "output4" must stay the name of an OrderScreen.
            auto* ordering = static_cast<OrderScreen*>(form);
            // Menu, then kind, then goods: the goods grid offers what belongs to the kind touched
            // before it, so the order of these touches matters.
            touch(ordering->menus(), "餐點");
            touch(ordering->kinds(), "主餐");
            for (const QString& dish : dishes)
                touch(ordering->goods(), dish);
            click(ordering, "sendbtn");
        });
        touchTable(screen, pkno);
    }
};

// Follows one order through the table map: the amount of 190 is stored at A2, has to move to A3
// with its lines, and must survive a reopening that sends nothing. The split of A4 at the end uses
// a table that the order never touched.
TEST_P(RestaurantScreens, AWaiterSeatsOrdersASetMealWithTastesMovesSplitsAndUndoes) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    shoot(&screen, "table-map");

    // Seat A2 and order a set meal, with a taste on its main dish.
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    // Runs inside touchTable further down, while that call waits for the form. The references
    // captured here stay valid because the test function has not returned yet.
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        touch(order->menus(), "餐點");
        touch(order->kinds(), "套餐");
        // Nested, because the touch on the set meal below opens the options form before it
        // returns. Registered after that touch, this reaction would come too late to make the
        // choices.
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
        // The set itself takes one line, and the two choices made in the options form take one
        // each.
        ASSERT_EQ(lines->rowCount(), 3);
        lines->selectRow(1); // the main dish of the set
        touch(order->tastes(), "加蛋");
        touch(order->tastes(), "小辣");
        // Column 3 holds the tastes. They were touched as 加蛋 and then 小辣, yet read 小辣,加蛋, so the
        // text does not follow the order of the touches.
        EXPECT_EQ(lines->item(1, 3)->text(), "小辣,加蛋")
            << qPrintable(prompts.messages().join(u'|')) << lines->item(0, 3)->text().toStdString()
            << lines->item(2, 3)->text().toStdString();
        // Column 2 holds the price. The taste was put on row 1, but its surcharge shows in row 0,
        // and the same 190 is what the table row carries after the send.
        EXPECT_EQ(lines->item(0, 2)->text(), "190") << "the set takes the taste's price";
        shoot(order, "ordering");
        click(order, "sendbtn");
    });
    touchTable(screen, 2);
    // By now the touch has returned and the order has been sent, so these rows show the finished
    // state.
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "用餐中");
    EXPECT_EQ(table("A", "A2")["tamount"].number(), 190);
    // The mark is 1 while a station holds the table for an order, so 0 says that the send gave the
    // table back.
    EXPECT_EQ(table("A", "A2")["opmark"].integer(), 0);
    EXPECT_TRUE(screen.isTimerOn());

    // Move it to A3.
    QTest::mouseClick(screen.command(TableCommand::Change), Qt::LeftButton);
    // A move takes two touches, first the table to leave and then the one to go to. The question
    // comes with the second touch, so the Yes is queued between them.
    touchTable(screen, 2);
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen, 3);
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "");
    EXPECT_EQ(table("A", "A3")["tamount"].number(), 190);
    EXPECT_EQ(prompts.messages().last(), "換桌完成!");

    // The order went along: A3 opens on its lines.
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    // Expectations inside a reaction are not run if the form never opens. The flag turns that
    // silent case into a failure.
    bool reopened = false;
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        reopened = true;
        EXPECT_EQ(order->lines()->rowCount(), 3);
        EXPECT_EQ(order->lines()->item(1, 3)->text(), "小辣,加蛋");
        // Nothing was added to the reopened order, so no answer is queued for leaving it. The
        // amount checked after the touch shows that leaving did not store anything different.
        click(order, "cancelbtn");
    });
    touchTable(screen, 3);
    EXPECT_TRUE(reopened);
    EXPECT_EQ(table("A", "A3")["tamount"].number(), 190);

    // Split A4 in three, and undo it.
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    // Splitting in three keeps A4 and adds two tables, which appear as pkno 11 and 12 with
    // captions such as A4-1.
    whenShown("sptable", [](QWidget* form) { click(form, "split3"); });
    touchTable(screen, 4);
    EXPECT_EQ(prompts.messages().last(), "A4拆桌作業完成!") << qPrintable(prompts.messages().join('|'));
    // Asserted and not merely expected, since the next lines use the buttons through these
    // pointers.
    ASSERT_TRUE(screen.map()->button(11));
    ASSERT_TRUE(screen.map()->button(12));
    EXPECT_EQ(screen.map()->button(11)->look().caption, "A4-1");
    shoot(&screen, "table-map-split");
    // The same command on a table that is already split undoes the split. It asks first, hence the
    // queued Yes, and no sptable form has to be answered.
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen, 4);
    EXPECT_EQ(prompts.messages().last(), "桌位併桌已取消完成!");
    // Pending events run before the lookup, so that the map is judged after it has settled. A
    // button that is gone is reported as null.
    QApplication::processEvents();
    EXPECT_FALSE(screen.map()->button(11));
    EXPECT_EQ(table("A", "A4")["tablebind"].integer(), 0);
}

// Clearing a table drops its open order whole: the head and its lines go together, and another table's order stays.
// One English word, two Chinese ones: the maps clear a table (清桌) where the keyboard clears an entry (清除), and the
// order's first column holds the goods' names (品名) where the retail grid's holds line numbers (項次).
TEST_P(RestaurantScreens, TheMapsClearTablesAndTheOrderNamesItsGoodsInTheirOwnWords) {
    // A translator that is destroyed takes itself out of the application, so the installation ends
    // with this test and the next one starts without it.
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        // '!' switches English on and a blank switches it off. The switch is set before the
        // screens of each pass are built, so both passes start with new screens in their language.
        settings.set(setting::english, english ? '!' : ' ');
        const TableScreen tables{runtime, onServer()};
        const AreaScreen areas{runtime, onServer()};
        // The casts give both screens one common type, which the list in the loop needs. Both maps
        // name the button cmdclear, so one lookup serves for the two.
        for (const QWidget* map : {static_cast<const QWidget*>(&tables), static_cast<const QWidget*>(&areas)})
            EXPECT_EQ(map->findChild<QPushButton*>("cmdclear")->text(), english ? "Clear" : "清桌");
        // Opened without the map, so the request names by hand what a touch on A5 would otherwise
        // supply.
        const OrderScreen order{runtime, onServer(), {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
        EXPECT_EQ(order.lines()->horizontalHeaderItem(0)->text(), english ? "Item" : "品名");
    }
}

// Two tables are given two dishes each, and 燙青菜 is ordered at both. Only the trade number tells
// the two lines apart, so a clear that removed too much or too little would show in the list.
TEST_P(RestaurantScreens, ClearingATableDropsItsOrderHeadAndLinesTogether) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    orderAt(screen, 2, {"滷肉飯", "燙青菜"});
    orderAt(screen, 3, {"雞腿飯", "燙青菜"});
    // Each kept order as its desk and the number of its lines, read by a reader of our own or, locally, another's.
    const auto kept = [&] {
        // The result is two strings, the heads as "desk tradeno" and the lines as "tradeno dish",
        // each joined with '|'. Both ways of reading produce the same form, so the expectations
        // need not know where the data lies.
        QStringList heads, lines;
        if (onServer()) {
            for (const Row& head : must(store().rows(orderpad::table::toutp, {}, {"deskno"})))
                heads << sales::textOf(head, "deskno") + u' ' + sales::textOf(head, "tradeno");
            for (const Row& line : must(store().rows(toutpi, {}, {"tradeno", "pkno"})))
                lines << sales::textOf(line, "tradeno") + u' ' + sales::textOf(line, "goodname2");
        } else {
            // Locally the files are read by a separate Python library, so the check does not lean
            // on the code that wrote them. H and L mark heads and lines in the one output, and the
            // two characters are cut off again below.
            const QString read = runPython("from dbfread import DBF\n"
                                           "for r in DBF('toutp.dbf', 'cp950', lowernames=True):\n"
                                           "  print('H', r['deskno'], r['tradeno'])\n"
                                           "for r in DBF('toutpi.dbf', 'cp950', lowernames=True):\n"
                                           "  print('L', r['tradeno'], r['goodname2'])\n",
                                           folder.path("restaurant"));
            for (const QString& row : read.split(u'\n', Qt::SkipEmptyParts))
                (row.startsWith("H ") ? heads : lines) << row.mid(2).trimmed();
        }
        // Sorted here, so that the comparison does not depend on the order in which either reader
        // returns the rows.
        heads.sort();
        lines.sort();
        return QStringList{heads.join(u'|'), lines.join(u'|')};
    };
    const QStringList before = kept();
    // The trade numbers are not known beforehand and are taken from the heads. With "A2 T1|A3 T2"
    // the first part between bars is "A2 T1", whose text after the blank gives T1; the rest after
    // the bar gives T2 in the same way.
    const QString a2 = before[0].section(u'|', 0, 0).section(u' ', 1), a3 = before[0].section(u'|', 1).section(u' ', 1);
    ASSERT_EQ(before[0], "A2 " + a2 + "|A3 " + a3);
    // Three bars join four lines, two for each table.
    ASSERT_EQ(before[1].count(u'|'), 3) << qPrintable(before[1]);

    // Under this command a touch only picks a table. The clearing happens when the carry-out
    // button is pressed.
    QTest::mouseClick(screen.command(TableCommand::Clear), Qt::LeftButton);
    touchTable(screen, 2);
    QTest::mouseClick(screen.carryOutButton(), Qt::LeftButton);
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "");
    // Both remaining lines start with A3's trade number, so the dish decides their order: 燙
    // (U+71D9) sorts before 雞 (U+96DE), although the chicken was ordered first.
    EXPECT_EQ(kept(), (QStringList{"A3 " + a3, a3 + " 燙青菜|" + a3 + " 雞腿飯"}))
        << "the cleared table's lines go with its head";
    EXPECT_EQ(screen.map()->button(2)->look().state, "");
}

// Two areas that come to share a table number keep each other's orders: the number cannot tell them apart, so the map
// refuses to open, move or clear either, names both areas, and changes nothing.
TEST_P(RestaurantScreens, TwoAreasSharingATableNumberKeepEachOthersOrders) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    // The floor has to be switched before each order, because pkno is looked up among the tables
    // of the floor that shows: pkno 1 is B1 here, and pkno 2 on the other floor is A2.
    QTest::mouseClick(screen.area("B"), Qt::LeftButton);
    orderAt(screen, 1, {"雞腿飯"});
    QTest::mouseClick(screen.area("A"), Qt::LeftButton);
    orderAt(screen, 2, {"滷肉飯"});
    // Another program numbers B1 anew as A2, its order with it.
    must(store().execute("update " + store().nameOf(orderpad::table::tstable) +
                         " set tableno = 'A2' where areano = 'B' and tableno = 'B1'"));
    // The open order's head is renamed along with the table, otherwise it would still point at B1
    // and the two orders would not collide.
    must(
        store().execute("update " + store().nameOf(orderpad::table::toutp) + " set deskno = 'A2' where deskno = 'B1'"));
    // A snapshot of both heads and both table rows. The heads are read by amount, since their desk
    // numbers are equal and could not give a fixed order.
    const auto kept = [&] {
        QStringList seen;
        for (const Row& head : must(store().rows(orderpad::table::toutp, {}, {"tamount"})))
            seen << sales::textOf(head, "deskno") + u' ' + head["tamount"].number().toString();
        for (const char* area : {"A", "B"})
            seen << QString{area} + u' ' + sales::textOf(table(area, "A2"), "nowcond") + u' ' +
                        table(area, "A2")["tamount"].number().toString();
        return seen;
    };
    const QStringList before = kept();
    // Proves the collision before anything is touched: two heads for desk A2, of 45 and 110, and
    // one dining table in each area with the matching amount.
    ASSERT_EQ(before, (QStringList{"A2 45", "A2 110", "A 用餐中 45", "B 用餐中 110"}));
    // An order form that opens all the same is closed, so that the test goes on and fails.
    bool opened = false;
    // The timer is started before the touch, because an order form would hold the test inside the
    // touch. It fires after 1.5 seconds in whichever event loop runs then, closes the modal form
    // if there is one, and notes that it was there.
    const auto closeAnyForm = [&] {
        QTimer::singleShot(1500, [&] {
            if (QWidget* form = QApplication::activeModalWidget()) {
                opened = true;
                form->close();
            }
        });
    };
    // The first place takes the area that was touched and the second the other one, so the two
    // floors expect the areas in opposite order.
    const QString refused = "Table A2 is in area %1 and in area %2. An open order names its table by number alone, so "
                            "this table's order cannot be told from the other's: give the tables numbers of their own "
                            "first.";
    // The pkno values still differ although both tables are now called A2: the renaming changed
    // the number that is shown, not the pkno by which the map finds its buttons.
    for (const auto& [area, pkno] : {std::pair{"A", 2}, std::pair{"B", 1}}) {
        QTest::mouseClick(screen.area(area), Qt::LeftButton);
        const QString said = refused.arg(area, QString{area} == "A" ? "B" : "A");
        for (const TableCommand command : {TableCommand::Order, TableCommand::Change, TableCommand::Clear}) {
            QTest::mouseClick(screen.command(command), Qt::LeftButton);
            closeAnyForm();
            touchTable(screen, pkno);
            EXPECT_EQ(prompts.messages().last(), said) << static_cast<int>(command);
            // Pressed after each refusal to show that the refused touch left no pick behind. For
            // Clear this is the step that would otherwise remove an order.
            QTest::mouseClick(screen.carryOutButton(), Qt::LeftButton);
        }
        shoot(&screen, QString{"table-map-shared-number-"} + area);
    }
    // Longer than the 1500 ms of the last timer, so that timer has fired before the flag is read
    // and before the variable it refers to goes out of scope.
    QTest::qWait(1600);
    EXPECT_FALSE(opened);
    EXPECT_EQ(kept(), before);
}

// The hint lists the picks by their table numbers, and a merge its main table first.
TEST_P(RestaurantScreens, TheHintNamesThePickedTablesByTheirNumbers) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    auto* hint = screen.findChild<QLabel*>("stextbox1");
    QTest::mouseClick(screen.command(TableCommand::Clear), Qt::LeftButton);
    // The number shown comes from the table and not from its place among the picks: the button
    // with pkno 10 is listed as A10.
    touchTable(screen, 2);
    touchTable(screen, 10);
    EXPECT_TRUE(hint->text().endsWith(": picked A2, A10")) << qPrintable(hint->text());
    // Switching to the other command drops the earlier picks. The next hint names A3 alone, and
    // the first table touched becomes the main one.
    QTest::mouseClick(screen.command(TableCommand::Merge), Qt::LeftButton);
    touchTable(screen, 3);
    EXPECT_TRUE(hint->text().endsWith(": main table A3, merged none yet")) << qPrintable(hint->text());
    touchTable(screen, 4);
    EXPECT_TRUE(hint->text().endsWith(": main table A3, merged A4")) << qPrintable(hint->text());
    shoot(&screen, "table-map-merge-hint");
}

// A send that fails stores nothing, and the waiter is told so with a stop, the order still on the screen.
TEST_P(RestaurantScreens, AFailedSendSaysThatNothingWasSentAndKeepsTheOrder) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    // Minus one stands for a reaction that never ran. A plain 0 could not be told from an order
    // that lost its lines.
    int rowsLeft = -1;
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        touch(order->menus(), "餐點");
        touch(order->kinds(), "主餐");
        touch(order->goods(), "滷肉飯");
        // The fault lasts as long as this object does, so it can be limited to the send. On the
        // server the same effect comes from renaming the table of the lines for a moment.
        std::optional<Fault> full;
        if (onServer())
            must(store().execute("alter table st_toutpi rename to st_toutpi_away"));
        else
            full.emplace(Fault::DiskFull, 1);
        click(order, "sendbtn");
        // Lifted before the rest of the reaction, so that only the send meets the full disk and
        // leaving the form works normally. The server's table gets its name back for the same
        // reason.
        full.reset();
        rowsLeft = order->lines()->rowCount();
        ASSERT_TRUE(order->isVisible());
        if (onServer())
            must(store().execute("alter table st_toutpi_away rename to st_toutpi"));
        // The line is still unsent, so leaving asks whether to give it up.
        prompts.answers.push_back(Answer::Yes);
        click(order, "cancelbtn");
    });
    touchTable(screen, 2);
    EXPECT_EQ(rowsLeft, 1);
    ASSERT_FALSE(prompts.boxes.empty());
    // The whole list is searched, because leaving the form asked a further question and the
    // failure is therefore not the last message.
    const auto sent = std::ranges::find_if(
        prompts.boxes, [](const Box& box) { return box.text.startsWith("Nothing of this order was sent: "); });
    ASSERT_NE(sent, prompts.boxes.end()) << qPrintable(prompts.messages().join(u'|'));
    EXPECT_EQ(sent->icon, Box::Icon::Stop);
    EXPECT_TRUE(sent->text.endsWith("The order stays on the screen; send it again.")) << qPrintable(sent->text);
    // Neither the table nor the head may show a trace of the order, so the send must store all of
    // it or none.
    EXPECT_EQ(sales::textOf(table("A", "A2"), "nowcond"), "");
    EXPECT_TRUE(must(store().rows(orderpad::table::toutp, {})).empty());
}

// Clearing a table of a split frees it and leaves it in its split, so that the undo still makes the table whole.
TEST_P(RestaurantScreens, ClearingASplitMainOrChildTableKeepsTheSplitForItsUndo) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    whenShown("sptable", [](QWidget* form) { click(form, "split3"); });
    touchTable(screen, 4);
    ASSERT_EQ(prompts.messages().last(), "A4拆桌作業完成!");
    const QString tables = store().nameOf(orderpad::table::tstable);
    // Lists the tables of area A that take part in a split, as number, state and then
    // qnmark/tablebind/sonmark. A free main table of a split in three reads "A4  1/2/0", with two
    // blanks because the state between them is empty; its children end in 1.
    const auto split = [&] {
        QStringList seen;
        for (const Row& row : must(store().rows(orderpad::table::tstable, {{"areano", "A"}}, {"pkno"})))
            if (row["qnmark"].integer() == 1 || row["tablebind"].integer() != 0)
                seen << QString{"%1 %2 %3/%4/%5"}
                            .arg(sales::textOf(row, "tableno"), sales::textOf(row, "nowcond"))
                            .arg(row["qnmark"].integer())
                            .arg(row["tablebind"].integer())
                            .arg(row["sonmark"].integer());
        return seen;
    };
    // First the main table, then its second child, so that both roles are cleared. The split is
    // compared in full after each, and the second pass also shows that the first clear left no
    // damage.
    for (const std::int64_t pkno : {4, 12}) {
        SCOPED_TRACE(pkno);
        // Written straight to the store to get a paid table without going through a checkout. The
        // map has not seen the change, hence the redraw that follows.
        must(store().execute("update " + tables +
                                 " set nowcond = '已結帳', intime = '11:40', inpeople = 2, tamount = 180 "
                                 "where areano = 'A' and pkno = ?",
                             {pkno}));
        screen.redraw();
        QTest::mouseClick(screen.command(TableCommand::Clear), Qt::LeftButton);
        touchTable(screen, pkno);
        QTest::mouseClick(screen.carryOutButton(), Qt::LeftButton);
        // The state has become empty, while the three marks of each table are what they were
        // before the clear.
        EXPECT_EQ(split(), (QStringList{"A4  1/2/0", "A4-1  1/2/1", "A4-2  1/2/1"}));
    }
    // The undo has to find both children through the marks that the clears left in place.
    // Afterwards no row of the area counts as split.
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen, 4);
    EXPECT_EQ(prompts.messages().last(), "桌位併桌已取消完成!");
    EXPECT_TRUE(split().isEmpty());
    QApplication::processEvents();
    EXPECT_FALSE(screen.map()->button(11));
}

// The tables of a split stand clear of each other and of their neighbours, and are drawn by the split's own rules:
// the number alone, awaiting checkout as a free table, and compactly while the switch says '0'.
TEST_P(RestaurantScreens, ASplitStandsClearOfItsNeighboursAndIsDrawnByTheSplitsRules) {
    // '0' turns compact drawing on and '1' turns it off, as the two lists at the end of this test
    // show.
    settings.set(setting::compactSplit, '0');
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    QTest::mouseClick(screen.command(TableCommand::Split), Qt::LeftButton);
    whenShown("sptable", [](QWidget* form) { click(form, "split3"); });
    touchTable(screen, 1); // 窗邊, with A2 beside it and A5 below
    ASSERT_EQ(prompts.messages().last(), "A1拆桌作業完成!") << qPrintable(prompts.messages().join('|'));
    const std::vector<orderpad::TableButtonWidget*> buttons = screen.map()->buttons();
    // Seven tables on the floor and the two that a split in three adds.
    ASSERT_EQ(buttons.size(), 9u);
    // Each button must lie inside the map and apart from the others. A button always overlaps
    // itself, so that pair is skipped by comparing the pointers.
    for (const orderpad::TableButtonWidget* one : buttons) {
        EXPECT_TRUE(screen.map()->rect().contains(one->geometry())) << qPrintable(one->look().caption);
        for (const orderpad::TableButtonWidget* other : buttons)
            EXPECT_TRUE(one == other || !one->geometry().intersects(other->geometry()))
                << qPrintable(one->look().caption) << " lies over " << qPrintable(other->look().caption);
    }

    const QString tables = store().nameOf(orderpad::table::tstable);
    // pkno 11 belongs to the split and pkno 2 does not, yet both get the state of awaiting
    // checkout. Any difference in how they are drawn therefore comes from the split.
    for (const auto& [pkno, now] : {std::pair{1, orderpad::state::dining},
                                    {11, orderpad::state::awaitingCheckout},
                                    {2, orderpad::state::awaitingCheckout}})
        must(store().execute("update " + tables +
                                 " set nowcond = ?, intime = '11:40', inpeople = 2, tamount = 180 "
                                 "where areano = 'A' and pkno = ?",
                             {now, pkno}));
    // Redraws first, so both the rows just written and a changed switch are taken up. A colour
    // that is neither of the two expected ones appears as its number, which makes a failure
    // readable.
    const auto looks = [&] {
        screen.redraw();
        QStringList seen;
        for (const std::int64_t pkno : {1, 11, 12, 2, 5}) {
            const orderpad::TableLook& look = screen.map()->button(pkno)->look();
            seen << QString{"%1 %2 %3"}
                        .arg(look.caption, look.colour == tableColours.dining  ? "dining"
                                           : look.colour == tableColours.empty ? "free"
                                                                               : QString::number(look.colour))
                        .arg(look.compact);
        }
        return seen;
    };
    // A1 has lost its name 窗邊 from the caption while A5 keeps 包廂. Awaiting checkout is drawn as
    // free on A1-1 but as dining on A2, and only the three tables of the split are compact.
    EXPECT_EQ(looks(), (QStringList{"A1 dining 1", "A1-1 free 1", "A1-2 free 1", "A2 dining 0", "A5包廂 free 0"}));
    shoot(&screen, "table-map-split-compact");
    settings.set(setting::compactSplit, '1');
    EXPECT_EQ(looks(), (QStringList{"A1 dining 0", "A1-1 free 0", "A1-2 free 0", "A2 dining 0", "A5包廂 free 0"}));
    shoot(&screen, "table-map-split-full");
}

// Walks through one editing session: selecting, moving, refused and accepted fields, a save that
// works and a save that is refused. What is applied stays in the editor's rows until the save, so
// the store is checked separately from the screen.
TEST_P(RestaurantScreens, TheLayoutModeSelectsMovesAndEditsTablesAndSavesTheAreaAllOrNothing) {
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    QTest::mouseClick(screen.layoutButton(), Qt::LeftButton);
    LayoutEditor* editor = screen.editor();
    ASSERT_TRUE(editor->isVisible());
    // The editor adds its fields to the window, which must still be able to fit a screen of 768
    // lines.
    EXPECT_LE(screen.minimumSizeHint().height(), 768);
    EXPECT_FALSE(screen.isTimerOn());
    // Fields are addressed by number: 2 is the shape, 4 the height, 7 the table number, 8 the
    // name, 10 the left edge and 11 the top, as the checks below bear out.
    const auto field = [&](int getkey) { return editor->field(getkey); };
    // Typed over what the field holds; Chinese comes as an input method commits it.
    const auto type = [&](int getkey, const QString& text) {
        // The text is selected first because a committed text replaces the selection; without that
        // step it would be inserted beside the old value.
        field(getkey)->setFocus();
        field(getkey)->selectAll();
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(field(getkey), &committed);
    };

    touchTable(screen, 2);
    EXPECT_EQ(field(7)->text(), "A2");
    EXPECT_EQ(field(9)->text(), "2");
    EXPECT_EQ(field(10)->text(), "210");
    touchTable(screen, 1);
    // Selecting A1 takes the mark away from A2: the layout mode has one selected table at a time.
    EXPECT_EQ(screen.map()->button(2)->mark(), orderpad::TableMark::None);
    EXPECT_EQ(screen.map()->button(1)->mark(), orderpad::TableMark::Layout);
    EXPECT_EQ(QStringList({field(2)->text(), field(3)->text(), field(4)->text(), field(8)->text(), field(11)->text()}),
              (QStringList{"99", "150", "110", "窗邊", "30"}));

    // Moving: a drag and an arrow key move A1, and a touch on A2 selects nothing.
    QTest::mouseClick(editor->moveButton(), Qt::LeftButton);
    // This pointer is used again after the save, so the map must keep the same button object while
    // its row is edited and stored.
    orderpad::TableButtonWidget* a1 = screen.map()->button(1);
    const QPoint grip = a1->rect().center();
    QTest::mousePress(a1, Qt::LeftButton, {}, grip);
    QTest::mouseMove(a1, grip + QPoint{40, 20});
    QTest::mouseRelease(a1, Qt::LeftButton, {}, grip + QPoint{40, 20});
    a1->setFocus();
    QTest::keyClick(a1, Qt::Key_Right);
    // A1 starts at 30, 30. The drag adds 40 and 20, which gives 70, 50, and the arrow key moves it
    // 10 further to the right.
    EXPECT_EQ(a1->geometry().topLeft(), (QPoint{80, 50}));
    EXPECT_EQ(field(10)->text(), "80");
    EXPECT_EQ(field(11)->text(), "50");
    touchTable(screen, 2);
    EXPECT_EQ(field(7)->text(), "A1");
    EXPECT_EQ(screen.map()->button(2)->mark(), orderpad::TableMark::None);
    // The move button is a toggle. It is switched off again so that later touches select tables
    // once more.
    QTest::mouseClick(editor->moveButton(), Qt::LeftButton);

    // Bad fields are refused and change nothing; good ones are applied to the editor's row.
    type(2, "150");
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages().last(), "The shape must be a number from 0 to 99");
    // The shape is corrected before the number is made wrong, so the next refusal can only come
    // from the number.
    type(2, "0");
    type(7, "A10");
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages().last(), "Table number A10 is taken by another table");
    // The shape 0 was valid, but the row still holds 99: a refused apply takes over none of the
    // fields, not even the good ones.
    EXPECT_EQ(editor->row(1)->value("tbtype").integer(), 99);
    type(7, "A1");
    type(8, "靠窗");
    // Return in a field applies the fields just as the button does.
    QTest::keyClick(field(8), Qt::Key_Return);
    EXPECT_EQ(screen.map()->button(1)->look().caption, "A1靠窗");
    EXPECT_EQ(table("A", "A1")["tbleft"].number(), 30) << "nothing is stored before the save";
    shoot(&screen, "table-map-layout");
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages().last(), "The arrangement is saved");
    EXPECT_EQ(table("A", "A1")["tbleft"].number(), 80);
    EXPECT_EQ(table("A", "A1")["tbtype"].integer(), 0);
    EXPECT_EQ(sales::textOf(table("A", "A1"), "tablename"), "靠窗");

    // A table seated meanwhile keeps its number, and the save keeps nothing else of its changes either.
    must(store().execute("update " + store().nameOf(orderpad::table::tstable) +
                         " set nowcond = '用餐中' where areano = 'A' and tableno = 'A2'"));
    a1->setFocus();
    // With the size button down, the arrow key changes the height instead of the place. This valid
    // change to A1 is the companion of the refused one to A2.
    QTest::mouseClick(editor->sizeButton(), Qt::LeftButton);
    QTest::keyClick(a1, Qt::Key_Down);
    QTest::mouseClick(editor->sizeButton(), Qt::LeftButton);
    touchTable(screen, 2);
    type(7, "A2X");
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    // The apply accepted A2X, so the check against the table's use belongs to the save and is made
    // on the stored row.
    EXPECT_EQ(prompts.messages().last(), "Table A2 is in use; its number cannot change");
    // A1 could have been stored by itself, but keeps its height of 110 because the save as a whole
    // was refused.
    EXPECT_EQ(table("A", "A1")["tbheight"].number(), 110);
    EXPECT_EQ(table("A", "A2")["tablename"].text(), "");

    prompts.answers.push_back(Answer::Yes); // leave the changes
    QTest::mouseClick(editor->backButton(), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(screen.isTimerOn());
    // Leaving with Yes drops the resize as well, so the map is back to what the store holds.
    EXPECT_EQ(screen.map()->button(1)->geometry().height(), 110);
}

/// The older map in a folder of its own.
struct AreaMapScreen : Restaurant {
    AreaMapScreen() : Restaurant(MapLayout::Area) {}

    // One row describes a whole area, and the columns carry the table's number at the end: ttime3,
    // tmqty3 and tamo3 belong to table 3.
    Row area(const QString& code) {
        orderpad::PadStore store{runtime, onServer()};
        return must(store.first(orderpad::table::areaMap, {{"areano", code}})).value();
    }

    // Lists the desks of all open orders, which lets a test prove in one comparison that the
    // expected order is there and no other.
    QStringList desks() {
        QStringList found;
        for (const Row& order : must(store().rows(orderpad::table::toutp, {})))
            found << sales::textOf(order, "deskno");
        return found;
    }
};

// Serves the tests of the area map. Within the RestaurantScreens tests the member function of the
// same name hides it.
void touchTable(orderpad::TableMapView* map, std::int64_t pkno) {
    orderpad::TableButtonWidget* button = map->button(pkno);
    ASSERT_TRUE(button) << pkno;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

TEST_P(AreaMapScreen, AWaiterSeatsATableMovesItToTheOtherFloorAndClearsIt) {
    // The clock is fixed before the table is seated, because its time is stored with the table and
    // expected below as 12:05.
    clock.time = QDateTime{QDate{2024, 5, 17}, QTime{12, 5}};
    AreaScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(screen.map()->button(8));
    EXPECT_FALSE(screen.map()->button(9)) << "the area row names eight tables";

    // This map goes straight from the touch to the ordering screen, so no class2 form is answered
    // first.
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        touch(order->menus(), "餐點");
        touch(order->kinds(), "主餐");
        touch(order->goods(), "滷肉飯");
        touch(order->goods(), "燙青菜");
        click(order, "sendbtn");
    });
    touchTable(screen.map(), 3);
    EXPECT_EQ(sales::textOf(area("A"), "ttime3"), "12:05");
    EXPECT_EQ(area("A")["tmqty3"].integer(), 2);
    // 滷肉飯 at 45 and 燙青菜 at 40 make 85. The same amount is then expected at the button and, after
    // the move, in the other area's row.
    EXPECT_EQ(area("A")["tamo3"].number(), 85);
    EXPECT_EQ(desks(), QStringList{"A3"});
    EXPECT_EQ(screen.map()->button(3)->look().diners, "2人$85");
    EXPECT_EQ(screen.map()->button(3)->look().colour, tableColours.dining);
    EXPECT_TRUE(screen.isTimerOn());
    shoot(&screen, "area-map");

    QTest::mouseClick(screen.command(orderpad::TableCommand::Change), Qt::LeftButton);
    touchTable(screen.map(), 3);
    // The floor is changed between the two touches of the move, so the table picked on floor A has
    // to be remembered while floor B shows.
    QTest::mouseClick(screen.area("B"), Qt::LeftButton);
    prompts.answers.push_back(Answer::Yes);
    touchTable(screen.map(), 2);
    EXPECT_EQ(prompts.messages().last(), "換桌完成!");
    EXPECT_EQ(sales::textOf(area("A"), "ttime3"), "");
    EXPECT_EQ(area("A")["tamo3"].number(), 0);
    // The time of seating moves along with the amount; the new table does not start a time of its
    // own.
    EXPECT_EQ(sales::textOf(area("B"), "ttime2"), "12:05");
    EXPECT_EQ(area("B")["tamo2"].number(), 85);
    EXPECT_EQ(desks(), QStringList{"B2"});
    EXPECT_EQ(screen.map()->button(2)->look().state, "用餐中");

    QTest::mouseClick(screen.command(orderpad::TableCommand::Clear), Qt::LeftButton);
    touchTable(screen.map(), 2);
    // Touching a picked table again is answered with a message and does not take the pick back, so
    // the carry-out button still clears this table.
    touchTable(screen.map(), 2);
    EXPECT_EQ(prompts.messages().last(), "本桌已選入,不必重覆選取");
    QTest::mouseClick(screen.carryOutButton(), Qt::LeftButton);
    EXPECT_EQ(sales::textOf(area("B"), "ttime2"), "");
    EXPECT_EQ(area("B")["tamo2"].number(), 0);
    EXPECT_TRUE(desks().isEmpty());
    EXPECT_TRUE(must(store().rows(toutpi, {})).empty()) << "the order's lines go with its head";
    EXPECT_EQ(screen.map()->button(2)->look().state, "");
    EXPECT_TRUE(screen.isTimerOn());
}

// On the server the map marks a table while a station has it open for an order; no clear takes it from under that
// station, and its send does not seat a table that the map no longer gives it.
TEST_P(AreaMapScreen, AClearOrASendLeavesATableThatAnotherStationHasOpen) {
    if (!onServer())
        return; // the local area map marks no tables
    clock.time = QDateTime{QDate{2024, 5, 17}, QTime{12, 5}};
    AreaScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    whenShown("output4", [&](QWidget* form) {
        auto* order = static_cast<OrderScreen*>(form);
        touch(order->menus(), "餐點");
        touch(order->kinds(), "主餐");
        touch(order->goods(), "滷肉飯");
        // Meanwhile another station's program marks the table as its own.
        must(store().execute("update " + store().nameOf(orderpad::table::areaMap) +
                             " set opuser3 = 'till9' where areano = 'A'"));
        click(order, "sendbtn");
        // The refused send keeps the order on the screen, which the waiter then leaves.
        EXPECT_TRUE(order->isVisible());
        const QString said = prompts.messages().join(u'|');
        // The message has to name the station that holds the table and say how to go on, so both
        // parts are looked for.
        EXPECT_TRUE(said.contains("till9") && said.contains("open the table again")) << qPrintable(said);
        prompts.answers.push_back(Answer::Yes);
        order->reject();
    });
    touchTable(screen.map(), 3);
    EXPECT_EQ(sales::textOf(area("A"), "ttime3"), "") << "the send seated a table that another station has open";
    EXPECT_TRUE(desks().isEmpty());

    // The table is now given an amount and an open order directly in the store. The other
    // station's mark from the reaction above is still in place, and that is what the clear must
    // respect.
    must(store().execute("update " + store().nameOf(orderpad::table::areaMap) +
                         " set ttime3 = '11:50', tmqty3 = 2, tamo3 = 85 where areano = 'A'"));
    must(store().execute("insert into " + store().nameOf(orderpad::table::toutp) +
                         " (tradeno, deskno) values ('T1', 'A3')"));
    // The rows were changed behind the map, which has to read them again before the touch.
    screen.redraw();
    QTest::mouseClick(screen.command(orderpad::TableCommand::Clear), Qt::LeftButton);
    touchTable(screen.map(), 3);
    QTest::mouseClick(screen.carryOutButton(), Qt::LeftButton);
    // The refusal names the other station, and the two checks after it show that the amount and
    // the order were both left alone.
    EXPECT_EQ(prompts.messages().last(), "目前此桌till9已在點餐中");
    EXPECT_EQ(area("A")["tamo3"].number(), 85);
    EXPECT_EQ(desks(), QStringList{"A3"});
}

// Needs no parameter, as it deals with the local folders only. Both layouts have a table called
// tstable, so they can exist side by side only in separate folders.
TEST(RestaurantFolder, KeepsEachLayoutApartFromTheOtherAndFromTheWorkingFolder) {
    TestRuntime test;
    must(makeRestaurantTables(test.runtime, MapLayout::Area));
    must(makeRestaurantTables(test.runtime, MapLayout::OneATable));
    // Another program's table of the same name in the working folder is not the restaurant's.
    EXPECT_FALSE(QFileInfo::exists(test.runtime.paths().real("promotion1.dbf")));
    // The plain name leads to the map with one row per table, known by its column tableno. The
    // area map is opened by its path and is known by its numbered column tabno1.
    EXPECT_TRUE(must(test.runtime.tables().open("tstable"))->structure().has("tableno"));
    EXPECT_TRUE(must(test.runtime.tables().open(test.runtime.paths().real("restaurant-area/tstable.dbf")))
                    ->structure()
                    .has("tabno1"));

    // A folder holding the other layout's map is refused, and left as it is.
    QFile::remove(test.runtime.paths().real("restaurant/tstable.dbf"));
    // The index file goes too, so the copied table does not meet an index that was built for the
    // other one. The table had to be removed first because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(test.runtime.paths().real("restaurant/tstable.cdx"));
    ASSERT_TRUE(QFile::copy(test.runtime.paths().real("restaurant-area/tstable.dbf"),
                            test.runtime.paths().real("restaurant/tstable.dbf")));
    const Result<> other = makeRestaurantTables(test.runtime, MapLayout::OneATable);
    // Asserted, since the error is read in the next step and exists only when the call has failed.
    ASSERT_FALSE(other);
    EXPECT_TRUE(
        other.error().message.endsWith(": its tstable is a map of one row per area; open it with restaurant area"))
        << qPrintable(other.error().message);
}

TEST_P(RestaurantScreens, TheSizeFormOfBlackTeaShowsItsSizesGroupsAndItems) {
    orderpad::PadStore store{runtime, onServer()};
    // The menu code is padded with blanks to ten characters, the width of the tsmno column.
    OptionDialog form{store, OptionDialog::Kind::SizesAndSeasonings, {"M1        ", 1, 1, false}, {}, "紅茶", nullptr};
    form.show();
    touch(form.sizes(), "大");
    touch(form.groups(), "加料");
    touch(form.items(), "珍珠");
    touch(form.groups(), "冰量");
    touch(form.items(), "去冰");
    shoot(&form, "sizes-and-seasonings");
    EXPECT_EQ(form.options().sizeName, "大");
    // The names do not follow the touches, as 珍珠 was chosen first. A surcharge is added in
    // brackets, and 去冰 stands without one.
    EXPECT_EQ(form.options().seasoningNames, "去冰,珍珠(+10)");
    // The ice group is the one still showing, and its first item carries the mark of the choice.
    EXPECT_TRUE(form.items()->button(1)->isChecked());
}

// A room of 200 tables reaches beyond the screen: it scrolls, by finger too, and every table can be touched.
TEST_P(RestaurantScreens, ARoomOfTwoHundredTablesScrollsSoThatEveryTableCanBeTouched) {
    orderpad::PadStore store{runtime, onServer()};
    const QString tables = store.nameOf(orderpad::table::tstable);
    // Area B is emptied first so that pkno 1 to 200 and the numbers B1 to B200 are free.
    must(store.execute("delete from " + tables + " where areano = 'B'"));
    // Ten tables to a row, 130 apart across and 90 apart down. Table 200 gets 20 + 90 * 19 = 1730
    // as its top and 20 + 130 * 9 = 1190 as its left edge; with a width of 110 it ends at 1300, so
    // the room outgrows the screen in height.
    for (int pkno = 1; pkno <= 200; ++pkno)
        must(store.execute(
            "insert into " + tables +
                " (areano, tableno, pkno, line_no, tbtype, tbcolor, tbtop, tbleft, tbwidth, tbheight, "
                "nowcond, intime, inpeople, tamount, usetime, opmark, tablebind, qnmark, sonmark) "
                "values ('B', ?, ?, ?, 0, 0, ?, ?, 110, 70, '', '', 0, 0, 0, 0, 0, 0, 0)",
            {"B" + QString::number(pkno), pkno, pkno, 20 + 90 * ((pkno - 1) / 10), 20 + 130 * ((pkno - 1) % 10)}));
    TableScreen screen{runtime, onServer()};
    screen.resize(1366, 768);
    screen.show();
    QTest::mouseClick(screen.area("B"), Qt::LeftButton);
    // Under this command a touch is merely noted as a pick, which the end of the test can read
    // from the screen's state without any form opening.
    QTest::mouseClick(screen.command(TableCommand::Clear), Qt::LeftButton);
    QScrollBar* bar = screen.room()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    orderpad::TableButtonWidget* last = screen.map()->button(200);
    ASSERT_TRUE(last);
    // The button exists but no part of it is on the screen, so the scrolling below is really
    // needed to reach it.
    EXPECT_TRUE(last->visibleRegion().isEmpty());

    // A finger drags the room up.
    QWidget* room = screen.room()->viewport();
    // The device has to outlive all the touch events that refer to it; the pointer deletes it at
    // the end of the test.
    const std::unique_ptr<QPointingDevice> finger{QTest::createTouchDevice()};
    QPoint at{600, 400};
    QTest::touchEvent(room, finger.get()).press(0, at);
    // Twelve steps of 25 pixels take the finger from 400 up to 100. The short waits spread the
    // moves over time as a real drag does, and each touchEvent object sends its point when it is
    // destroyed at the end of its statement.
    for (int step = 0; step < 12; ++step) {
        QTest::qWait(15);
        at.ry() -= 25;
        QTest::touchEvent(room, finger.get()).move(0, at);
    }
    QTest::touchEvent(room, finger.get()).release(0, at);
    // Waits for the position, as scrolling need not be finished when the finger lifts. The limit
    // of 100 lies well below the 300 pixels dragged.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > 100; }, 5'000)) << bar->value();

    bar->setValue(bar->maximum());
    ASSERT_FALSE(last->visibleRegion().isEmpty());
    shoot(&screen, "table-map-200-scrolled");
    QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
    // The picks are kept as text in which each pkno follows a comma, so a single pick starts with
    // one.
    EXPECT_EQ(screen.state().picks, ",200");
}

// A choice re-marks the page that shows; only a touch on a group goes back to its first page.
TEST_P(RestaurantScreens, AnOptionChoiceOnALaterPageKeepsThatPage) {
    orderpad::PadStore store{runtime, onServer()};
    // Adds 配料4 to 配料13 to the group. The later page begins with 配料10, so nine items fit on a page:
    // the three that were there already and 配料4 to 配料9.
    for (int pkno = 4; pkno <= 13; ++pkno)
        must(store.execute("insert into " + store.nameOf({"tststm", "ts_"}) +
                               " (gtstno, pkno, tstname, addprice, oneflag, maxflag, line_no) values "
                               "('TOP', ?, ?, 5, 0, 2, ?)",
                           {pkno, "配料" + QString::number(pkno), pkno}));
    OptionDialog form{store, OptionDialog::Kind::SizesAndSeasonings, {"M1        ", 1, 1, false}, {}, "紅茶", nullptr};
    form.show();
    touch(form.groups(), "加料");
    ASSERT_TRUE(form.items()->nextButton()->isVisible());
    QTest::mouseClick(form.items()->nextButton(), Qt::LeftButton);
    // Gives the page number and the first four items, with a star for each one that is checked.
    // Only the first line of a button's text is used, which leaves out whatever stands below the
    // name.
    const auto shown = [&] {
        QStringList seen{QString::number(form.items()->page().page)};
        for (int number = 1; number <= 4; ++number)
            seen << form.items()->button(number)->text().section(u'\n', 0, 0) +
                        (form.items()->button(number)->isChecked() ? "*" : "");
        return seen;
    };
    touch(form.items(), "配料12");
    EXPECT_EQ(shown(), (QStringList{"2", "配料10", "配料11", "配料12*", "配料13"}));
    // The second choice is added to the first, and neither touch turns the page back.
    touch(form.items(), "配料10");
    EXPECT_EQ(shown(), (QStringList{"2", "配料10*", "配料11", "配料12*", "配料13"}));
    shoot(&form, "options-later-page");
    // Listed in the order of the items, although 配料12 was touched before 配料10.
    EXPECT_EQ(form.options().seasoningNames, "配料10(+5),配料12(+5)");
    touch(form.groups(), "冰量");
    touch(form.groups(), "加料");
    EXPECT_EQ(form.items()->page().page, 1);
}

TEST_P(RestaurantScreens, TheOrderingScreenOpensOnTheGoodsOfItsFirstMenuKindAndCategory) {
    OrderScreen order{runtime, onServer(), {"B1", "12:00", "B", "S02", "", false}, nullptr};
    order.show();
    // isVisibleTo asks whether the button would show if its grid did. That makes the check work
    // for a grid on the pad that is not in front.
    for (PadGrid* grid : {order.kinds(), order.goods(), order.menuItems()})
        EXPECT_TRUE(grid->button(1)->isVisibleTo(grid) && !grid->button(1)->text().isEmpty())
            << qPrintable(grid->objectName());
    prompts.answers.push_back(Answer::Yes);
    order.reject();
}

TEST_P(RestaurantScreens, TheTwoLevelPadAddsASetMealAndItsPagersSpeakEnglishUnderTheSwitch) {
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    for (const bool english : {false, true}) {
        settings.set(setting::english, english ? '!' : ' ');
        OrderScreen order{runtime, onServer(), {"B1", "12:00", "B", "S02", "", false}, nullptr};
        order.resize(1366, 768);
        order.show();
        // Index 1 is the two-level pad, with categories and menu items in place of menus, kinds
        // and goods.
        order.pads()->setCurrentIndex(1);
        touch(order.categories(), "餐點");
        order.activateWindow();
        // A widget has the focus only in an active window, so the check of hasFocus below would
        // mean nothing before this wait succeeds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&order));
        touch(order.menuItems(), "小吃套餐");
        // The set takes one line and its parts three more. The parts are marked by a dash before
        // the name, as in -滷肉飯.
        ASSERT_EQ(order.lines()->rowCount(), 4);
        EXPECT_TRUE(order.lines()->hasFocus()) << "the touch goes back to the order lines";
        const auto shown = [&](const char* box) { return order.findChild<QLabel*>(box)->text(); };
        EXPECT_EQ(QStringList({shown("stextbox1"), shown("stextbox10"), shown("stextbox4"), shown("stextbox3")}),
                  QStringList({"小吃套餐", "1", "0", "99"}));
        EXPECT_EQ(order.lines()->item(1, 0)->text(), "-滷肉飯");
        EXPECT_EQ(order.tastes()->nextButton()->text(), english ? "PgDn" : "下頁");
        // Compared with the language and not with true: the pager must use Arial under English and
        // must not use it under Chinese.
        EXPECT_EQ(order.tastes()->nextButton()->font().family() == "Arial", english);
        shoot(&order, english ? "two-level-english" : "two-level");
        prompts.answers.push_back(Answer::Yes); // leave without sending
        order.reject();
        EXPECT_EQ(prompts.messages().last(), english ? "The orders not yet sent will be lost. Leave anyway?"
                                                     : "尚未送出的點餐將不保留，確定離開？");
        // Both passes share one runtime, so the order in memory is opened anew before the next
        // screen is built.
        must(orderpad::openOrderInMemory(runtime, {}));
    }
}

// An order reopens in a fresh screen as it was sent, by the pad, the invoice kind and the tax of the screen that sent
// it, and sent again unchanged it stores the same figures: 滷肉飯 at 45 under a head of rate 10, the three-level pad at
// five percent, the two-level pad at the head's rate, and "二聯" adding none after "三聯". Under the English
// switch the two-level pad taxes "Plus_tax", which the box offers on that page, and the three-level pad "三聯".
TEST_P(RestaurantScreens, AKeptOrderReopensShowingWhatWasSentAndStoresTheSameWhenSentAgain) {
    settings.set(setting::padTaxFromHead, ' ');
    // The figures are amount, tax and total. Ten percent of 45 is 4.5, shown as 5 without decimals
    // and as 4.5 with one; five percent is 2.25, shown as 2.3 with one.
    const struct {
        bool twoLevel;
        const char *places, *invoice, *figures;
        bool english = false;
    } cases[]{
        {true, "0", "三聯", "45 5 50"},
        {false, "1", "三聯", "45.0 2.3 47.3"},
        {true, "1", "二聯", "45.0 0.0 45.0"}, // "二聯" after "三聯" adds no tax
        {true, "1", "Plus_tax", "45.0 4.5 49.5", true},
        {false, "1", "三聯", "45.0 2.3 47.3", true},
    };
    const auto figures = [](const OrderScreen& order) {
        QStringList texts;
        for (const char* box : {"getkey6", "getkey7", "stextbox3"})
            texts << order.findChild<QLabel*>(box)->text();
        return texts.join(u' ');
    };
    // Joins what the send left behind into one line: invoice kind, tax, pad, the head's amount and
    // the table's amount, for example "三聯 5.0000 1 50.0000 50.0000". Four places are printed so
    // that a rounding difference cannot hide.
    const auto stored = [this] {
        orderpad::PadStore pad = store();
        const Row head = must(pad.first(orderpad::table::toutp, {{"deskno", "A5"}})).value();
        return QString{"%1 %2 %3 %4 %5"}.arg(sales::textOf(head, "invkind"), head["tax"].number().toString(4),
                                             QString::number(head["padkind"].integer()),
                                             head["tamount"].number().toString(4),
                                             table("A", "A5")["tamount"].number().toString(4));
    };
    for (const auto& each : cases) {
        const QString label = QString{"%1 pad, %2 places, %3"}.arg(each.twoLevel ? "two-level" : "three-level",
                                                                   each.places, each.invoice);
        SCOPED_TRACE(qPrintable(label));
        settings.set(setting::english, each.english ? '!' : ' ');
        settings.setVariable("cAmodec", each.places);
        // The cases share table A5, so the lines and heads of the one before are removed first;
        // otherwise the screen would reopen the old order.
        must(store().execute("delete from " + store().nameOf(toutpi)));
        must(store().execute("delete from " + store().nameOf(orderpad::table::toutp)));
        // The map would set this mark before opening the order. Here the screen is opened without
        // it, and the user has to be the '_till' that the request names.
        must(store().execute("update " + store().nameOf(orderpad::table::tstable) +
                             " set opmark = 1, opuser = '_till' where areano = 'A' and tableno = 'A5'"));
        const orderpad::OrderRequest request{"A5", "12:00", "A", "S01", "", false, "_till"};
        // Declared outside the block, because the first screen is to be gone before the second is
        // opened and only this text is carried over.
        QString sent;
        {
            OrderScreen order{runtime, onServer(), request, nullptr};
            order.resize(1366, 768);
            order.show();
            // The rate is written to the head after the screen has opened its order, so it applies
            // to the order being taken.
            must(must(sales::Document::open(runtime)).setHead({{"taxrate", 10}}));
            auto* kind = order.findChild<QComboBox*>("getkey11");
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Down);
            ASSERT_EQ(kind->currentText(), "三聯");
            if (each.twoLevel) {
                QTabBar* tabs = order.pads()->tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
                // Turning to the two-level pad under English offers the taxed kind by its other
                // name, although the user chose nothing new.
                EXPECT_EQ(kind->currentText(), each.english ? "Plus_tax" : "三聯");
                touch(order.categories(), "餐點");
                touch(order.menuItems(), "滷肉飯");
            } else {
                touch(order.menus(), "餐點");
                touch(order.kinds(), "主餐");
                touch(order.goods(), "滷肉飯");
            }
            // The taxed kind was selected on the way here, so this case proves that its tax goes
            // away again when the user steps back.
            if (QString{each.invoice} == "二聯") {
                QTest::keyClick(kind, Qt::Key_Up);
                ASSERT_EQ(kind->currentText(), "二聯");
            }
            ASSERT_EQ(order.lines()->rowCount(), 1) << qPrintable(prompts.messages().join(u'|'));
            EXPECT_EQ(figures(order), QString{each.figures});
            click(&order, "sendbtn");
            ASSERT_EQ(order.result(), QDialog::Accepted) << qPrintable(prompts.messages().join(u'|'));
            sent = stored();
            const QStringList shown = QString{each.figures}.split(u' ');
            // Built from the figures on the screen: "45 5 50" gives a tax of 5.0000 and a total of
            // 50.0000. The last value is used twice, since head and table must store the same
            // total.
            EXPECT_EQ(sent,
                      QString{"%1 %2 %3 %4 %4"}.arg(each.invoice, Decimal::parse(shown[1])->toString(4),
                                                    each.twoLevel ? "1" : "0", Decimal::parse(shown[2])->toString(4)));
        }
        OrderScreen again{runtime, onServer(), request, nullptr};
        again.resize(1366, 768);
        again.show();
        // The pad comes from the stored order and not from a default, so it must match the one
        // that was used before.
        EXPECT_EQ(again.pads()->currentIndex(), each.twoLevel ? 1 : 0);
        EXPECT_EQ(again.findChild<QComboBox*>("getkey11")->currentText(), QString{each.invoice});
        EXPECT_EQ(figures(again), QString{each.figures});
        shoot(&again, QString{"reopened-%1-%2"}.arg(each.twoLevel ? "two-level" : "three-level", each.places));
        click(&again, "sendbtn");
        ASSERT_EQ(again.result(), QDialog::Accepted) << qPrintable(prompts.messages().join(u'|'));
        EXPECT_EQ(stored(), sent) << "sent again unchanged";
        if (onServer())
            continue;
        // The files are read once more by the Python library. The head prints all values but the
        // last on one line and the table row prints the last, so the stored text is cut at its
        // final blank to compare.
        EXPECT_EQ(runPython("from dbfread import DBF\n"
                            "for r in DBF('toutp.dbf', 'cp950', lowernames=True):\n"
                            "  print('%s %s %.4f %d %.4f' % (r['deskno'], r['invkind'], r['tax'], r['padkind'], "
                            "r['tamount']))\n"
                            "for r in DBF('tstable.dbf', 'cp950', lowernames=True):\n"
                            "  if r['tableno'] == 'A5': print('%.4f' % r['tamount'])\n",
                            folder.path("restaurant"))
                      .trimmed(),
                  "A5 " + sent.left(sent.lastIndexOf(u' ')) + u'\n' + sent.mid(sent.lastIndexOf(u' ') + 1));
    }
}

/// Answers the next number question with this quantity, and notes what it asked.
struct QuantityAnswer {
    // The question is a modal dialog opened from within a touch, so it cannot be answered by the
    // code that made the touch. A timer looks for it every 10 ms, which works because the dialog's
    // own event loop keeps timers running.
    explicit QuantityAnswer(int quantity) {
        QObject::connect(&watch, &QTimer::timeout, [this, quantity] {
            // Skips ticks without a visible number question, and questions already answered. A
            // question with exactly the same text is therefore answered only once by each object.
            auto* form = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!form || !form->isVisible() || asked.contains(form->labelText()))
                return;
            // Noted before the rest, so that a tick that comes in between sees the question as
            // answered and leaves it alone.
            asked << form->labelText();
            // Counts across all objects of this type, so the pictures of several cases get
            // different names.
            static int shots = 0;
            shoot(form, "add-on-" + QString::number(++shots));
            form->setIntValue(quantity);
            form->accept();
        });
        watch.start(10);
    }

    QStringList asked;
    // Declared after the list and so destroyed before it. The connection ends with the timer, and
    // the handler cannot reach a list that is already gone.
    QTimer watch;
};

// A host never takes its own figure for the user's: under "二聯" the order has no tax, also after "三聯" showed one,
// and what is sent is what the boxes show.
TEST_P(RestaurantScreens, AnInvoiceKindWithoutATaxAddsNoneAfterATaxedKind) {
    for (const bool twoLevel : {false, true}) {
        SCOPED_TRACE(twoLevel ? "two-level pad, English" : "three-level pad");
        settings.set(setting::english, twoLevel ? '!' : ' ');
        must(store().execute("delete from " + store().nameOf(orderpad::table::toutp)));
        // The station holds the table's mark, as the map gives it before the ordering screen opens.
        must(store().execute("update " + store().nameOf(orderpad::table::tstable) +
                             " set opmark = 1, opuser = '_till' where areano = 'A' and tableno = 'A5'"));
        OrderScreen order{runtime, onServer(), {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
        order.resize(1366, 768);
        order.show();
        if (twoLevel) {
            QTabBar* tabs = order.pads()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            touch(order.categories(), "餐點");
            touch(order.menuItems(), "滷肉飯");
        } else {
            touch(order.menus(), "餐點");
            touch(order.kinds(), "主餐");
            touch(order.goods(), "滷肉飯");
        }
        // Amount, tax and total as the boxes show them, read anew after each change of the invoice
        // kind.
        const auto shown = [&] {
            QStringList texts;
            for (const char* box : {"getkey6", "getkey7", "stextbox3"})
                texts << order.findChild<QLabel*>(box)->text();
            return texts.join(u' ');
        };
        auto* kind = order.findChild<QComboBox*>("getkey11");
        EXPECT_EQ(shown(), "45 0 45");
        // Chosen by position, because the name of the taxed kind differs between the two pads of
        // this test while its place is the same.
        kind->setCurrentIndex(1);
        // Five percent of 45 is 2.25, which shows as 2 without decimals, and the total follows the
        // rounded tax.
        EXPECT_EQ(shown(), "45 2 47");
        kind->setCurrentIndex(0);
        EXPECT_EQ(shown(), "45 0 45");
        click(&order, "sendbtn");
        ASSERT_EQ(order.result(), QDialog::Accepted) << qPrintable(prompts.messages().join(u'|'));
        const Row head = must(store().first(orderpad::table::toutp, {{"deskno", "A5"}})).value();
        EXPECT_EQ(head["tax"].number(), 0);
        EXPECT_EQ(head["tamount"].number(), 45);
    }
}

// A touch that fails after it added its line, as the quantity promotion does without its table, shows that line and
// the totals with it: the line is in the order and goes with it when it is sent.
TEST_P(RestaurantScreens, ATouchThatFailsAfterItsLineShowsTheLineAndTheTotals) {
    // Turns the quantity promotion on without creating its table promotion2, so the touch on the
    // goods fails after the line has been added.
    settings.set(Switch{Mark::Eight, 364}, '1');
    OrderScreen order{runtime, onServer(), {"A5", "12:00", "A", "S01", "", false}, nullptr};
    order.show();
    touch(order.menus(), "餐點");
    touch(order.kinds(), "主餐");
    touch(order.goods(), "牛肉麵");
    EXPECT_EQ(prompts.messages().size(), 1) << "the failure is shown";
    ASSERT_EQ(order.lines()->rowCount(), 1);
    // The line and both totals must show in spite of the message. With no tax the amount and the
    // total are both 160.
    EXPECT_EQ(order.lines()->item(0, 0)->text(), "牛肉麵");
    EXPECT_EQ(order.findChild<QLabel*>("getkey6")->text(), "160");
    EXPECT_EQ(order.findChild<QLabel*>("stextbox3")->text(), "160");
    prompts.answers.push_back(Answer::Yes);
    order.reject();
}

// One goods to a menu and number: a timed price of 紅茶 prices no other goods of its menu.
TEST_P(RestaurantScreens, APromotionOfOneGoodsOfTheSampleMenuPricesThatGoodsAlone) {
    // The promotion gives goods 1 of menu M1 a price of 25. The wide dates and the hours from 0:00
    // to 23:59 keep it in force whenever the test runs, so the time cannot be the reason why the
    // coffee is not affected.
    must(store().execute("insert into " + store().nameOf({"promotion1", "ts_"}) +
                             " (tsmno, gpkno, begdate, enddate, beghour, begmin, endhour, endmin, promprice) "
                             "values ('M1', 1, ?, ?, 0, 0, 23, 59, 25)",
                         {QDate{2020, 1, 1}, QDate{2099, 12, 31}}));
    OrderScreen order{runtime, onServer(), {"A5", "12:00", "A", "S01", "", false}, nullptr};
    order.show();
    touch(order.menus(), "飲料");
    touch(order.kinds(), "咖啡");
    touch(order.goods(), "美式咖啡");
    ASSERT_EQ(order.lines()->rowCount(), 1) << qPrintable(prompts.messages().join(u'|'));
    // 美式咖啡 is on the same menu but has another number, so it keeps its own 60.
    EXPECT_EQ(order.lines()->item(0, 2)->text(), "60");
    prompts.answers.push_back(Answer::Yes);
    order.reject();
}

// The add-on question says what the add-on costs, and a gift only when it is free, in the till's language; the waiter
// chooses how many, up to what the promotion names.
TEST_P(RestaurantScreens, TheAddOnQuestionNamesItsPriceAndTakesTheQuantityChosen) {
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    settings.set(Switch{Mark::Eight, 364}, '1');
    // One description of the columns serves both the local table and the server's, so the
    // promotion is the same in both runs.
    const QString columns = "tsmno C(10), gpkno N(5), begdate D, enddate D, beghour N(2), begmin N(2), endhour N(2), "
                            "endmin N(2), promprice N(14,4), promdis N(6,2), day1 N(1), day2 N(1), day3 N(1), "
                            "day4 N(1), day5 N(1), day6 N(1), day7 N(1), day8 N(1), tsmno2 C(10), gpkno2 N(5), "
                            "tradeqty N(10,3), tradeqty2 N(10,3)";
    // One portion of goods 1 of menu M2 earns two of goods 4 of menu M1. The percentage is left
    // out here because each case below sets its own.
    const Changes row{{"tsmno", "M2"},
                      {"gpkno", 1},
                      {"begdate", QDate{2020, 1, 1}},
                      {"enddate", QDate{2099, 12, 31}},
                      {"beghour", 0},
                      {"begmin", 0},
                      {"endhour", 23},
                      {"endmin", 59},
                      {"tsmno2", "M1"},
                      {"gpkno2", 4},
                      {"tradeqty", 1},
                      {"tradeqty2", 2}};
    if (onServer())
        makeServerTable(runtime, "ts_promotion2", columns, {row});
    else
        makeHostTable(runtime, "promotion2", columns, {row});
    // 牛肉麵 earns two 烏龍茶 of 30, at half price or free.
    const struct {
        int percent;
        // The percentage is what remains to be paid: 50 percent of 30 makes 15, and 0 percent
        // makes the add-on a gift. The last text joins the quantity and the price of the line that
        // is added.
        QString chinese, english, line;
    } cases[]{{50, "每份 15 元", "at 15 each", "2 15"}, {0, "加贈烏龍茶", "free of charge", "2 0"}};
    for (const bool english : {false, true})
        for (const auto& each : cases) {
            SCOPED_TRACE(QString{"%1 percent%2"}.arg(each.percent).arg(english ? ", English" : "").toStdString());
            settings.set(setting::english, english ? '!' : ' ');
            must(store().execute("update " + store().nameOf({"promotion2", "ts_"}) + " set promdis = ?",
                                 {each.percent}));
            // Must exist before the goods are touched, since the question comes up during that
            // touch. Two is the largest quantity this promotion allows.
            QuantityAnswer waiter{2};
            OrderScreen order{runtime, onServer(), {"A5", "12:00", "A", "S01", "", false}, nullptr};
            order.show();
            touch(order.menus(), "餐點");
            touch(order.kinds(), "主餐");
            touch(order.goods(), "牛肉麵");
            // Exactly one question, and the check guards the access to its text in the next line.
            ASSERT_EQ(waiter.asked.size(), 1) << qPrintable(prompts.messages().join(u'|'));
            EXPECT_TRUE(waiter.asked[0].contains(english ? each.english : each.chinese)) << qPrintable(waiter.asked[0]);
            ASSERT_EQ(order.lines()->rowCount(), 2) << qPrintable(prompts.messages().join(u'|'));
            EXPECT_EQ(order.lines()->item(1, 0)->text(), "烏龍茶");
            EXPECT_EQ(order.lines()->item(1, 1)->text() + u' ' + order.lines()->item(1, 2)->text(), each.line);
            prompts.answers.push_back(Answer::Yes);
            order.reject();
        }
    // Taken out here, as soon as both languages are done.
    QApplication::removeTranslator(&translations);
}

// The checkout lock is the server's: the lock handling locks the next table touched, an order there is refused, and
// the handling again lifts it.
TEST_P(RestaurantScreens, TheLockHandlingLocksATableForCheckoutAndLiftsItAgain) {
    TableScreen screen{runtime, onServer()};
    screen.show();
    if (!onServer()) {
        EXPECT_FALSE(screen.lockButton()) << "local tables have no lock";
        return;
    }
    // The same steps lock a free table and unlock a locked one, so the test calls this twice. The
    // button springs back after one table, so the handling has to be started anew for each.
    const auto lockOnce = [&] {
        QTest::mouseClick(screen.lockButton(), Qt::LeftButton);
        EXPECT_EQ(screen.findChild<QLabel*>("stextbox1")->text(), "鎖定處理");
        whenShown("class2", [](QWidget* form) { click(form, "op1"); });
        touchTable(screen, 2);
        EXPECT_FALSE(screen.lockButton()->isChecked()) << "the map ends the handling";
    };
    lockOnce();
    EXPECT_EQ(prompts.messages().last(), "A2用餐結帳鎖定,目前無法再加點餐!");
    EXPECT_EQ(table("A", "A2")["paylock"].integer(), 1);
    // An ordinary touch between the two calls, to prove that the lock keeps an order out and that
    // the refusal does not lift it.
    whenShown("class2", [](QWidget* form) { click(form, "op1"); });
    touchTable(screen, 2);
    EXPECT_EQ(prompts.messages().last(), "A2目前此桌用餐結帳鎖定,無法加點餐!");
    bool ordering = false;
    // Registered before the second call, because that touch goes on into the ordering screen once
    // the lock is gone. The form is only noted and then left.
    whenShown("output4", [&](QWidget* form) {
        ordering = true;
        click(form, "cancelbtn");
    });
    lockOnce();
    EXPECT_EQ(table("A", "A2")["paylock"].integer(), 0);
    // Looked for among all messages, since the touch continued after this one and the last message
    // may be another.
    EXPECT_TRUE(prompts.messages().contains("A2用餐結帳鎖定已解鎖,目前可再加點餐!"));
    EXPECT_TRUE(ordering) << "the unlocked table goes on to its order";
}

/// The restaurant as its program opens it: the company's settings first, then the form by name.
struct RestaurantStart : Looked, testing::TestWithParam<std::tuple<int, bool>>, TestRuntime {};

// The places of quantities, prices and amounts are the company's, from the settings, on the screens and in the store.
TEST_P(RestaurantStart, TheScreensShowAndStoreTheCompanysDecimalPlaces) {
    const auto [places, english] = GetParam();
    // The switch holds the number of places as a digit character, so 2 becomes '2'. All three
    // kinds of figures get the same number here.
    for (const Switch position : {setting::quantityDecimals, setting::priceDecimals, setting::amountDecimals})
        settings.set(position, QChar{'0' + places});
    if (english)
        settings.set(setting::english, '!');
    loadDecimals(settings); // as the program's start does, before it opens the form
    QStringList shown;
    // The run below returns only when the window is closed. The whole visit is therefore played
    // inside this reaction, which ends by closing the window.
    whenShown("restaurant", [&](QWidget* window) {
        auto* screen = window->findChild<TableScreen*>();
        ASSERT_TRUE(screen);
        whenShown("class2", [](QWidget* form) { click(form, "op1"); });
        whenShown("output4", [&](QWidget* form) {
            auto* order = static_cast<OrderScreen*>(form);
            auto* kind = order->findChild<QComboBox*>("getkey11");
            kind->setFocus();
            // One step down selects the taxed kind, so the tax has decimals that one place must
            // round and two places can show in full.
            QTest::keyClick(kind, Qt::Key_Down);
            touch(order->menus(), "餐點");
            touch(order->kinds(), "主餐");
            // One dish of 45 and two soups of 35 make 115. Five percent of that is 5.75, which
            // becomes 5.8 with one place and gives 120.8 in place of 120.75.
            for (const char* goods : {"滷肉飯", "貢丸湯", "貢丸湯"})
                touch(order->goods(), goods);
            for (const char* box : {"getkey6", "getkey7", "stextbox3"})
                shown << order->findChild<QLabel*>(box)->text();
            // The first line of the button is the name of the goods, so the text after it is the
            // price as the pad writes it.
            shown << order->goods()->button(1)->text().section(u'\n', 1);
            shoot(order, QString{"ordering-places-%1-%2"}.arg(places).arg(english ? "en" : "zh"));
            click(order, "sendbtn");
        });
        orderpad::TableButtonWidget* a5 = screen->map()->button(5);
        QTest::mouseClick(a5, Qt::LeftButton, {}, a5->rect().center());
        // Read after the touch has returned, when the order is sent and the map shows its amount.
        shown << a5->look().diners;
        shoot(window, QString{"table-map-places-%1-%2"}.arg(places).arg(english ? "en" : "zh"));
        window->close();
    });
    must(restaurantRoutine().run(runtime, {}));
    // Read from the file after the program has closed, so the last figure is the stored one and
    // not a rounded display.
    shown << runPython("from dbfread import DBF\n"
                       "for r in DBF('tstable.dbf', 'cp950', lowernames=True):\n"
                       "  if r['tableno'].strip() == 'A5': print(r['tamount'])\n",
                       folder.path("restaurant"))
                 .trimmed();
    const QString diners = english ? "2 guests $" : "2人$";
    // In the order in which they were collected: three boxes of the order, the price on the pad,
    // the button on the map and the stored amount.
    const QStringList expected =
        places == 1 ? QStringList{"115.0", "5.8", "120.8", "NT$160.0", diners + "120.8", "120.8"}
                    : QStringList{"115.00", "5.75", "120.75", "NT$160.00", diners + "120.75", "120.75"};
    EXPECT_EQ(shown, expected);
}

// Four runs, one and two places in both languages. This suite uses local files only and has no
// server variant.
INSTANTIATE_TEST_SUITE_P(PlacesAndLanguages, RestaurantStart, testing::Combine(testing::Values(1, 2), testing::Bool()));

// False runs first on the local files and true on the test server, so a difference between the two
// stores shows up as one failing variant of the same test.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, RestaurantScreens, testing::Bool());
INSTANTIATE_TEST_SUITE_P(LocalAndServer, AreaMapScreen, testing::Bool());

} // namespace
} // namespace qn::restaurant
