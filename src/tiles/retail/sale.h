#pragma once

#include "tiles/retail/retail.h"
#include "tiles/touch.h"

namespace qn::tiles {

/// The working values of one touch of a retail tile, which live as long as it.
struct RetailSale {
    Touch touch;
    const RetailProfile& profile;

    QString key;    ///< as the tile holds it
    QString goodno; ///< as found
    std::optional<Decimal> combinedPrice;
    QString remark;
    std::optional<Row> goods;
    Decimal cost;
    Decimal price;
    Decimal quantity{1};
    QString weightText = "   ";

    std::optional<sales::LineKey> touched;
    std::vector<sales::LineKey> children; ///< added by this touch

    /// Read before anything changes.
    std::vector<Row> parts;
    std::optional<Row> timed;
    std::optional<Row> timedToday; ///< none when `timed` does not hold on today's weekday
    std::optional<Row> addOn;
    std::optional<Row> addOnGoods;

    bool preset = false;
    bool weighed = false;
    bool pricesReset = false; ///< by the price breaks of this touch
    bool stopped = false;     ///< a goods sold on its weekdays only

    bool rowsOnScreen() const;
    /// The second screen's fields of a line of this tile.
    Result<sales::ScreenRow> screenRowOf(const Row& line);
    Result<Row> line(sales::LineKey key);
};

/// What steps 14 to 17 need of the tables.
Result<> readPromotions(RetailSale& sale);
/// The preset price, the minimum price, the timed and quantity promotions and the goods sold on some weekdays only.
Result<> applyPromotions(RetailSale& sale);

} // namespace qn::tiles
