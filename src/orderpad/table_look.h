#pragma once

#include "core/decimals.h"
#include "platform/table/row.h"

#include <QDateTime>

namespace qn {
class Settings;
}

namespace qn::orderpad {

/// The table states of `nowcond`.
namespace state {
inline const QString reserved = "保留中";
inline const QString dining = "用餐中";
inline const QString awaitingCheckout = "待結帳";
inline const QString paid = "已結帳";
} // namespace state

/// The host's colours of the states, as RGB numbers.
struct StateColours {
    int empty = 0xE0E0E0, dining = 0xF0B060, paid = 0x80D080, reserved = 0x90B0F0, merged = 0xD090D0;
};

/// How a table button shows its row.
struct TableLook {
    QString caption;    ///< number and name
    QString seated;     ///< `intime`
    QString diners;     ///< "4人", or "4人$110"; under the English switch "4 guests", "4 guests $110"
    QString state;      ///< as the row keeps it, which the commands compare
    QString shownState; ///< the state in the user's language
    int colour = 0;
    double barRatio = 0; ///< of the figure's width; beyond 1 when overdue
    bool firstLight = false, secondLight = false, printLight = false;
    /// A split table drawn compactly: its number at the top left and the seating time under it, nothing else.
    bool compact = false;
};

/// A table state as the user reads it: the stored word, or its English under the English switch, where dining is
/// "Dine In" as the older map stores it.
QString shownState(const QString& state, bool english);
/// "4人", or "4 guests" under the English switch.
QString dinersText(std::int64_t diners, bool english);

/// Minutes since the seating time on today's clock. A seating time more than 12 hours ahead was yesterday's.
std::int64_t minutesSeated(const QString& seated, const QDateTime& now);
/// The amount with the service percentage, but for a paid table.
Decimal shownAmount(const Row& table, const Settings& settings, const Decimals& decimals);
/// A table of a split, main or child (`qnmark` 1), is drawn by the split's own rules: its number alone, the colours of
/// reserved, dining and paid only (any other state, awaiting checkout too, as a free table), and with `compactSplit`
/// '0' compactly.
TableLook lookOf(const Row& table, const Settings& settings, const QDateTime& now, const StateColours& colours);

/// The caption font of `tbfont`, "name,size,": no name without a comma, no size without a second one.
struct FontText {
    QString name;
    int size = 0;
};
FontText fontOf(const QString& text);

} // namespace qn::orderpad
