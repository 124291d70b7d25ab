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

struct Screen : testing::Test, TestRuntime {
    void press(tiles::GoodsTile* tile) { QTest::mouseClick(tile->findChild<QPushButton*>("Shape3"), Qt::LeftButton); }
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
    screen.findChild<QLineEdit*>("fgetkey2")->setText("C001");

    press(screen.tiles()[0]);
    press(screen.tiles()[0]);
    press(screen.tiles()[8]);
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    EXPECT_EQ(cell(0, 3), "2");
    EXPECT_EQ(cell(0, 4), "27");
    EXPECT_EQ(cell(0, 5), "促");
    EXPECT_EQ(cell(1, 3), "0.51");
    EXPECT_TRUE(text("poletext").contains("小計:")) << text("poletext").toStdString();
    EXPECT_TRUE(screen.tiles()[11]->look() == tiles::PictureLook{});

    if (const QByteArray shot = qgetenv("QN_SCREENSHOT"); !shot.isEmpty())
        screen.grab().save(QString::fromLocal8Bit(shot) + "-retail.png");

    screen.findChild<QComboBox*>("tilekind")->setCurrentIndex(1);
    screen.findChild<QSpinBox*>("scale")->setValue(1409);
    press(screen.tiles()[0]);
    EXPECT_EQ(cell(0, 3), "2.348");
    EXPECT_EQ(cell(0, 6), "2斤5兩5");
    EXPECT_TRUE(text("digittext").contains("2   5  [總計]")) << text("digittext").toStdString();
    if (const QByteArray shot = qgetenv("QN_SCREENSHOT"); !shot.isEmpty())
        screen.grab().save(QString::fromLocal8Bit(shot) + "-market.png");
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
} // namespace qn::retail
