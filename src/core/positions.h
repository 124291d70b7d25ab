#pragma once

namespace qn {

/// The settings strings: `_xsysmark`, `_xsysmark2` to `_xsysmark9`, `_xsysmark0`, `_xsysmarka` to `_xsysmarkj`.
enum class Mark { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Zero, A, B, C, D, E, F, G, H, I, J };

/// One character of a settings string. Positions count from 1.
struct Switch {
    Mark mark;
    int position;
};

/// A text of fixed width in a settings string.
struct SettingField {
    Mark mark;
    int position;
    int width;
};

/// The positions of the core and those that several subsystems share. Each subsystem adds its own to this namespace.
namespace setting {

inline constexpr Switch dateForm{Mark::One, 31};
inline constexpr Switch statusBar{Mark::One, 38};
inline constexpr Switch rightsCheck{Mark::One, 40};
inline constexpr Switch printerList{Mark::One, 60}; ///< '0': the page set-up in its place
inline constexpr Switch lookUpByQuery{Mark::One, 61};
inline constexpr Switch showNulls{Mark::One, 62}; ///< '0': as empty text
inline constexpr Switch askPageRange{Mark::One, 78};
inline constexpr SettingField transactionTries{Mark::One, 81, 3};
inline constexpr Switch ownPrinterSetUp{Mark::One, 85};
inline constexpr SettingField lookUpTries{Mark::One, 101, 3};
inline constexpr Switch changeLog{Mark::One, 104};
inline constexpr Switch showComparison{Mark::One, 107}; ///< on with '!'
inline constexpr Switch hideAdjustment{Mark::One, 111};
inline constexpr Switch browseAfterSave{Mark::One, 113};

inline constexpr Switch quantityDecimals{Mark::One, 250};
inline constexpr Switch priceDecimals{Mark::One, 251};
inline constexpr Switch amountDecimals{Mark::One, 252};
inline constexpr Switch foreignPriceDecimals{Mark::Two, 342};
inline constexpr Switch foreignAmountDecimals{Mark::Two, 343};

// Each ends in its separator.
inline constexpr SettingField c0401Folder{Mark::Three, 1, 60};
inline constexpr SettingField c0501Folder{Mark::Three, 61, 60};
inline constexpr SettingField d0401Folder{Mark::Three, 121, 60};
inline constexpr SettingField d0501Folder{Mark::Three, 181, 60};
inline constexpr SettingField e0402Folder{Mark::Three, 241, 60};

inline constexpr Switch schedulerOn{Mark::Seven, 176};
inline constexpr Switch schedulerMode{Mark::Seven, 177}; ///< '0': we write the messages; '1': an outside platform
inline constexpr Switch turnAgain{Mark::Seven, 178};     ///< on with anything but '0'
inline constexpr Switch startMinimised{Mark::Seven, 179};

inline constexpr Switch english{Mark::Zero, 97};          ///< on with '!'
inline constexpr Switch keyboardLayouts{Mark::Zero, 129}; ///< on with '!'

// The system settings that the sales screens read too.
inline constexpr Switch taxByGoods{Mark::Two, 339}; ///< on with '!'
inline constexpr Switch foreignCurrency{Mark::Two, 340};
inline constexpr Switch convertedPrice{Mark::Two, 344}; ///< '1': the list price by the exchange rate
inline constexpr Switch customerDisplay{Mark::One, 341};
inline constexpr Switch customerDisplayModel{Mark::One, 344};
inline constexpr Switch customerDisplayValue{Mark::One, 345}; ///< what a touched line shows: its unit price or total

// The mail server's login; its password is a secret.
inline constexpr SettingField mailAccount{Mark::Five, 100, 50};
inline constexpr SettingField mailServer{Mark::Five, 170, 60};

// Secrets: see secrets.h.
inline constexpr SettingField mailPassword{Mark::Five, 150, 20};
inline constexpr SettingField uploadPassword{Mark::Six, 82, 20};
inline constexpr SettingField downloadPassword{Mark::Six, 199, 20};
inline constexpr SettingField importPassword{Mark::Seven, 141, 20};
inline constexpr SettingField cloudKey{Mark::Eight, 1, 70};
inline constexpr SettingField cloudSecret{Mark::Eight, 71, 70};
inline constexpr SettingField posSerial{Mark::Eight, 229, 30};

} // namespace setting
} // namespace qn
