#include "core/decimals.h"
#include "platform/base/text.h"
#include "sales/touch_guard.h"
#include "support/checks.h"
#include "support/tiles/counter.h"
#include "tiles/retail/retail.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

struct Retail : testing::Test, TestRuntime {
    Retail() {
        zeroSettings(runtime);
        openDocument(runtime);
        host.boxes[Box::getkey11] = "三聯";
    }

    void touch(const QString& goodno) { must(touchRetail(runtime, host, goodno)); }
    QStringList lines(const QString& fields = "goodno tradeqty saleprice okind") {
        return documentLines(runtime, fields);
    }
    QString shown(Box box) const { return host.box(box).toString(); }
    void addPromotion(const QString& table, Changes fields) {
        fields.insert(
            fields.end(),
            {{"begdate", QDate{2024, 5, 1}}, {"enddate", QDate{2024, 5, 31}}, {"endhour", 23}, {"endmin", 59}});
        must(must(runtime.tables().open(table))->append(fields));
    }

    TestHost host;
};

TEST_F(Retail, ACustomersPriceTakesTheRunningPromotionOnce) {
    settings.set(Switch{Mark::One, 274}, u'1');
    settings.set(Switch{Mark::Three, 133}, u'3');
    settings.set(Switch{Mark::Nine, 299}, u'1');
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::A, 241}, u'1');
    settings.set(setting::priceDecimals, u'1');
    loadDecimals(settings);
    makeShop(runtime,
             {{{"goodno", "T1"}, {"goodname", "烏龍"}, {"listprice", 120}, {"listprice2", 105}, {"limitprice", 80}}},
             {{{"ctmno", "C1"}, {"outside", 2}, {"discrate", 90}}});
    addPromotion("promotion1", {{"goodno", "T1"}, {"promdis", 90}});
    host.boxes[Box::fgetkey2] = "C1";

    touch("T1");
    EXPECT_THAT(lines(), ElementsAre("T1|1|85.1|促"));
    EXPECT_EQ(host.box(Box::getkey6), Value{85});
    EXPECT_EQ(host.box(Box::getkey7), Value{4});
    EXPECT_EQ(host.box(Box::stextbox3), Value{89});

    touch("T1");
    EXPECT_THAT(lines(), ElementsAre("T1|2|85.1|促"));
    EXPECT_EQ(host.box(Box::stextbox3), Value{179});
    EXPECT_EQ(host.box(Box::stextbox10), Value{2});
    EXPECT_EQ(shown(Box::stextbox1), "烏龍");
}

TEST_F(Retail, ThePoleDisplayShowsTheTouchedLineOnARealPort) {
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::Three, 91}, u'1');
    settings.set(SettingField{Mark::Six, 382, 2}, "20");
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "A烏龍茶葉"}, {"listprice", 35}}});
    const TestTerminal terminal{folder.path(), 2};
    sales::DevicePort port{runtime.paths()};
    host.devicePole = &port;
    host.set.pdispport = 2;
    host.boxes[Box::getkey11] = "二聯";
    host.boxes[Box::getkey7] = 4;

    touch("A1");
    const auto first =
        QByteArray::fromStdString(must(cp950::encode("\fA烏龍 X    1      35小計:" + QString{13, u' '} + "39")));
    EXPECT_EQ(terminal.read(first.size()), first);
    touch("A1");
    const auto second =
        QByteArray::fromStdString(must(cp950::encode("\fA烏龍 X    2      70小計:" + QString{13, u' '} + "74")));
    EXPECT_EQ(terminal.read(second.size()), second);
    EXPECT_THAT(lines(), ElementsAre("A1|2|35|"));
}

TEST_F(Retail, AStoppedGoodsAndAMissingTableChangeNothing) {
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 35}}, {{"goodno", "B1"}}});
    must(must(runtime.tables().open("endsales"))
             ->append(
                 {{"goodno", "A1"}, {"gmark", 0}, {"besdate", QDate{2024, 5, 1}}, {"eesdate", QDate{2024, 5, 17}}}));
    touch("A1");
    touch("  ");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(host.boxes.size() == 1);
    EXPECT_THAT(prompts.messages(), ElementsAre(QString{"此商品目前於2024.05.01~2024.05.17停賣狀態,請選擇其它商品"}));

    settings.set(Switch{Mark::Nine, 299}, u'1');
    QFile::remove(folder.path() + "/promotion1.dbf");
    sales::TouchGuard guard;
    EXPECT_FALSE(guard.run(runtime, [&] { return touchRetail(runtime, host, "B1 "); }));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{0});
}

} // namespace
} // namespace qn::tiles
