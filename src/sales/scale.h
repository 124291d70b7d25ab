#pragma once

#include "core/settings.h"

#include <functional>

namespace qn::setting {

inline constexpr Switch scaleInUse{Mark::Zero, 172};
inline constexpr Switch scaleNotRead{Mark::Zero, 173}; ///< read with '0'
inline constexpr SettingField scalePort{Mark::Zero, 174, 2};
inline constexpr SettingField scaleTries{Mark::Zero, 177, 2};
inline constexpr Switch scaleInCatties{Mark::Zero, 184};

} // namespace qn::setting

namespace qn::sales {

/// How the caller wants the scale's answer.
enum class WeightForm {
    Number,
    Grams,
    Text, ///< the weight, a comma, then catty, tael and mace with points between: "1.2,2.0.0"
};

/// The host's scale.
class Scale {
public:
    virtual ~Scale() = default;

    /// One reading through the host's `qnmscomqty` on this port; 0 when there was none.
    virtual Value readweight(int port, WeightForm form) = 0;
};

struct Weighing {
    Decimal weight;
    QString remark; ///< as "2斤5兩5"; only the text form gives one
};

/// The scale is switched on and the goods' `weightmk` is 1.
bool isWeighed(const Settings& settings, const Value& weightmk);
/// The first reading that is not 0, in as many tries as the settings allow. An answer in another form counts as 0.
std::optional<Weighing> weigh(Scale& scale, const Settings& settings, WeightForm form,
                              SettingField port = setting::scalePort, SettingField tries = setting::scaleTries);

inline constexpr int taelsPerCatty = 16;
/// The net weight in catties, to three decimals, and its text, whose mace is cut and not rounded.
Weighing inCatties(Decimal grossGrams, Decimal tareInCatties);

} // namespace qn::sales
