#pragma once

#include "sales/displays.h"
#include "tiles/host.h"

namespace qn {
class Runtime;
}

/// The text tiles of member points, `thobjmp`, and of services sold by the minute, `thobjmt`.
namespace qn::tiles {

struct PointsProfile {
    SettingField labelSize{Mark::Three, 91, 2};
    Switch standardCost{Mark::Two, 267}; ///< '1': `scost`
    Switch displayOn{Mark::Four, 67};
    Switch displayModel{Mark::Four, 70};
    Switch amountOrTotal{Mark::Four, 322}; ///< the 8-digit display: '0' the line amount
};

struct ServiceProfile {
    PointsProfile shared;
    Switch priceRule{Mark::Four, 385};
    Switch digitValue = setting::disp8Value;
    Switch screenOn{Mark::Five, 178}, screenOff{Mark::Five, 179}; ///< '1' and '0'
};

inline const QString outOfUse = "S 此品項目前停用狀態,請選擇其它品項";
inline const QString outOfUseInEnglish = "S This item is out of use; choose another one";

/// The touch of `thobjmp`: a line at the list price that earns or redeems points. It fails, after its message,
/// when a statement on the server fails.
Result<> touchPoints(Runtime& runtime, Host& host, const QString& pgoodno, const PointsProfile& profile = {});
/// The touch of `thobjmt`: a line of a service of so many minutes, with the member on the second screen.
Result<> touchService(Runtime& runtime, Host& host, const QString& pgoodno, const ServiceProfile& profile = {});

} // namespace qn::tiles
