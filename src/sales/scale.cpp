/*
 * Reads weights from the host's scale and words them in catties, taels and mace. `weigh` polls the
 * scale until a reading is not 0; `inCatties` asks no scale and works on the grams that its caller
 * supplies.
 */
#include "sales/scale.h"

#include "platform/base/text.h"

namespace qn::sales {
namespace {

QString cattyText(const QString& catty, const QString& tael, const QString& mace) {
    // A catty of 0 is left out with its unit, so 0, 5 and 5 give "5兩5".
    return (trim(catty) == "0" ? QString{} : catty + "斤") + tael + "兩" + mace;
}

Weighing readText(const QString& answer) {
    const qsizetype comma = answer.indexOf(u',');
    // Without a comma the weight stays 0, which `weigh` takes as a failed try.
    if (comma < 0)
        return {};
    const QString parts = answer.mid(comma + 1);
    return {Decimal::leading(answer.left(comma)),
            cattyText(parts.section(u'.', 0, 0), parts.section(u'.', 1, 1), parts.section(u'.', 2))};
}

} // namespace

bool isWeighed(const Settings& settings, const Value& weightmk) {
    return settings.isOn(setting::scaleInUse) && settings.is(setting::scaleNotRead, '0') && weightmk.integer() == 1;
}

std::optional<Weighing> weigh(Scale& scale, const Settings& settings, WeightForm form, SettingField port,
                              SettingField tries) {
    // A setting of 0 or less still gives one try.
    for (int left = std::max(settings.number(tries), 1); left > 0; --left) {
        const Value answer = scale.readweight(settings.number(port), form);
        Weighing weighing = form == WeightForm::Text ? readText(answer.text()) : Weighing{answer.number()};
        if (!weighing.weight.isZero())
            return weighing;
    }
    return {};
}

Weighing inCatties(Decimal grossGrams, Decimal tareInCatties) {
    constexpr int gramsPerCatty = 600;
    constexpr int macePerTael = 10;
    constexpr int macePerCatty = taelsPerCatty * macePerTael;
    constexpr int ampleDecimals = 12;

    const Decimal grams = grossGrams - tareInCatties * gramsPerCatty;
    // The division comes last, so that no early rounding is multiplied up: 1500 g gives 400 mace,
    // which is 2 catties with 80 mace left, hence 8 taels and 0 mace, "2斤8兩0".
    const std::int64_t mace = (grams * macePerCatty).dividedBy(gramsPerCatty, ampleDecimals).toInteger().value_or(0);
    return {grams.dividedBy(gramsPerCatty, 3),
            cattyText(QString::number(mace / macePerCatty), QString::number(mace % macePerCatty / macePerTael),
                      QString::number(std::abs(mace % macePerTael)))};
}

} // namespace qn::sales
