#include "retail/tile_kinds.h"

#include "core/decimals.h"
#include "tiles/market/market.h"
#include "tiles/retail/retail.h"

namespace qn::retail {
namespace {

using tiles::Box;

const std::vector<std::pair<Box, QString>> saleBoxes{
    {Box::stextbox1, "品名"},   {Box::stextbox2, "行號"}, {Box::stextbox10, "數量"}, {Box::stextbox8, "筆數"},
    {Box::stextbox9, "總數量"}, {Box::getkey6, "金額"},   {Box::getkey7, "稅額"},    {Box::stextbox3, "應收"},
};

void quantitiesInThousandths(Settings& settings) {
    settings.set(setting::quantityDecimals, u'3');
    loadDecimals(settings);
}

const QStringList shopGoods{"T01", "T02", "T03", "T04", "T05", "T06", "S01", "S02", "V01", "B01", "D01", ""};

void poleDisplay(Settings& settings) {
    settings.set(Switch{Mark::Three, 91}, u'1');
    settings.set(Switch{Mark::Six, 208}, u'0');
    settings.set(Switch{Mark::Six, 380}, u'0');
    settings.set(Switch{Mark::Six, 381}, u'0');
    settings.set(SettingField{Mark::Six, 382, 2}, "20");
}

void retailSwitches(Settings& settings) {
    quantitiesInThousandths(settings);
    poleDisplay(settings);
    settings.set(Switch{Mark::One, 274}, u'1');
    settings.set(Switch{Mark::Three, 133}, u'3');
    settings.set(Switch{Mark::Nine, 299}, u'1');
    settings.set(Switch{Mark::Nine, 300}, u'1');
    settings.set(Switch{Mark::Nine, 392}, u'0');
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::Nine, 397}, u'0');
    settings.set(Switch{Mark::A, 241}, u'1');
    settings.set(Switch{Mark::Five, 206}, u'0');
    settings.set(Switch{Mark::Five, 394}, u'0');
    settings.set(Switch{Mark::Zero, 172}, u'1');
    settings.set(Switch{Mark::Zero, 173}, u'0');
    settings.set(Switch{Mark::Zero, 184}, u'0');
    settings.set(Switch{Mark::Seven, 84}, u'0');
    settings.set(Switch{Mark::Seven, 255}, u'0');
}

void marketSwitches(Settings& settings) {
    quantitiesInThousandths(settings);
    settings.set(Switch{Mark::Zero, 172}, u'1');
    settings.set(Switch{Mark::Zero, 173}, u'0');
    settings.set(Switch{Mark::Zero, 184}, u'1');
    settings.set(Switch{Mark::Zero, 192}, u'0');
    settings.set(Switch{Mark::Zero, 193}, u'0');
    settings.set(Switch{Mark::Zero, 171}, u'2');
    settings.set(Switch{Mark::Zero, 176}, u'1');
    settings.set(Switch{Mark::Five, 1}, u'1');
    settings.set(Switch{Mark::Five, 60}, u'1');
    settings.set(Switch{Mark::Five, 2}, u'0');
}

} // namespace

const std::vector<TileKind>& tileKinds() {
    static const std::vector<TileKind> kinds{
        {"零售", "thobj", retailSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchRetail(runtime, host, goodno);
         },
         saleBoxes, shopGoods},
        {"市場秤",
         "mnobjps",
         marketSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchMarket(runtime, host, goodno);
         },
         {{Box::stextbox1, "金額"}, {Box::stextbox2, "稅額"}, {Box::stextbox3, "應收"}},
         {"V01", "V02", "S01", "S02", "B01"}},
    };
    return kinds;
}

} // namespace qn::retail
