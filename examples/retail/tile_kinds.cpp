/*
 * Describes the kinds of goods tiles that the sales screen can show, as a table built once. An
 * entry joins a title and form name with a look, a kind of document, a function that sets
 * switches, the action of a touch, the labelled boxes and the goods of the page. The switch
 * functions write into the Settings passed to them, the kinds' own ones starting from common.
 * touchWith turns a tile module's touch function and its profile into an action that needs only
 * the runtime, the host and the goods number.
 */
#include "retail/tile_kinds.h"

#include "platform/base/tr.h"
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

struct RetailScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(RetailScreenTexts)
};

using tiles::Box;
using Look = TileKind::Look;

// The boxes of six kinds. A box has no fixed meaning across kinds: stextbox9 is the total quantity
// here, the points for Member points and the minutes for Timed service. The texts are only marked
// for translation, so they have to be looked up in the RetailScreenTexts context when they are
// shown.
const std::vector<std::pair<Box, const char*>> saleBoxes{
    {Box::stextbox1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Name")},
    {Box::stextbox2, QT_TRANSLATE_NOOP("RetailScreenTexts", "Item")},
    {Box::stextbox10, QT_TRANSLATE_NOOP("RetailScreenTexts", "Quantity")},
    {Box::stextbox8, QT_TRANSLATE_NOOP("RetailScreenTexts", "Lines")},
    {Box::stextbox9, QT_TRANSLATE_NOOP("RetailScreenTexts", "Total quantity")},
    {Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Amount")},
    {Box::getkey7, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tax")},
    {Box::stextbox3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Due")},
};

const QStringList shopGoods{"T01", "T02", "T03", "T04", "T05", "T06", "S01", "S02", "V01", "B01", "D01", ""};

// Writes one character to every switch listed, 1 unless told otherwise; a switch that needs
// another character is set by itself.
void on(Settings& settings, std::initializer_list<Switch> switches, char16_t value = u'1') {
    for (const Switch position : switches)
        settings.set(position, value);
}

// Writes 0 outright instead of leaving the switches alone, so a value already in the settings does
// not show through.
void zeroed(Settings& settings, std::initializer_list<Switch> switches) {
    on(settings, switches, u'0');
}

// The decimal places stay the company's.
void common(Settings& settings) {
    // Shared by every kind, directly or as the first step of the kind's own function. It has to
    // come first there: marketSwitches turns on {Mark::Zero, 184}, which is zeroed here, and the
    // reverse order would leave it off.
    zeroed(settings, {{Mark::Zero, 173},
                      {Mark::Zero, 183},
                      {Mark::Zero, 184},
                      {Mark::Six, 208},
                      {Mark::Six, 85},
                      {Mark::Five, 3},
                      {Mark::Five, 179}});
    on(settings, {{Mark::Zero, 172}});
}

// Binds the last arguments of a touch function. The profile is copied into the closure, because
// the closure is stored in the table and called long after the argument is gone. Touch is deduced
// from both the function and the profile, so the profile must have exactly the type that the
// function takes by const reference.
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

// Commission, Package units and Bundle promotions all run on these switches; what sets their
// touches apart is the profile passed to touchCommission. A change made for one of them reaches
// the other two.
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

// Serves five kinds with five different touch functions: Processed goods, Rental, Member points,
// Timed service and Invoice entry. A change here has to suit them all.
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

// Shared by Price labels, which has no document, and Market scale, which has a sale.
void marketSwitches(Settings& settings) {
    common(settings);
    on(settings, {{Mark::Zero, 184}, {Mark::Zero, 176}, {Mark::Five, 1}, {Mark::Five, 60}});
    zeroed(settings, {{Mark::Zero, 192}, {Mark::Zero, 193}, {Mark::Five, 2}});
    settings.set(Switch{Mark::Zero, 171}, u'2');
}

} // namespace

// The table is built on the first call, and the language lets just one thread do it while others
// wait. It copies saleBoxes and shopGoods, which are set up at program start, so a call from
// another file's static initialiser could come too early.
const std::vector<TileKind>& tileKinds() {
    using enum TileKind::Look;
    using Doc = TileKind::Document;
    // Static, because the touch lambdas below name these profiles without capturing them and run
    // after this function has returned; a plain local would not compile there.
    static const tiles::CommissionProfile commission = tiles::thobjps(), packages = tiles::thobjp(),
                                          paired = tiles::thobjpst();
    // Entries are filled by position. The two lending kinds and the pick list have an empty touch
    // function and no boxes, so code that runs the touch action has to check for one first. The
    // last value is given as true for four kinds (Commission, Package units, Bundle promotions and
    // Processed goods) and left to its default for the rest.
    static const std::vector<TileKind> kinds{
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Retail"), "thobj", Picture, Doc::Sale, retailSwitches,
         touchWith(tiles::touchRetail, tiles::RetailProfile{}), saleBoxes, shopGoods},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Commission"),
         "thobjps",
         Picture,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             return tiles::touchCommission(runtime, host, goodno, commission);
         },
         saleBoxes,
         {"M01", "C01", "T01", "T02", "V01", "S01"},
         true},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Package units"),
         "thobjp",
         Picture,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             // The goods of this kind include a linked pair: W12 names W01 as its pgoodno, with a
             // pqty of 12.
             return tiles::touchCommission(runtime, host, goodno, packages);
         },
         saleBoxes,
         {"W01", "W12", "T01", "S01"},
         true},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Bundle promotions"),
         "thobjpst",
         Text,
         Doc::Sale,
         commissionSwitches,
         [](Runtime& runtime, tiles::Host& host, const QString& goodno) {
             // T02 has two rows in the shop's promo table, one with S01 and one with S02, and this
             // kind's page lists all three goods.
             return tiles::touchCommission(runtime, host, goodno, paired);
         },
         saleBoxes,
         {"T02", "T01", "T06", "S01", "S02", "W01"},
         true},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Processed goods"),
         "thobjpr",
         Picture,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchProcess, tiles::ProcessProfile{}),
         saleBoxes,
         {"N01", "T01", "S01", "S02"},
         true},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Rental"),
         "thobjr",
         Picture,
         Doc::Rental,
         lineSwitches,
         touchWith(tiles::touchRental, tiles::RentalProfile{}),
         saleBoxes,
         {"R01", "R02"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Member points"),
         "thobjmp",
         Points,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchPoints, tiles::PointsProfile{}),
         {{Box::stextbox1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Name")},
          {Box::stextbox8, QT_TRANSLATE_NOOP("RetailScreenTexts", "Lines")},
          {Box::stextbox9, QT_TRANSLATE_NOOP("RetailScreenTexts", "Points")},
          {Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Amount")},
          {Box::getkey7, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tax")},
          {Box::stextbox3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Due")}},
         {"G01", "G02", "T01"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Timed service"),
         "thobjmt",
         Service,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchService, tiles::ServiceProfile{}),
         {{Box::stextbox1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Name")},
          {Box::stextbox8, QT_TRANSLATE_NOOP("RetailScreenTexts", "Lines")},
          {Box::stextbox9, QT_TRANSLATE_NOOP("RetailScreenTexts", "Minutes")},
          {Box::stextbox11, QT_TRANSLATE_NOOP("RetailScreenTexts", "Hours")},
          {Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Amount")},
          {Box::getkey7, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tax")},
          {Box::stextbox3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Due")}},
         {"F90", "F45"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Invoice entry"),
         "thobjtax",
         Picture,
         Doc::Sale,
         lineSwitches,
         touchWith(tiles::touchInvoice, tiles::InvoiceProfile{}),
         {{Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Amount")},
          {Box::getkey7, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tax")},
          {Box::stextbox3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Due")}},
         {"T01", "T02", "B01"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Lending"), "gobj", Lending, Doc::None, common, {}, {}, {"L01", "L02"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Lending with a due date"),
         "mgobj",
         Lending,
         Doc::None,
         common,
         {},
         {},
         {"L01", "L02"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Pick list"),
         "gsobj",
         Pick,
         Doc::None,
         common,
         {},
         {},
         {"T01", "T02", "T03", "S01"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Labels"),
         "thobje",
         Picture,
         Doc::None,
         labelSwitches,
         touchWith(tiles::touchLabel, tiles::LabelProfile{}),
         {{Box::fgetkey2, QT_TRANSLATE_NOOP("RetailScreenTexts", "Goods no.")},
          {Box::getkey4, QT_TRANSLATE_NOOP("RetailScreenTexts", "Name")},
          {Box::getkey1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Spec")},
          {Box::getkey3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Unit")},
          {Box::getkey5, QT_TRANSLATE_NOOP("RetailScreenTexts", "Weight unit")},
          {Box::getkey8, QT_TRANSLATE_NOOP("RetailScreenTexts", "Unit price")},
          {Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Weight")},
          {Box::getkey7, QT_TRANSLATE_NOOP("RetailScreenTexts", "Copies")}},
         {"P01", "P02"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Price labels"),
         "thobjpl",
         PriceLabel,
         Doc::None,
         marketSwitches,
         touchWith(tiles::touchPriceLabel, tiles::PriceLabelProfile{}),
         {{Box::stextbox1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Name")},
          {Box::stextbox2, QT_TRANSLATE_NOOP("RetailScreenTexts", "Spec")},
          {Box::stextbox4, QT_TRANSLATE_NOOP("RetailScreenTexts", "Weight unit")},
          {Box::getkey3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Unit price")},
          {Box::getkey2, QT_TRANSLATE_NOOP("RetailScreenTexts", "Weight")},
          {Box::getkey6, QT_TRANSLATE_NOOP("RetailScreenTexts", "Packed on")},
          {Box::getkey5, QT_TRANSLATE_NOOP("RetailScreenTexts", "Use by")},
          {Box::stextbox5, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tare")}},
         {"P01", "P02"}},
        {QT_TRANSLATE_NOOP("RetailScreenTexts", "Market scale"),
         "mnobjps",
         Market,
         Doc::Sale,
         marketSwitches,
         touchWith(tiles::touchMarket, tiles::MarketProfile{}),
         {{Box::stextbox1, QT_TRANSLATE_NOOP("RetailScreenTexts", "Amount")},
          {Box::stextbox2, QT_TRANSLATE_NOOP("RetailScreenTexts", "Tax")},
          {Box::stextbox3, QT_TRANSLATE_NOOP("RetailScreenTexts", "Due")}},
         {"V01", "V02", "S01", "S02", "B01"}},
    };
    // The vector is const and lives until the program ends, so a pointer to one of its kinds, such
    // as a const TileKind* kept by the screen, stays valid.
    return kinds;
}

} // namespace qn::retail
