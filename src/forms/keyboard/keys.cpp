#include "forms/keyboard/keys.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <array>
#include <map>

namespace qn::keyboard {
namespace {

struct KeyboardTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyboardTexts)
};

template <typename T>
using ByPanel = std::array<T, 4>;

/// Cells that follow each other, one character each.
struct Run {
    int firstCell;
    ByPanel<QStringView> characters;
};

// The phonetic symbols are written as their code points, the panel's rows reading
//   ㄅㄉˇˋㄓˊ˙ㄚㄞㄢㄦ=@, ㄆㄊㄍㄐㄔㄗㄧㄛㄟㄣ890, ㄇㄋㄎㄑㄕㄘㄨㄜㄠㄤ6 and ㄈㄌㄏㄒㄖㄙㄩㄝㄡㄥ:
// they are what the keys type, not texts of ours in a language.
constexpr Run runs[] = {
    {1, {u"~", u"~", u"~", u"~"}},
    {4, {u"1234567890-=@", u"1234567890-=@", u"!@#$%^&*()-=◆", u"\u3105\u3109ˇˋ\u3113ˊ˙\u311a\u311e\u3122\u3126=@"}},
    {17,
     {u"QWERTYUIOP[]\\", u"qwertyuiop[]\\", u"※▲[]|\\_?+7890",
      u"\u3106\u310a\u310d\u3110\u3114\u3117\u3127\u311b\u311f\u3123890"}},
    {31,
     {u"ASDFGHJKL;’", u"asdfghjkl;’", u"【】◎☆★♀♂÷456",
      u"\u3107\u310b\u310e\u3111\u3115\u3118\u3128\u311c\u3120\u31246"}},
    {44,
     {u"ZXCVBNM,./", u"zxcvbnm,./", u",./<>。、123", u"\u3108\u310c\u310f\u3112\u3116\u3119\u3129\u311d\u3121\u3125"}},
    {56, {u" ", u" ", u" ", u" "}},
};

const std::map<int, Key> commonKeys{
    {2, {Key::Close, QT_TRANSLATE_NOOP("KeyboardTexts", "Close")}},
    {3, {Key::Backspace, QT_TRANSLATE_NOOP("KeyboardTexts", "Backspace")}},
    {30, {Key::Clear, QT_TRANSLATE_NOOP("KeyboardTexts", "Clear")}},
    {42, {Key::Enter, "Enter"}},
    {43, {Key::TouchKeyboard, QT_TRANSLATE_NOOP("KeyboardTexts", "System keyboard")}},
    {60, {Key::Left, "←"}},
    {61, {Key::Right, "→"}},
};

Key to(Panel target, Key::Action action = Key::SwitchToEnd) {
    static constexpr ByPanel<const char*> captions{"ABC", "abc", QT_TRANSLATE_NOOP("KeyboardTexts", "Symbols"),
                                                   QT_TRANSLATE_NOOP("KeyboardTexts", "Zhuyin")};
    return {action, captions[std::to_underlying(target)], target};
}

Key stay(Panel target) {
    return to(target, Key::Switch);
}

using enum Panel;
const Key fullStop{Key::Type, "。"};
const std::map<int, ByPanel<Key>> panelKeys{
    {54, {to(Symbols), to(Symbols), stay(Upper), to(Symbols)}},
    {55, {to(Phonetic), to(Phonetic), stay(Phonetic), to(Upper)}},
    {57, {to(Phonetic), to(Phonetic), Key{}, to(Upper)}},
    {58, {to(Symbols), to(Symbols), stay(Phonetic), to(Symbols)}},
    {59, {fullStop, fullStop, stay(Upper), fullStop}},
    {62,
     {stay(Lower), stay(Upper), Key{Key::Type, ".tw"},
      Key{Key::ClearComposition, QT_TRANSLATE_NOOP("KeyboardTexts", "Clear Zhuyin")}}},
};

} // namespace

Key keyAt(Panel panel, int cell) {
    const auto index = std::to_underlying(panel);
    if (commonKeys.contains(cell))
        return commonKeys.at(cell);
    if (panelKeys.contains(cell))
        return panelKeys.at(cell)[index];
    for (const Run& run : runs) {
        if (const int place = cell - run.firstCell; place >= 0 && place < run.characters[index].size()) {
            const QChar character = run.characters[index][place];
            return {panel == Phonetic && character.unicode() > 0x7F ? Key::Compose : Key::Type, character};
        }
    }
    return {};
}

QString textOf(const Value& value, DateForm form) {
    if (value.isEmpty())
        return {};
    if (value.type() == Value::Type::Date)
        return formatDate(value.date(), form);
    if (value.type() == Value::Type::DateTime)
        return formatMoment(value.dateTime(), form);
    if (value.type() != Value::Type::Number)
        return trim(value.toString());
    const Decimal whole = value.number().rounded(0);
    return whole.isZero() ? QString{} : whole.toString();
}

Value valueOf(const QString& text, Value::Type type, DateForm form) {
    if (type == Value::Type::Date)
        return parseDate(trim(text), form).value_or(QDate{});
    if (type == Value::Type::DateTime)
        return parseMoment(trim(text), form).value_or(QDateTime{});
    if (type == Value::Type::Number)
        return Decimal::leading(text);
    return trim(text);
}

} // namespace qn::keyboard
