#include "core/decimals.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/tiles/counter.h"
#include "tiles/commission/commission.h"
#include "tiles/invoice/invoice.h"
#include "tiles/look.h"
#include "tiles/market/market.h"
#include "tiles/points/points.h"
#include "tiles/process/process.h"
#include "tiles/rental/rental.h"
#include "tiles/retail/retail.h"
#include "tiles/ui/face_tile.h"
#include "tiles/ui/goods_tile.h"

#include <QPushButton>
#include <QTest>

// Tiles pressed on their widgets over a sale that the host keeps in its own tables and saves, as a till does; what
// the save wrote is read back by another program.
namespace qn::tiles {
namespace {

using testing::ElementsAre;
using TouchOf = std::function<Result<>(Runtime&, Host&, const QString&)>;

enum class Look { Picture, Text, Market };

TouchOf retail() {
    return [](Runtime& runtime, Host& host, const QString& goodno) { return touchRetail(runtime, host, goodno); };
}
TouchOf commission(CommissionProfile (*profile)()) {
    return [profile](Runtime& runtime, Host& host, const QString& goodno) {
        return touchCommission(runtime, host, goodno, profile());
    };
}
TouchOf market() {
    return [](Runtime& runtime, Host& host, const QString& goodno) { return touchMarket(runtime, host, goodno); };
}

struct SavedSale : testing::Test, TestRuntime {
    SavedSale() {
        zeroSettings(runtime, 0, 3);
        host.boxes[Box::getkey11] = "三聯";
    }

    /// A new sale in tables of its own; the lines wait in their buffer for the host's save.
    void openSale(int taxrate) {
        sale_ = QString::number(sales_.size() + 1);
        sales_ << sale_;
        makeHostTable(runtime, "outp" + sale_, headColumns,
                      {{{"imaxno", 0},
                        {"bmaxno", 0},
                        {"taxrate", taxrate},
                        {"taxmark", 1},
                        {"tradedate", runtime.clock().today()},
                        {"tradetime", "09:00"}}});
        makeHostTable(runtime, "opitem" + sale_, lineColumns);
        runtime.cursors().add("outp_v", must(runtime.tables().cursor("outp" + sale_)));
        Cursor lines = must(runtime.tables().cursor("opitem" + sale_));
        must(lines.setBuffering(Buffering::Table));
        runtime.cursors().add("opitem_v", std::move(lines));
    }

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tile.get()));
        QTest::mouseClick(tile->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
    }

    /// The host saves the sale; then the head's fields and each line's, as "a|b", as another program reads them.
    QStringList saved(const QString& headFields, const QString& lineFields) {
        must(must(runtime.cursors().get("outp_v"))->update());
        must(must(runtime.cursors().get("opitem_v"))->update());
        const auto listOf = [](const QString& fields) { return "['" + fields.split(u' ').join("','") + "']"; };
        const QString read =
            runPython("from dbfread import DBF\n"
                      "def shown(v):\n"
                      "  return '' if v is None else ('%g' % v) if isinstance(v, float) else str(v).strip()\n"
                      "def rows(table, fields):\n"
                      "  for r in DBF(table + '.dbf', 'cp950', lowernames=True):\n"
                      "    print('|'.join(shown(r[f]) for f in fields))\n"
                      "rows('outp" +
                          sale_ + "', " + listOf(headFields) + ")\n" + "rows('opitem" + sale_ + "', " +
                          listOf(lineFields) + ")\n",
                      folder.path());
        return read.trimmed().split(u'\n');
    }

    TestHost host;
    QString sale_;
    QStringList sales_;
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
        EXPECT_THAT(saved("taxrate taxamount taxamount0", "goodno tradeqty saleprice"),
                    ElementsAre(QString{"%1|1000|%2"}.arg(c.rate).arg(c.zeroRated), "A1|1|800", "Z1|1|200"));
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// Whether a tile takes the document's `taxrate` or always 5 percent, on one line of 1,000.
TEST_F(SavedSale, EachTileTaxesAtItsOwnRate) {
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 1000}}});
    const auto with = [](auto touch, auto profile) {
        return
            [=](Runtime& runtime, Host& host, const QString& goodno) { return touch(runtime, host, goodno, profile); };
    };
    struct Tile {
        const char* name;
        TouchOf touch;
        bool documentRate;
        QString kind = "三聯";
        Box taxBox = Box::getkey7;
        bool rental = false;
    };
    const Tile tiles[]{
        {"thobj", retail(), false},
        {"thobjps", commission(thobjps), false},
        {"thobjp", commission(thobjp), false},
        {"thobjpst", commission(thobjpst), false},
        {"thobjpr", with(touchProcess, ProcessProfile{}), true},
        {"thobjr", with(touchRental, RentalProfile{}), false, "三聯", Box::getkey7, true},
        {"thobjmp", with(touchPoints, PointsProfile{}), true},
        {"thobjmt", with(touchService, ServiceProfile{}), true},
        {"thobjtax", with(touchInvoice, InvoiceProfile{}), true, "應稅"},
        {"mnobjps", market(), false, "", Box::stextbox2},
    };
    for (const Tile& tile : tiles)
        for (const int rate : {0, 5, 10}) {
            SCOPED_TRACE(QString{"%1 at %2"}.arg(tile.name).arg(rate).toStdString());
            if (tile.rental)
                openDocument(runtime, "rent_v", "rentitem_v", rentalLineColumns);
            else
                openDocument(runtime);
            must(must(runtime.cursors().get(tile.rental ? "rent_v" : "outp_v"))
                     ->set({{"taxrate", rate}, {"recptype", 1}, {"taxmark", 1}}));
            host.boxes[Box::getkey11] = tile.kind;
            host.boxes[tile.taxBox] = 7;
            must(tile.touch(runtime, host, "A1"));
            EXPECT_EQ(host.box(tile.taxBox), Value{tile.documentRate ? 10 * rate : 50});
        }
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
        if (tile.accumulate)
            settings.set(*tile.accumulate, u'0');
        openSale(5);
        host.scales.answers = {tile.weighed, tile.tareOnly};
        press(tile.look, "W1", tile.touch);
        press(tile.look, "W1", tile.touch);
        EXPECT_THAT(prompts.messages(), ElementsAre("讀取重量為0,請重試!"));
        if (tile.accumulate) {
            settings.set(*tile.accumulate, u'1');
            host.scales.answers = {tile.tareOnly};
            press(tile.look, "W1", tile.touch);
            EXPECT_EQ(prompts.messages().size(), 2);
        }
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
    EXPECT_EQ(host.box(Box::getkey6), Value{280});
    EXPECT_THAT(saved("imaxno", "goodno tradeqty gamount"), ElementsAre("2", "T1|2|100", "T2|2|"));
}

} // namespace
} // namespace qn::tiles
