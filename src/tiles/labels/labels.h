#pragma once

#include "tiles/host.h"

namespace qn {
class Runtime;
}

/// The label tiles, which fill the label form's goods fields: `thobje` and the price-label tile `thobjpl`.
namespace qn::tiles {

struct LabelProfile {
    Switch scaleOn{Mark::Two, 1};
    SettingField port{Mark::Two, 2, 2};
    SettingField tries{Mark::Zero, 5, 2};
};

struct PriceLabelProfile {
    Switch scaleOn = setting::scaleInUse;
    SettingField port = setting::scalePort;
    SettingField tries = setting::scaleTries;
    Switch printAtOnce{Mark::Two, 339};
};

Result<> touchLabel(Runtime& runtime, Host& host, const QString& pgoodno, const LabelProfile& profile = {});
/// Clicks the host's print button, as the tile's own print, when a weight was read and the settings ask for it.
Result<> touchPriceLabel(Runtime& runtime, Host& host, const QString& pgoodno, const PriceLabelProfile& profile = {});

} // namespace qn::tiles
