/*
 * Holds the tables of the three bars and the rules that switch their buttons on and off. A
 * two-character code is looked up by its first character in the table of its bar, and the second
 * says whether the buttons it names are enabled. The switches only change the ButtonStates map
 * they are given; drawing the bar is left to the caller. rightAllows() stands apart and reads the
 * user's rights by the place that each button declares.
 */
#include "cmdbar/buttons.h"

#include "core/settings.h"
#include "platform/base/text.h"

#include <QStringList>

namespace qn {
namespace {

// EditCycle reaches these by index, 0 to 3 for new, search, edit and delete, 7 for print and 8 for
// adjust, so a row moved or put in between would check the wrong right.
constexpr BarButton commandBar[] = {
    {"newbtn", "新增", 'A', "新增", " New", "new data", "qnadd.bmp", true, 2},
    {"seabtn", "查詢", 'R', "查詢", "Read", "Look for data", "qnlocate.bmp", true, 3},
    {"editbtn", "修改", 'E', "修改", "Edit", "Edit data", "qnedit.bmp", true, 4},
    {"delbtn", "刪除", 'D', "刪除", " Del", "delete data", "qndelete.bmp", true, 5},
    {"closebtn", "離開", 'C', "離開", "Quit", "Quit", "qnclose.bmp", true, 0},
    {"savebtn", "存檔", 'S', "存檔", "Save", "Save data", "qnsave.bmp", false, 0},
    {"abortbtn", "還原", 'U', "放棄", "Undo", "abort data", "qnundo.bmp", false, 0},
    {"prnbtn", "列印", 'P', "列印", "Print", "Print", "qnprint.bmp", true, 6},
    {"showbtn", "調整", 'O', "劃面及報表調整功能", "Modi", "Modify the layout", "qnsource.bmp", true, 7},
};

constexpr BarButton editOnlyBar[] = {
    {"savebtn", "存檔", 'S', "", "Save", "", "qnsave.bmp", false, 0},
    {"abortbtn", "還原", 'U', "", "Undo", "", "qnundo.bmp", false, 0},
    {"prnbtn", "列印", 'P', "", "Print", "", "qnprint.bmp", true, 6},
    {"closebtn", "離開", 'C', "", "Quit", "", "qnclose.bmp", true, 0},
    {"editbtn", "修改", 'E', "", "Edit", "", "qnedit.bmp", true, 4},
    {"seabtn", "查詢", 'R', "", "Read", "", "qnlocate.bmp", true, 3},
    {"showbtn", "調整", 'O', "", "Modi", "", "qnsource.bmp", true, 7},
};

constexpr BarButton navigator[] = {
    {"topbtn", "首筆", 'I', "最前一筆", " Top", "Top data", "qntop.bmp", true, 0},
    {"backbtn", "上筆", 'J', "上筆", "Back", "Back data", "qnback.bmp", true, 0},
    {"nextbtn", "下筆", 'K', "下筆", "Next", "Next data", "qnnext.bmp", true, 0},
    {"endbtn", "尾筆", 'L', "最後一筆", " End", " End data", "qnend.bmp", true, 0},
    {"browbtn", "瀏灠", 'M', "瀏灠", "Brow", "Brower data", "qnbrowse.bmp", true, 0},
};

struct Code {
    QChar letter;
    QChar digit;
    QStringList buttons;
};

// The letters belong to their own bar: N is the new button here but the next row in pointerCodes.
// P switches print and adjust together.
const Code commandCodes[] = {
    {'N', '1', {"newbtn"}},  {'S', '2', {"seabtn"}},   {'E', '3', {"editbtn"}},           {'D', '4', {"delbtn"}},
    {'I', '5', {"savebtn"}}, {'A', '6', {"abortbtn"}}, {'P', '7', {"prnbtn", "showbtn"}}, {'C', '8', {"closebtn"}},
};

const Code pointerCodes[] = {
    {'T', '1', {"topbtn"}}, {'B', '2', {"backbtn"}}, {'N', '3', {"nextbtn"}}, {'E', '4', {"endbtn"}}};

/// The buttons that a code names; none when it names none.
template <std::size_t n>
const Code* codeOf(const Code (&codes)[n], const QString& code) {
    // An empty code gives a null character, which matches no entry and so is passed over.
    const QChar first = code.isEmpty() ? QChar{} : code.front().toUpper();
    for (const Code& known : codes)
        if (first == known.letter || first == known.digit)
            return &known;
    return nullptr;
}

// Only a '0' in second place disables: "N1", "NX" and a bare "N" all enable.
bool enables(const QString& code) {
    return code.size() < 2 || code[1] != u'0';
}

} // namespace

// With the check on, rights "1101" refuse place 3 and allow 4, and also 5, which lies past the
// end. Places are counted after trimming.
bool rightAllows(const Settings& settings, const QString& rights, int place) {
    const QString trimmed = trim(rights);
    return !settings.isOn(setting::rightsCheck) || place < 1 || trimmed.size() < place || trimmed[place - 1] != u'0';
}

std::span<const BarButton> commandButtons() {
    return commandBar;
}

std::span<const BarButton> editOnlyButtons() {
    return editOnlyBar;
}

std::span<const BarButton> navigatorButtons() {
    return navigator;
}

void onoffcmd(ButtonStates& buttons, std::span<const QString> codes) {
    if (!codes.empty() && codes.front() == "ALL") {
        onoffcmd(buttons, states::browse);
        return;
    }
    // Codes are applied in order, so the later of two for one button wins. Buttons without a code
    // keep their state.
    for (const QString& code : codes)
        if (const Code* known = codeOf(commandCodes, code))
            for (const QString& button : known->buttons)
                buttons[button] = enables(code);
}

void onoffcmd(ButtonStates& buttons, std::span<const char* const> codes) {
    // The strings must live until the other overload returns, since it gets only a span of them.
    const std::vector<QString> texts(codes.begin(), codes.end());
    onoffcmd(buttons, texts);
}

void onoffpor(ButtonStates& buttons, std::span<const QString> codes) {
    if (!codes.empty() && codes.front() == "ALL") {
        // Uses anyRow, which spells the four codes out. moves::browse is itself "ALL" and would
        // make this call itself without end.
        onoffpor(buttons, moves::anyRow);
        return;
    }
    for (const QString& code : codes) {
        if (const Code* known = codeOf(pointerCodes, code)) {
            // One button is enough here, as each pointer code names just one.
            buttons[known->buttons.front()] = enables(code);
            if (enables(code))
                buttons["browbtn"] = true;
        }
    }
}

void onoffbtn(ButtonStates& buttons, int where) {
    if (where < atFirst || where > between)
        return;
    // At the first row only the ways forward stay open, at the last only the ways back, and in
    // between all four. A button missing from the map is added.
    buttons["topbtn"] = buttons["backbtn"] = where != atFirst;
    buttons["nextbtn"] = buttons["endbtn"] = where != atLast;
}

} // namespace qn
