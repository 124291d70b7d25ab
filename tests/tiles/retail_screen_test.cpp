/*
 * Operates the real retail window with mouse and keyboard on its sample shop, then reads the grid,
 * labels and boxes a cashier would see. The shop must be opened and the window exposed before
 * tiles are pressed. Choosing another kind of tile replaces the tiles and starts the grid afresh,
 * so row 0 belongs to the kind last chosen. If QN_SCREENSHOTS names a folder, pictures of the
 * window are saved there as well.
 */
#include "forms/ui/look/look.h"
#include "retail/retail_screen.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "tiles/ui/goods_tile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace qn::retail {
namespace {

/// As the programs show it: the look comes before the first widget.
struct Looked {
    Looked() { applyLook(); }
};

// Base classes are built in the order listed, and members after them. Looked therefore comes first
// so that the look is applied before RetailScreen creates its widgets, and TestRuntime supplies
// the runtime that screen is given.
struct Screen : Looked, testing::Test, TestRuntime {
    void press(QWidget* tile) { QTest::mouseClick(tile->findChild<QPushButton*>("Shape3"), Qt::LeftButton); }
    // The cell must already be filled, since QTableWidget gives a null item for one never set.
    // Rows and columns count from 0.
    QString cell(int row, int column) const {
        return screen.findChild<QTableWidget*>("grid1")->item(row, column)->text();
    }
    QString text(const char* name) const { return screen.findChild<QLabel*>(name)->text(); }

    RetailScreen screen{runtime};
};

TEST_F(Screen, TilesOfEachKindSellOnTheSampleShop) {
    must(screen.openShop());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The member is entered before the first press, so the lines are priced for C001.
    screen.findChild<QLineEdit*>("fgetkey2")->setText("C001");

    press(screen.tiles()[0]);
    press(screen.tiles()[0]);
    press(screen.tiles()[8]);
    // Two presses on the same tile make one row with quantity 2, and the weighed goods go to row
    // 1.
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    EXPECT_EQ(cell(0, 3), "2");
    EXPECT_EQ(cell(0, 4), "27");
    EXPECT_EQ(cell(0, 5), "促");
    EXPECT_EQ(cell(1, 3), "0.51");
    EXPECT_TRUE(text("poletext").contains("小計:")) << text("poletext").toStdString();
    EXPECT_TRUE(dynamic_cast<tiles::GoodsTile*>(screen.tiles()[11])->look() == tiles::PictureLook{});

    if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
        screen.grab().save(shots + "/retail.png");

    // Picks the last kind in the list, whose goods are weighed. The scale has to be set before the
    // press that reads it.
    screen.findChild<QComboBox*>("tilekind")->setCurrentIndex(static_cast<int>(tileKinds().size()) - 1);
    screen.findChild<QSpinBox*>("scale")->setValue(1409);
    press(screen.tiles()[0]);
    // 1409 grams / 600 = 2.348 catties. The remaining 0.348 × 16 = 5.57 taels is cut, not rounded,
    // to 5兩5.
    EXPECT_EQ(cell(0, 3), "2.348");
    EXPECT_EQ(cell(0, 6), "2斤5兩5");
    EXPECT_TRUE(text("digittext").contains("2   5  [總計]")) << text("digittext").toStdString();
    if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
        screen.grab().save(shots + "/market.png");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(Screen, EveryKindOfTileCanBeChosenAndTouched) {
    must(screen.openShop());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The tile to touch of each kind, and what its first line or box then shows; none of them opens a form.
    const std::map<QString, std::pair<std::size_t, QString>> touches{
        {"thobj", {0, "A烏龍茶葉"}},    {"thobjps", {2, "A烏龍茶葉"}},    {"thobjp", {2, "A烏龍茶葉"}},
        {"thobjpst", {1, "A烏龍茶葉"}}, {"thobjpr", {1, "A烏龍茶葉"}},    {"thobjr", {0, "露營帳篷"}},
        {"thobjmp", {0, "兌換茶杯"}},   {"thobjmt", {0, "泡茶體驗90分"}}, {"thobjtax", {0, "A烏龍茶葉"}},
        {"gsobj", {0, "A烏龍茶葉"}},    {"mnobjps", {0, "高麗菜"}}};
    auto* kinds = screen.findChild<QComboBox*>("tilekind");
    for (int kind = 0; kind < kinds->count(); ++kind) {
        kinds->setCurrentIndex(kind);
        // Relies on the combo box listing the kinds in the same order as tileKinds().
        const QString name = tileKinds()[static_cast<std::size_t>(kind)].name;
        ASSERT_FALSE(screen.tiles().empty()) << name.toStdString();
        // A kind missing from the map is still shown and must have tiles, but it isn't pressed
        // here.
        if (const auto touched = touches.find(name); touched != touches.end()) {
            press(screen.tiles()[touched->second.first]);
            EXPECT_EQ(cell(0, 2), touched->second.second) << name.toStdString();
        }
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            screen.grab().save(shots + "/" + name + ".png");
    }
    // findText matches the whole entry, including the two blanks between the label and the name.
    kinds->setCurrentIndex(kinds->findText("標籤  thobje"));
    press(screen.tiles()[0]);
    EXPECT_EQ(screen.findChild<QLineEdit*>("規格")->text(), "里肌");
    EXPECT_EQ(screen.findChild<QLineEdit*>("重量")->text(), "0.51");
    kinds->setCurrentIndex(kinds->findText("借還  gobj"));
    EXPECT_EQ(screen.tiles()[1]->findChild<QLabel*>("Stextbox3")->text(), "C001/王小明");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(Screen, AStrayEscapeKeepsTheSaleThatHoldsLines) {
    must(screen.openShop());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // One line is enough to keep Escape from closing the window. After newSale empties the sale,
    // the same key closes it.
    press(screen.tiles()[0]);
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    screen.newSale();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

} // namespace
} // namespace qn::retail
