#pragma once

#include <QString>

#include <map>
#include <span>

namespace qn {

class Settings;

/// Whether the rights string lets the user take the action at this place, counted from 1; 0 is no place. Rights are
/// checked only when the settings say so, and a blank or short string withholds nothing.
bool rightAllows(const Settings& settings, const QString& rights, int place);

/// One button of a bar, as it is declared once for the Chinese and the English texts.
struct BarButton { // NOLINT(clang-analyzer-optin.performance.Padding): in the order of the tables
    const char* name;
    const char* caption;
    char hotKey;
    const char* tip;
    const char* englishCaption;
    const char* englishTip;
    const char* picture;
    bool enabledAtStart;
    int right; ///< its place in the rights string, from 1; 0 for none
};

/// The command bar's nine, in their order on the bar.
std::span<const BarButton> commandButtons();
/// The edit-only bar's seven.
std::span<const BarButton> editOnlyButtons();
/// The navigator's five.
std::span<const BarButton> navigatorButtons();

/// Which buttons of a bar are enabled, by name.
using ButtonStates = std::map<QString, bool>;

namespace states {
inline constexpr const char* browse[] = {"N1", "S1", "E1", "D1", "C1", "I0", "A0", "P1"};
inline constexpr const char* entry[] = {"N0", "S0", "E0", "D0", "C0", "I1", "A1", "P0"};
inline constexpr const char* busy[] = {"N0", "S0", "E0", "D0", "C0", "I0", "A0", "P0"};
} // namespace states

/// The navigator's states, as `onoffpor` reads them: T, B, N and E for the moves to the top, back, next and end, each
/// followed by '1' to enable it or '0' to disable it.
namespace moves {
/// Every move, as in browsing.
inline const QString browse[] = {"ALL"};
/// At the last row, whence only the moves back lead.
inline const QString lastRow[] = {"T1", "B1", "N0", "E0"};
/// Where a row lies on either side.
inline const QString anyRow[] = {"T1", "B1", "N1", "E1"};
} // namespace moves

/// The command bar's switch: eight codes of two characters, the button and '0' to disable it. "ALL" first stands for
/// the browse state. A code that names no button is passed over.
void onoffcmd(ButtonStates& buttons, std::span<const QString> codes);
void onoffcmd(ButtonStates& buttons, std::span<const char* const> codes);
/// The navigator's four move buttons by T, B, N, E or 1 to 4; each code that enables also enables `browbtn`, which
/// this never disables. "ALL" first enables all four.
void onoffpor(ButtonStates& buttons, std::span<const QString> codes);

/// Where a move of the navigator ended; its own switch takes the number.
enum Ends { atFirst = 1, atLast = 2, between = 3 };
/// Any other number changes nothing, and `browbtn` is never touched.
void onoffbtn(ButtonStates& buttons, int where);

} // namespace qn
