#pragma once

#include "tiles/look.h"

#include <QDate>

namespace qn {
class Runtime;
}

/// The tiles of a lending screen, one for each item that members borrow: `gobj`, `gobjs` over the server and `mgobj`,
/// and the pick-buffer tile `gsobj`.
namespace qn::tiles {

/// A lending tile's properties.
struct LentItem {
    QString pgoodno, pgoodname, pctmno, pctmname, ptradeno;
    QDate pbedate;
    bool pgstatus = false; ///< free
    QString prgb = "255,255,255";
    bool pshow = false; ///< the compact look
};

struct LendingProfile {
    bool onServer = false; ///< `st_goods` and `me_meb`
    QString dateLabel = "有效止日:";
};
inline const LendingProfile gobj{};
inline const LendingProfile gobjs{true};
inline const LendingProfile mgobj{false, "預計歸還:"};

/// The item's number and name, and while it is lent the borrower and the date.
Face lendingFace(const LentItem& item, const LendingProfile& profile, const QString& dateText);

/// What the host redraws after a touch.
enum class Redrawn { Nothing, Tile, FormSet };

/// Opens the loan form for a free item or the return form for a lent one, and reads the answer back into the tile.
Result<Redrawn> touchLending(Runtime& runtime, Host& host, LentItem& item, const LendingProfile& profile);

/// One entry of the host's pick buffer. Slot n of the buffer holds the form set's `gtempno`n, `gtempname`n,
/// `gtemppath`n and `gtempqty`n.
struct Picked {
    QString goodno, goodname, path;
    Decimal quantity;
};
inline constexpr std::size_t pickSlots = 10;
using PickBuffer = std::array<Picked, pickSlots>;

/// Adds the goods to the first free place after packing the buffer; false, after its message, when it is full.
bool pick(Runtime& runtime, PickBuffer& buffer, const QString& goodno, const QString& goodname, const QString& path);
/// Opens the goods master form at the goods when the user's rights allow it, or says why not.
void openPickedGoods(Runtime& runtime, Host& host, const QString& goodno);

} // namespace qn::tiles
