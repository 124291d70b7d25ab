/*
 * Turns a table's row into what is shown of it: its caption, state, diners, amount, colour, time
 * bar and lights. `lookOf` gathers these with the help of the small functions above it. None of
 * them reads the clock, so the caller's `now` decides how long a table has been seated. `fontOf`
 * stands apart and splits a font's text into name and number.
 */
#include "orderpad/table_look.h"

#include "core/settings.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "sales/document.h"
#include "sales/totals.h"

namespace qn::orderpad {

using sales::textOf;

QString shownState(const QString& state, bool english) {
    static const std::pair<const QString*, const char*> pairs[]{{&state::reserved, "Reserved"},
                                                                {&state::dining, "Dine In"},
                                                                {&state::awaitingCheckout, "Awaiting checkout"},
                                                                {&state::paid, "Paid"}};
    // A state that is not in the list comes back untranslated, in English too.
    if (english)
        for (const auto& [chinese, word] : pairs)
            if (state == *chinese)
                return word;
    return state;
}

QString dinersText(std::int64_t diners, bool english) {
    return english ? QString{"%1 guests"}.arg(diners) : QString::number(diners) + "人";
}

std::int64_t minutesSeated(const QString& seated, const QDateTime& now) {
    const QTime time{seated.left(2).toInt(), seated.mid(3, 2).toInt()};
    QDateTime moment{now.date(), time};
    // The row gives only a time of day. "23:30" seen at 00:15 lies 23 h 15 min ahead, more than
    // twelve hours, so it counts as yesterday's and gives 45 minutes.
    if (moment.secsTo(now) < -12 * 3600)
        moment = moment.addDays(-1);
    return moment.secsTo(now) / 60;
}

Decimal shownAmount(const Row& table, const Settings& settings, const Decimals& decimals) {
    const Decimal amount = table["tamount"].number();
    const int percent = settings.number(setting::tableServicePercent);
    if (textOf(table, "nowcond") == state::paid || percent == 0)
        return amount;
    // With 10 percent, 200 becomes 200 * 1.10 = 220.
    return (amount * (Decimal{1} + Decimal{percent}.shifted(-2))).rounded(decimals.amount);
}

TableLook lookOf(const Row& table, const Settings& settings, const QDateTime& now, const StateColours& colours) {
    const Decimals decimals = decimalsOf(settings);
    const bool split = table["qnmark"].integer() == 1;
    TableLook look;
    look.caption = textOf(table, "tableno") + (split ? QString{} : textOf(table, "tablename"));
    look.compact = split && settings.is(setting::compactSplit, '0');
    look.seated = textOf(table, "intime");
    const bool english = settings.is(setting::english, '!');
    look.state = textOf(table, "nowcond");
    look.shownState = shownState(look.state, english);
    look.diners = dinersText(table["inpeople"].integer(), english);
    const Decimal amount = shownAmount(table, settings, decimals);
    if (settings.isOn(setting::tableShowsAmount) && !amount.isZero())
        look.diners += (english ? " $" : "$") + amount.toString(decimals.amount);

    const std::int64_t own = table["tbcolor"].integer();
    // The colour goes by the untranslated state. A split table that awaits checkout falls through
    // to its own colour, or to the empty one if it has none.
    if (look.state == state::reserved)
        look.colour = colours.reserved;
    else if (look.state == state::dining || (!split && look.state == state::awaitingCheckout))
        look.colour = colours.dining;
    else if (look.state == state::paid)
        look.colour = colours.paid;
    else
        look.colour = own > 0 ? static_cast<int>(own) : colours.empty;

    look.printLight = table["prncond"].integer() == 1;
    const std::int64_t allowed = table["usetime"].integer();
    if (!look.seated.isEmpty() && allowed > 0) {
        // 100 minutes of 120 allowed give 1000000 / 120 = 8333, so a bar of 0.8333. The check
        // above also keeps this from dividing by zero.
        const std::int64_t ratio = minutesSeated(look.seated, now) * 10000 / allowed;
        look.barRatio = std::abs(static_cast<double>(ratio) / 10000);
        const int first = settings.number(setting::tableLevel1), second = settings.number(setting::tableLevel2);
        // A first level of 0 stands for 0.8, while a second level of 0 keeps the second light off.
        look.firstLight = look.barRatio > (first == 0 ? 0.8 : first / 100.0);
        look.secondLight = second != 0 && look.barRatio > second / 100.0;
    }
    return look;
}

FontText fontOf(const QString& text) {
    const QStringList parts = trim(text).split(u',');
    if (parts.size() < 2)
        return {};
    // The number is read only when a third part follows: "Song,12,B" gives 12, "Song,12" gives 0.
    return {trim(parts[0]), parts.size() > 2 ? parts[1].trimmed().toInt() : 0};
}

} // namespace qn::orderpad
