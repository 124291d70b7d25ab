#pragma once

#include "tiles/host.h"

#include <optional>

namespace qn {
class Runtime;
}

/// The commission tiles, whose lines carry the goods' split rates: `thobjps`, its package-unit twin `thobjp` and the
/// text tile `thobjpst` with its paired promotions.
namespace qn::tiles {

struct CommissionProfile {
    enum class Answer { Text, TextWhenAsked, TextWhenAskedOrOnServer };
    enum class Current { Touched, LastLine };

    Switch priceRule{Mark::Six, 32};
    Switch accumulate{Mark::Six, 34};
    Switch standardCost{Mark::Six, 40}; ///< '1': `scost`
    Switch perGoodsTax{Mark::Six, 41};
    Switch screenOn{Mark::Six, 84}, screenOff{Mark::Six, 85}; ///< '1' and '0'
    std::vector<Switch> endClicks{{Mark::Six, 33}, {Mark::Zero, 181}};
    Click endClick = Click::shape9;
    /// With `scaleInUse` '1', these must be '0' to weigh.
    std::vector<Switch> weighWhenZero{setting::scaleNotRead, {Mark::Zero, 183}};
    bool honoursNoWeight = true; ///< the form set's `pnoweight`
    bool lineAmount = true;      ///< `gamount` on a new line and on an accumulation
    Answer answer = Answer::Text;
    /// Both '1' copy the split rates; on the server the second pair, when there is one.
    std::pair<Switch, Switch> localRates{{Mark::Five, 293}, {Mark::Five, 400}};
    std::optional<std::pair<Switch, Switch>> serverRates{{{Mark::Five, 324}, {Mark::Five, 325}}};
    Switch tickets{Mark::Five, 123};
    Switch displayOn{Mark::One, 300};
    Switch displayModel{Mark::One, 387};
    Switch combos{Mark::One, 399}; ///< '!'

    /// Package units: by one switch locally and another on the server, or the local table in both modes.
    std::optional<Switch> localUnits;
    std::optional<Switch> serverUnits;
    bool unitsFromLocalGoods = false;
    bool periodPrice = false;
    bool goodsWithoutDiscount = false; ///< `nodismk`
    std::optional<Switch> stockWarning;
    std::optional<Switch> pairedPromotions;
    SettingField allowanceGoods{Mark::Six, 12, 20};
    Current current = Current::Touched;
    Redraw redraw = Redraw::grid;
    bool poleThroughDigitPortOnServer = false;
};

CommissionProfile thobjps();
CommissionProfile thobjp();
CommissionProfile thobjpst();

/// The touch of a commission tile. It fails, after its message, when a statement on the server fails.
Result<> touchCommission(Runtime& runtime, Host& host, const QString& pgoodno, const CommissionProfile& profile);

} // namespace qn::tiles
