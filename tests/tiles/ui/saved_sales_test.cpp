/*
 * Presses tiles with the mouse and follows the sale through to the saved tables. A test opens a
 * sale with `openSale`, `press` builds the widget and runs the touch when its signal comes, and
 * `saved` writes the buffered lines and reads the tables back with a separate program. The order
 * matters: the sale must be open before the first press, and `saved` comes after the last one,
 * when the boxes and prompts can be compared with what was stored.
 */
#include "tiles/look.h"
#include "tiles/tile_sale.h"
#include "tiles/ui/face_tile.h"
#include "tiles/ui/goods_tile.h"

#include <QPushButton>
#include <QTest>

// Tiles pressed on their widgets over a sale that the host saves.
namespace qn::tiles {
namespace {

using testing::ElementsAre;

enum class Look { Picture, Text, Market };

struct SavedSale : TileSale {
    /// The tile of that look for the goods, pressed with the mouse; its touch is `touch`.
    void press(Look look, const QString& goodno, const TouchOf& touch) {
        const auto run = [&] { must(touch(runtime, host, goodno)); };
        std::unique_ptr<QWidget> tile;
        if (look == Look::Picture) {
            auto picture = std::make_unique<GoodsTile>(runtime.paths(), 0);
            picture->goods = {goodno, goodno, 0, {}};
            picture->refresh(host.set);
            QObject::connect(picture.get(), &GoodsTile::touched, run);
            tile = std::move(picture);
        } else {
            auto face = std::make_unique<FaceTile>(runtime.paths());
            const TileGoods goods{goodno, goodno, 0, {}};
            face->showFace(look == Look::Text ? textTileFace({goods}, host.set, 0) : marketFace(goods, host.set, 0));
            QObject::connect(face.get(), &FaceTile::touched, run);
            tile = std::move(face);
        }
        tile->resize(140, 140);
        tile->show();
        // The click needs a window that is really on the screen. A failure leaves only `press`, so
        // the test goes on without the touch.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tile.get()));
        QTest::mouseClick(tile->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
    }
};

TEST_F(SavedSale, TheRetailTileTaxesFivePercentAndTheDocumentsRateOnlyByGoods) {
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 800}},
                       {{"goodno", "Z1"}, {"goodname", "外銷茶"}, {"listprice", 200}, {"zmark", 1}}});
    struct Case {
        int rate;
        char16_t byGoods;
        int zeroRated;
        int tax;
    };
    // With the switch off, both goods are taxed at 5 percent whatever the rate: 1000 gives 50.
    // With it on, Z1's 200 is zero-rated and A1's 800 takes the document's rate: 0, 40 or 80.
    const Case cases[]{{0, u'0', 0, 50},  {5, u'0', 0, 50},   {10, u'0', 0, 50},
                       {0, u'!', 200, 0}, {5, u'!', 200, 40}, {10, u'!', 200, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString{"rate %1, switch %2"}.arg(c.rate).arg(QChar{c.byGoods}).toStdString());
        settings.set(Switch{Mark::Five, 394}, c.byGoods);
        openSale(c.rate);
        press(Look::Picture, "A1", retail());
        press(Look::Picture, "Z1", retail());
        EXPECT_EQ(host.box(Box::getkey7), Value{c.tax});
        EXPECT_EQ(host.box(Box::stextbox3), Value{1000 + c.tax});
        // `taxamount` is 1000 in every case, so it includes the zero-rated 200 that `taxamount0`
        // lists again.
        EXPECT_THAT(saved("taxrate taxamount taxamount0", "goodno tradeqty saleprice"),
                    ElementsAre(QString{"%1|1000|%2"}.arg(c.rate).arg(c.zeroRated), "A1|1|800", "Z1|1|200"));
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SavedSale, AZeroNetWeightAddsNoLineOnAnyTileThatWeighs) {
    settings.set(Switch{Mark::Zero, 172}, u'1');
    makeShop(
        runtime,
        {{{"goodno", "W1"}, {"goodname", "茶葉"}, {"listprice", 100}, {"weightmk", 1}, {"wgw", 0.2_d}, {"gw", 0.2_d}}});
    struct Tile {
        const char* name;
        Look look;
        TouchOf touch;
        // The switch that lets a second touch join an existing line; empty for the market tile,
        // which is tested without one.
        std::optional<Switch> accumulate;
        Value weighed, tareOnly; ///< the scale's answers: 1.2 and the tare alone
    };
    const Tile tiles[]{
        {"thobj", Look::Picture, retail(), Switch{Mark::Nine, 393}, 1.2_d, 0.2_d},
        {"thobjps", Look::Picture, commission(thobjps), Switch{Mark::Six, 34}, QString{"1.2,1.3.2"},
         QString{"0.2,0.3.2"}},
        {"thobjp", Look::Picture, commission(thobjp), Switch{Mark::Six, 34}, 1.2_d, 0.2_d},
        {"thobjpst", Look::Text, commission(thobjpst), Switch{Mark::Six, 34}, 1.2_d, 0.2_d},
        {"mnobjps", Look::Market, market(), std::nullopt, 1.2_d, 0.2_d},
    };
    for (const Tile& tile : tiles) {
        SCOPED_TRACE(tile.name);
        prompts.boxes.clear();
        // Three of the tiles share one switch, and the round before left it on; it has to be off
        // again for the first part.
        if (tile.accumulate)
            settings.set(*tile.accumulate, u'0');
        openSale(5);
        // One answer per press. The tare is 0.2, so the first press sells 1.2 - 0.2 = 1 and the
        // second comes to 0 and is refused.
        host.scales.answers = {tile.weighed, tile.tareOnly};
        press(tile.look, "W1", tile.touch);
        press(tile.look, "W1", tile.touch);
        EXPECT_THAT(prompts.messages(), ElementsAre("讀取重量為0,請重試!"));
        // With joining on, an empty scale could slip through as a change to the existing line; it
        // has to be refused there as well.
        if (tile.accumulate) {
            settings.set(*tile.accumulate, u'1');
            host.scales.answers = {tile.tareOnly};
            press(tile.look, "W1", tile.touch);
            EXPECT_EQ(prompts.messages().size(), 2);
        }
        // `imaxno` is 1, so the refused presses used no number, and the quantity is still the
        // first press's 1.
        EXPECT_THAT(saved("imaxno", "pkno goodno tradeqty"), ElementsAre("1", "1|W1|1"));
    }
}

TEST_F(SavedSale, TheTextBundleTileLeavesTheLineAmountAlone) {
    settings.set(Switch{Mark::Six, 34}, u'1');
    makeShop(runtime, {{{"goodno", "T1"}, {"goodname", "茶"}, {"listprice", 100}},
                       {{"goodno", "T2"}, {"goodname", "杯"}, {"listprice", 40}}});
    openSale(5);
    press(Look::Picture, "T1", commission(thobjps));
    press(Look::Text, "T1", commission(thobjpst));
    press(Look::Text, "T2", commission(thobjpst));
    press(Look::Text, "T2", commission(thobjpst));
    // The shown amount is worked out from quantity and price: 2 x 100 + 2 x 40 = 280. It does not
    // depend on the stored `gamount`.
    EXPECT_EQ(host.box(Box::getkey6), Value{280});
    // The picture tile stored 100 for its one T1; the text tile raised the quantity to 2 and left
    // that 100. T2 was touched only on the text tile, so its `gamount` was never filled and reads
    // as empty.
    EXPECT_THAT(saved("imaxno", "goodno tradeqty gamount"), ElementsAre("2", "T1|2|100", "T2|2|"));
}

} // namespace
} // namespace qn::tiles
