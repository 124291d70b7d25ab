#pragma once

#include "sales/displays.h"
#include "tiles/host.h"

namespace qn {
class Runtime;
}

/// The retail tiles: `thobj` over the local tables and `thobjs` over the server.
namespace qn::tiles {

/// Where `thobj` finds its switches.
struct RetailProfile {
    Switch noLevels{Mark::One, 274};     ///< '0'
    Switch standardCost{Mark::One, 328}; ///< '0': `scost`
    Switch combinedCodes{Mark::Five, 206};
    SettingField codeStart{Mark::Five, 207, 2}, codeLength{Mark::Five, 209, 2};
    SettingField priceStart{Mark::Five, 211, 2}, priceLength{Mark::Five, 213, 2};
    SettingField remarkStart{Mark::Five, 215, 2}, remarkLength{Mark::Five, 217, 2};
    Switch priceRule{Mark::Three, 133};
    Switch accumulate{Mark::Nine, 393};
    Switch stockWarning{Mark::Nine, 397};
    Switch secondScreen{Mark::Six, 208}; ///< not '0': instead of the pole display
    Switch screenRows{Mark::Six, 308};   ///< with the one before both '1'
    Switch priceBreaks{Mark::Nine, 392};
    Switch childLines{Mark::Seven, 84};
    Switch perGoodsTax{Mark::Five, 394}; ///< '!'
    Switch displayOn{Mark::Three, 91};   ///< '1' or above
    Switch poleCharacters{Mark::Six, 380};
    Switch displayKind{Mark::Six, 381};
    SettingField poleWidth{Mark::Six, 382, 2};
    Switch digitValue = setting::disp8Value;
    Switch endClick{Mark::Seven, 255};
    Switch timedPromotions{Mark::Nine, 299};
    Switch quantityPromotions{Mark::Nine, 300};
    Switch promotionsOverPreset{Mark::A, 241}; ///< '0'
};

/// Where `thobjs` finds its switches.
struct ServerRetailProfile {
    Switch noLevels{Mark::One, 274};
    Switch standardCost{Mark::One, 328};
    Switch priceRule{Mark::Four, 79};
    Switch priceBreaks{Mark::Nine, 338};
    Switch timedPromotions{Mark::A, 111};
    Switch quantityPromotions{Mark::A, 112};
    Switch promotionsOverPreset{Mark::A, 113}; ///< '0'
    Switch perGoodsTax{Mark::Three, 386};      ///< '!'
    Switch displayOn{Mark::Four, 80};
    Switch poleCharacters{Mark::Six, 376};
    Switch displayKind{Mark::Six, 377};
    SettingField poleWidth{Mark::Six, 378, 2};
    Switch digitValue = setting::disp8Value;
    Switch endClick{Mark::Four, 81};
};

/// The touch of `thobj` on the goods of its `pgoodno`.
Result<> touchRetail(Runtime& runtime, Host& host, const QString& pgoodno, const RetailProfile& profile = {});

/// The touch of `thobjs`, whose goods, customers and promotions are on the server.
Result<> touchServerRetail(Runtime& runtime, Host& host, const QString& pgoodno,
                           const ServerRetailProfile& profile = {});

} // namespace qn::tiles
