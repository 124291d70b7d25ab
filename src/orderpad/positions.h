#pragma once

#include "core/positions.h"

/// The settings that the ordering pad and the table map read. Several lie inside fields that the settings forms keep
/// for other purposes; the pad's hosts keep them apart.
namespace qn::setting {

inline constexpr SettingField padCurrency{Mark::Zero, 92, 3};
inline constexpr Switch padOwnCurrency{Mark::Zero, 95}; ///< '!': `padCurrency` before "$"
inline constexpr Switch stationByComputer{Mark::Zero, 96};
inline constexpr Switch areaMapNoOccupancy{Mark::Zero, 186};

inline constexpr Switch padScreenLines{Mark::One, 199}; ///< with 200 '0': the two-level pad feeds the second screen
inline constexpr Switch padScreenLines2{Mark::One, 200};
inline constexpr Switch twoLevelPole{Mark::One, 300};
inline constexpr Switch standardCost{Mark::One, 328}; ///< '0': `scost`
inline constexpr Switch twoLevelPoleKind{Mark::One, 387};

inline constexpr Switch padCustomerOutput{Mark::Three, 91}; ///< '1' the pole display, '2' the second screen
inline constexpr Switch menuNotDiscountable{Mark::Three, 381};
inline constexpr Switch padTaxFromHead{Mark::Four, 235};
inline constexpr Switch flavourSets{Mark::Five, 373}; ///< with 376 '0': goods of type 1 open the flavour form
inline constexpr Switch flavourSetsOff{Mark::Five, 376};

inline constexpr SettingField tableServicePercent{Mark::Seven, 258, 5};
inline constexpr Switch operatorForm{Mark::Seven, 323}; ///< '0' `class2`, else `class3`
inline constexpr Switch tableShowsAmount{Mark::Seven, 340};
inline constexpr Switch compactSplit{Mark::Seven, 350};
inline constexpr Switch padPoleLayout{Mark::Seven, 367};

inline constexpr Switch customerDiscountOnLines{Mark::Eight, 317};
inline constexpr SettingField tableLevel1{Mark::Eight, 358, 2};
inline constexpr SettingField tableLevel2{Mark::Eight, 360, 2};
inline constexpr Switch padPromotion1{Mark::Eight, 362};   ///< and the four that follow
inline constexpr Switch operatorByLogin{Mark::Eight, 369}; ///< '0': a form asks
inline constexpr Switch padScreenShowsLines{Mark::Eight, 390};
inline constexpr Switch padPoleKind{Mark::Eight, 396};
inline constexpr SettingField padPoleWidth{Mark::Eight, 397, 2};

inline constexpr Switch pairedPromotions{Mark::Nine, 305}; ///< of the two-level pad, over local tables

} // namespace qn::setting
