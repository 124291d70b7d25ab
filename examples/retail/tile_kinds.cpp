#include "retail/tile_kinds.h"

#include "core/decimals.h"
#include "tiles/commission/commission.h"
#include "tiles/invoice/invoice.h"
#include "tiles/labels/labels.h"
#include "tiles/market/market.h"
#include "tiles/points/points.h"
#include "tiles/process/process.h"
#include "tiles/rental/rental.h"
#include "tiles/retail/retail.h"

namespace qn::retail {
namespace {

using tiles::Box;
using Look = TileKind::Look;

const std::vector<std::pair<Box, QString>> saleBoxes{
    {Box::stextbox1, "品名"},   {Box::stextbox2, "行號"}, {Box::stextbox10, "數量"}, {Box::stextbox8, "筆數"},
    {Box::stextbox9, "總數量"}, {Box::getkey6, "金額"},   {Box::getkey7, "稅額"},    {Box::stextbox3, "應收"},
};

const QStringList shopGoods{"T01", "T02", "T03", "T04", "T05", "T06", "S01", "S02", "V01", "B01", "D01", ""};

void on(Settings& settings, std::initializer_list<Switch> switches, char16_t value = u'1') {
    for (const Switch position : switches)
        settings.set(position, value);
}

void zeroed(Settings& settings, std::initializer_list<Switch> switches) {
    on(settings, switches, u'0');
}

void common(Settings& settings) {
    settings.set(setting::quantityDecimals, u'3');
    loadDecimals(settings);
    zeroed(settings, {{Mark::Zero, 173},
                      {Mark::Zero, 183},
                      {Mark::Zero, 184},
                      {Mark::Six, 208},
                      {Mark::Six, 85},
                      {Mark::Five, 3},
                      {Mark::Five, 179}});
    on(settings, {{Mark::Zero, 172}});
}

template <typename... Touch>
auto touchWith(Result<> (*touch)(Runtime&, tiles::Host&, const QString&, const Touch&...), Touch... profile) {
    return [=](Runtime& runtime, tiles::Host& host, const QString& goodno) {
        return touch(runtime, host, goodno, profile...);
    };
}

void retailSwitches(Settings& settings) {
    common(settings);
    on(settings,
       {{Mark::Three, 91}, {Mark::One, 274}, {Mark::Nine, 299}, {Mark::Nine, 300}, {Mark::Nine, 393}, {Mark::A, 241}});
    zeroed(settings, {{Mark::Six, 380},
                      {Mark::Six, 381},
                      {Mark::Nine, 392},
                      {Mark::Nine, 397},
                      {Mark::Five, 206},
                      {Mark::Five, 394},
                      {Mark::Seven, 84},
                      {Mark::Seven, 255}});
    settings.set(Switch{Mark::Three, 133}, u'3');
    settings.set(SettingField{Mark::Six, 382, 2}, "20");
}

void commissionSwitches(Settings& settings) {
    common(settings);
    on(settings, {{Mark::Six, 34},
                  {Mark::Five, 293},
                  {Mark::Five, 400},
                  {Mark::One, 300},
                  {Mark::Seven, 66},
                  {Mark::Nine, 130},
                  {Mark::Seven, 310},
                  {Mark::Six, 84}});
    settings.set(Switch{Mark::One, 399}, u'!');
    settings.set(Switch{Mark::One, 387}, u'1');
    settings.set(Switch{Mark::Six, 32}, u'0');
    settings.set(SettingField{Mark::Six, 12, 20}, "D01");
}

void lineSwitches(Settings& settings) {
    common(settings);
    on(settings,
       {{Mark::Six, 64}, {Mark::Six, 80}, {Mark::Four, 67}, {Mark::One, 341}, {Mark::One, 336}, {Mark::Five, 178}});
    zeroed(settings, {{Mark::Six, 67},
                      {Mark::Six, 83},
                      {Mark::Four, 70},
                      {Mark::One, 344},
                      {Mark::Two, 339},
                      {Mark::Two, 340},
                      {Mark::Six, 333}});
    settings.set(Switch{Mark::Four, 385}, u'1');
}

void labelSwitches(Settings& settings) {
    common(settings);
    on(settings, {{Mark::Two, 1}});
    zeroed(settings, {{Mark::Two, 339}});
    settings.set(SettingField{Mark::Two, 2, 2}, "01");
}

void marketSwitches(Settings& settings) {
    common(settings);
    on(settings, {{Mark::Zero, 184}, {Mark::Zero, 176}, {Mark::Five, 1}, {Mark::Five, 60}});
    zeroed(settings, {{Mark::Zero, 192}, {Mark::Zero, 193}, {Mark::Five, 2}});
    settings.set(Switch{Mark::Zero, 171}, u'2');
}

} // namespace

const std::vector<TileKind>& tileKinds() {
    using enum TileKind::Look;
    using Doc = TileKind::Document;
    static const tiles::CommissionProfile commission = tiles::thobjps(), packages = tiles::thobjp(),
                                          paired = tiles::thobjpst();
    static const std::vector<TileKind> kinds{
        {"零售", "thobj", Picture, Doc::Sale, retailSwitches, touchWith(tiles::touchRetail, tiles::RetailProfile{}),
         saleBoxes, shopGoods},
        {"抽成",
         "thobjps",
         Picture,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchCommission(runtime, host, goodno, commission);
         },
         saleBoxes,
         {"M01", "C01", "T01", "T02", "V01", "S01"}},
        {"包裝單位",
         "thobjp",
         Picture,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchCommission(runtime, host, goodno, packages);
         },
         saleBoxes,
         {"W01", "W12", "T01", "S01"}},
        {"搭配促銷",
         "thobjpst",
         Text,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchCommission(runtime, host, goodno, paired);
         },
         saleBoxes,
         {"T02", "T01", "T06", "S01", "S02", "W01"}},
        {"加工品",
         "thobjpr",
         Picture,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchProcess, tiles::ProcessProfile{}),
         saleBoxes,
         {"N01", "T01", "S01", "S02"}},
        {"租賃",
         "thobjr",
         Picture,
         Doc::Rental,
         lineSwitches,
         touchWith(tiles::touchRental, tiles::RentalProfile{}),
         saleBoxes,
         {"R01", "R02"}},
        {"會員點數",
         "thobjmp",
         Points,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchPoints, tiles::PointsProfile{}),
         {{Box::stextbox1, "品名"},
          {Box::stextbox8, "筆數"},
          {Box::stextbox9, "點數"},
          {Box::getkey6, "金額"},
          {Box::getkey7, "稅額"},
          {Box::stextbox3, "應收"}},
         {"G01", "G02", "T01"}},
        {"計時服務",
         "thobjmt",
         Service,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchService, tiles::ServiceProfile{}),
         {{Box::stextbox1, "品名"},
          {Box::stextbox8, "筆數"},
          {Box::stextbox9, "分鐘"},
          {Box::stextbox11, "小時"},
          {Box::getkey6, "金額"},
          {Box::getkey7, "稅額"},
          {Box::stextbox3, "應收"}},
         {"F90", "F45"}},
        {"發票輸入",
         "thobjtax",
         Picture,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchInvoice, tiles::InvoiceProfile{}),
         {{Box::getkey6, "金額"}, {Box::getkey7, "稅額"}, {Box::stextbox3, "應收"}},
         {"T01", "T02", "B01"}},
        {"借還", "gobj", Lending, Doc::None, common, {}, {}, {"L01", "L02"}},
        {"借還(預計歸還)", "mgobj", Lending, Doc::None, common, {}, {}, {"L01", "L02"}},
        {"選購暫存", "gsobj", Pick, Doc::None, common, {}, {}, {"T01", "T02", "T03", "S01"}},
        {"標籤",
         "thobje",
         Picture,
         Doc::None,
         labelSwitches,
         touchWith(tiles::touchLabel, tiles::LabelProfile{}),
         {{Box::fgetkey2, "貨號"},
          {Box::getkey4, "品名"},
          {Box::getkey1, "規格"},
          {Box::getkey3, "單位"},
          {Box::getkey5, "重量單位"},
          {Box::getkey8, "單價"},
          {Box::getkey6, "重量"},
          {Box::getkey7, "張數"}},
         {"P01", "P02"}},
        {"價格標籤",
         "thobjpl",
         PriceLabel,
         Doc::None,
         marketSwitches,
         touchWith(tiles::touchPriceLabel, tiles::PriceLabelProfile{}),
         {{Box::stextbox1, "品名"},
          {Box::stextbox2, "規格"},
          {Box::stextbox4, "重量單位"},
          {Box::getkey3, "單價"},
          {Box::getkey2, "重量"},
          {Box::getkey6, "包裝日"},
          {Box::getkey5, "有效日"},
          {Box::stextbox5, "容器重"}},
         {"P01", "P02"}},
        {"市場秤",
         "mnobjps",
         Market,
         Doc::Sale,
         marketSwitches,
         touchWith(tiles::touchMarket, tiles::MarketProfile{}),
         {{Box::stextbox1, "金額"}, {Box::stextbox2, "稅額"}, {Box::stextbox3, "應收"}},
         {"V01", "V02", "S01", "S02", "B01"}},
    };
    return kinds;
}

} // namespace qn::retail
