#pragma once

#include "core/positions.h"

namespace qn::setting {

inline constexpr Switch purchasePrefix{Mark::One, 258};
inline constexpr SettingField currentPurchase{Mark::One, 265, 10};
inline constexpr Switch electronicInvoices{Mark::One, 279};
inline constexpr SettingField defaultCompany{Mark::Two, 329, 10};

/// '0' the ministry, '1' 鯨躍 by its web page, '2' 鯨躍 by its client, '3' the cloud, '4' 汎宇.
inline constexpr Switch uploadInterface{Mark::Two, 278};
inline constexpr Switch typedNumbers{Mark::Three, 396}; ///< '0': a range comes from the platform only

// The links to the platforms. A mode is "0" for tests and "1" for production. Their secrets are the core's.
inline constexpr SettingField platformAddress{Mark::Two, 279, 50}; ///< ends in its slash
inline constexpr SettingField posNumber{Mark::Two, 347, 20};
inline constexpr SettingField erecpMode{Mark::Three, 393, 1};
inline constexpr SettingField cloudMode{Mark::Eight, 141, 1};
inline constexpr SettingField cloudQuantity{Mark::Eight, 142, 5};
inline constexpr SettingField uniMode{Mark::Eight, 208, 1};
inline constexpr SettingField uniSellerId{Mark::Eight, 209, 10};
inline constexpr SettingField uniPosId{Mark::Eight, 219, 10};

} // namespace qn::setting
