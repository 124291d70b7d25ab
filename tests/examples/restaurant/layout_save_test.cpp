/*
 * Drives the layout editor with mouse clicks, renaming one table twice, and checks after each save
 * both the message shown and the number stored. The fixture prepares the same one-table layout
 * either in the local tables or on a test server, as the test's bool parameter says. That
 * parameter also goes to the screen and to the store that reads the result back, so all of them
 * must agree on where the tables live.
 */
#include "examples/restaurant/screen_driving.h"
#include "forms/ui/look/look.h"
#include "orderpad/pad_store.h"
#include "orderpad/ui/table_map_view.h"
#include "restaurant/layout_editor.h"
#include "restaurant/restaurant_data.h"
#include "restaurant/table_screen.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qn::restaurant {
namespace {

struct LayoutSave : Looked, testing::TestWithParam<bool>, TestRuntime {
    LayoutSave() {
        useRestaurantSettings(runtime);
        if (!GetParam()) {
            must(makeRestaurantTables(runtime, MapLayout::OneATable));
            return;
        }
        // The server has to exist before the runtime can connect to it, and the tables are made
        // through that connection.
        connectTo(runtime, server.emplace());
        for (const SampleTable& sample : restaurantSamples(MapLayout::OneATable))
            makeServerTable(runtime, serverNameOf(sample.name, MapLayout::OneATable), sample.fields, sample.rows);
    }

    // Finds the row by area and pkno, not by its number, so the same table is found after a
    // rename.
    QString numberOf(std::int64_t pkno) {
        orderpad::PadStore store{runtime, GetParam()};
        return sales::textOf(must(store.first(orderpad::table::tstable, {{"areano", "A"}, {"pkno", pkno}})).value(),
                             "tableno");
    }

    // Stays empty in the local run.
    std::optional<TestServer> server;
};

// An open order names its table by number alone, so the layout editor does not save a number that a table of the
// other floor has, the ordinary way a shop would come to share one; a number of its own is saved.
TEST_P(LayoutSave, ARenameToANumberOfTheOtherAreaIsRefusedAtTheSaveNamingTheArea) {
    TableScreen screen{runtime, GetParam()};
    screen.resize(1366, 768);
    screen.show();
    QTest::mouseClick(screen.layoutButton(), Qt::LeftButton);
    LayoutEditor* editor = screen.editor();
    orderpad::TableButtonWidget* a10 = screen.map()->button(10);
    ASSERT_TRUE(a10);
    QTest::mouseClick(a10, Qt::LeftButton, {}, a10->rect().center());
    struct Rename {
        QString number, said, stored;
    };
    // The order matters: the refused B1 must leave A10 stored, and the same editor, with the table
    // still selected, must then accept A11.
    for (const Rename& each : {Rename{"B1",
                                      "Table number B1 is taken by a table of area B; an open order names its table by "
                                      "number alone, so give this table a number of its own",
                                      "A10"},
                               Rename{"A11", "The arrangement is saved", "A11"}}) {
        editor->field(7)->setText(each.number);
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        shoot(&screen, "layout-save-" + each.number);
        // Messages pile up over both passes, so only the last belongs to this save.
        EXPECT_EQ(prompts.messages().last(), each.said);
        EXPECT_EQ(numberOf(10), each.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(LocalAndServer, LayoutSave, testing::Bool());

} // namespace
} // namespace qn::restaurant
