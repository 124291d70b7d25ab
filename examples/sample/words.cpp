/*
 * Fills the keyboard's dictionary and the phrase picker from two constant tables. addWords() makes
 * one row for each character of a syllable, with the syllable's symbols spread over numbered
 * fields; addPhrases() writes each group's phrases and then the group's head row.
 */
#include "core/runtime.h"
#include "sample/sample.h"

namespace qn::sample {
namespace {

struct Syllable {
    QStringView symbols;
    QStringView words; ///< one character each
};

constexpr Syllable syllables[] = {
    {u"ㄅㄚ", u"八巴扒芭疤吧叭笆"},
    {u"ㄅㄚˊ", u"拔跋"},
    {u"ㄅㄚˇ", u"把靶"},
    {u"ㄅㄚˋ", u"爸罷霸壩"},
    {u"ㄅㄞˊ", u"白"},
    {u"ㄅㄟ", u"杯悲碑"},
    {u"ㄅㄟˇ", u"北"},
    {u"ㄅㄠ", u"包胞"},
    {u"ㄆㄧㄠˋ", u"票漂"},
    {u"ㄇㄟˇ", u"美每"},
    {u"ㄈㄚ", u"發"},
    {u"ㄉㄚˋ", u"大"},
    {u"ㄊㄞˊ", u"台臺抬"},
    {u"ㄋㄞˇ", u"奶乃"},
    {u"ㄌㄧㄣˊ", u"林鄰臨"},
    {u"ㄌㄨㄥˊ", u"龍隆"},
    {u"ㄌㄩˋ", u"綠律"},
    {u"ㄍㄨㄥ", u"公工功供"},
    {u"ㄎㄜˋ", u"客克課"},
    {u"ㄏㄨㄥˊ", u"紅洪宏"},
    {u"ㄏㄤˊ", u"行航"},
    {u"ㄐㄧㄝ", u"街接"},
    {u"ㄑㄧㄥ", u"青清輕"},
    {u"ㄒㄧㄢˋ", u"限縣現線"},
    {u"ㄓㄨㄥ", u"中忠鐘"},
    {u"ㄔㄚˊ", u"茶查察"},
    {u"ㄔㄣˊ", u"陳晨"},
    {u"ㄕㄢ", u"山衫"},
    {u"ㄕˋ", u"市是事式"},
    {u"ㄖㄣˊ", u"人仁"},
    {u"ㄙ", u"司私思"},
    {u"ㄧㄡˇ", u"有友"},
    {u"ㄨ", u"烏屋"},
    {u"ㄨㄤˊ", u"王"},
    {u"ㄩㄢˊ", u"元員園源"},
};

// The reasons in the last group include the two that the cancelled sample invoices give.
const std::pair<const char*, QStringList> phraseGroups[] = {
    {"共用片語", {"謝謝惠顧", "貨到付款", "月結三十天", "請於上班時間送達", "含運費"}},
    {"備註片語", {"禮盒包裝", "易碎品，小心輕放", "請置於陰涼乾燥處"}},
    {"作廢原因", {"品項輸入錯誤", "客戶取消訂單", "統一編號錯誤"}},
};

} // namespace

Result<> addWords(Runtime& runtime) {
    std::vector<Changes> rows;
    for (const auto& [symbols, words] : syllables) {
        // Each QChar is one UTF-16 unit, so a character that needs two of them would be split into
        // two rows.
        for (const QChar word : words) {
            rows.push_back({{"wdname", QString{word}}});
            // Symbols go to s1, s2 and so on, the tone mark last: ㄅㄚˊ fills s1 to s3, and ㄅㄚ,
            // which has no mark, only s1 and s2.
            for (int i = 0; i < symbols.size(); ++i)
                rows.back().push_back({'s' + QString::number(i + 1), QString{symbols[i]}});
        }
    }
    return addRows(runtime, "wordset", rows);
}

Result<> addPhrases(Runtime& runtime) {
    for (const auto& [group, phrases] : phraseGroups) {
        std::vector<Changes> rows;
        // The size is read before the row is added, so pkno counts from 1 within each group.
        for (const QString& phrase : phrases)
            rows.push_back({{"phmstno", group}, {"pkno", rows.size() + 1}, {"phrasename", phrase}});
        TRY(addRows(runtime, "phrase", rows));
        // The head comes after its phrases because it holds their count, 5 for the first group,
        // which is also the last pkno.
        TRY(addRows(runtime, "phmst", {{{"phmstno", group}, {"imaxno", rows.size()}, {"datadate", runtime.today()}}}));
    }
    return {};
}

} // namespace qn::sample
