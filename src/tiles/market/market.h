#pragma once

#include "sales/displays.h"
#include "tiles/host.h"

namespace qn {
class Runtime;
}

namespace qn::tiles {

/// Where `mnobjps`, the market stall's tile, finds its switches.
struct MarketProfile {
    Switch scaleInUse = setting::scaleInUse;
    Switch weighGoods = setting::scaleNotRead; ///< '0'
    SettingField scalePort = setting::scalePort;
    SettingField scaleTries = setting::scaleTries;
    Switch catties = setting::scaleInCatties; ///< the scale gives grams
    Switch askTare{Mark::Zero, 192};
    Switch tareInRemark{Mark::Zero, 193};
    Switch digitValue = setting::disp8Value; ///< '0' price, '1' total, '2' quantity
    Switch cattyField{Mark::Zero, 176};
    Switch digitsOn{Mark::Five, 1}, digitsOnToo{Mark::Five, 60};
    Switch screenOn{Mark::Five, 2}, screenOff{Mark::Five, 3}; ///< '1' and '0'
};

/// The touch of `mnobjps`: one new line a touch, weighed in catties and taels when the scale gives grams.
Result<> touchMarket(Runtime& runtime, Host& host, const QString& pgoodno, const MarketProfile& profile = {});

/// The 8-digit display's catty and tael field of a remark such as "2斤5兩5": "   2   5".
QString cattyField(const QString& remark);

} // namespace qn::tiles
