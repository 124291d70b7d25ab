/*
 * Runs one goods at 1,000 through a table of tiles and document rates and compares the tax box
 * with what that tile should charge. Wrappers give the tiles the common `TouchOf` signature, so
 * one loop can drive them all. Every round opens a new document, because lines left from the round
 * before would add to the tax.
 */
#include "tiles/commission/commission.h"
#include "tiles/invoice/invoice.h"
#include "tiles/points/points.h"
#include "tiles/process/process.h"
#include "tiles/rental/rental.h"
#include "tiles/tile_sale.h"

namespace qn::tiles {
namespace {

// Whether a tile takes the document's `taxrate` or always 5 percent, on one line of 1,000.
TEST_F(TileSale, EachTileTaxesAtItsOwnRate) {
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 1000}}});
    // Binds a profile to a touch that takes one as its last argument. Both are captured by value,
    // so the result can be stored in the table and outlive this call.
    const auto with = [](auto touch, auto profile) {
        return
            [=](Runtime& runtime, Host& host, const QString& goodno) { return touch(runtime, host, goodno, profile); };
    };
    struct Tile {
        const char* name;
        TouchOf touch;
        bool documentRate;
        bool rental = false;
        Box taxBox = Box::getkey7;
        QString kind = "三聯";
    };
    // The rental tile needs its own document, the invoice tile the kind 應稅, and the market tile
    // shows its tax in another box.
    const Tile tiles[]{
        {"thobj", retail(), false},
        {"thobjps", commission(thobjps), false},
        {"thobjp", commission(thobjp), false},
        {"thobjpst", commission(thobjpst), false},
        {"thobjpr", with(touchProcess, ProcessProfile{}), true},
        {"thobjr", with(touchRental, RentalProfile{}), false, true},
        {"thobjmp", with(touchPoints, PointsProfile{}), true},
        {"thobjmt", with(touchService, ServiceProfile{}), true},
        {"thobjtax", with(touchInvoice, InvoiceProfile{}), true, false, Box::getkey7, "應稅"},
        {"mnobjps", market(), false, false, Box::stextbox2, ""},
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
            // 7 is none of the expected values (0, 50, 100), so a tile that never writes its tax
            // box fails.
            host.boxes[tile.taxBox] = 7;
            must(tile.touch(runtime, host, "A1"));
            // 1,000 at `rate` percent is ten times the rate, so 100 at 10; a fixed 5 percent is
            // 50.
            EXPECT_EQ(host.box(tile.taxBox), Value{tile.documentRate ? 10 * rate : 50});
        }
}

} // namespace
} // namespace qn::tiles
