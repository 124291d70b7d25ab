#pragma once

#include "einvoice/positions.h"

// The positions that the settings forms act on beyond loading and storing them.
namespace qn::setting {

// The advanced settings.
inline constexpr SettingField importFolder{Mark::Six, 236, 60};
inline constexpr Switch importFromServer{Mark::Six, 371}; ///< '1': the sales come from a server's database
inline constexpr Switch certificateExport{Mark::Seven, 340};
inline constexpr SettingField testPurchase{Mark::Six, 359, 10};
inline constexpr SettingField cancellationFolder{Mark::Three, 306, 60}; ///< of the C0701 messages
inline constexpr int advancedSevenEnd = 400;                            ///< the advanced save ends `_xsysmark7` here

// The link to the server of the imported sales.
inline constexpr SettingField importHost{Mark::Seven, 61, 60};
inline constexpr SettingField importLogin{Mark::Seven, 121, 20};
inline constexpr SettingField importDatabase{Mark::Seven, 161, 15};

// The system settings.
inline constexpr int systemOneEnd = 400;                ///< the system save ends `_xsysmark` here
inline constexpr Switch defaultTaxKind{Mark::One, 277}; ///< '0' taxable
inline constexpr Switch twoPartPrinter{Mark::One, 280};
inline constexpr Switch twoPartEndCodes{Mark::One, 284};
inline constexpr Switch threePartPrinter{Mark::One, 292};
inline constexpr SettingField threePartPrinterName{Mark::One, 293, 40};
inline constexpr Switch threePartByPort{Mark::One, 333}; ///< '0' LPT, which prints a report form
inline constexpr Switch threePartFormat{Mark::Five, 397};
inline constexpr Switch customerB2B{Mark::Two, 341};
inline constexpr SettingField nextPurchase{Mark::Eight, 259, 10};
inline constexpr SettingField labelPrinterName{Mark::Two, 166, 40};
inline constexpr SettingField invoicePrinterName{Mark::Two, 226, 50};

/// Receipt printer `n`, from 1 to 4.
inline constexpr Switch receiptSwitch(int n) {
    return {Mark::Two, n};
}
inline constexpr SettingField receiptPrinterName(int n) {
    return {Mark::Two, 6 + 40 * (n - 1), 40};
}
inline constexpr SettingField receiptPort(int n) {
    return {Mark::Two, 206 + 2 * (n - 1), 2};
}
inline constexpr SettingField receiptCopies(int n) {
    return {Mark::Two, 214 + 2 * (n - 1), 2};
}
inline constexpr Switch receiptSmall(int n) {
    return {Mark::Two, 221 + n};
}

} // namespace qn::setting
