#pragma once

#include "platform/base/result.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

/// The code page in which a table holds its texts, as the mark in its header names it.
///
/// One that Qt cannot convert still reads and writes ASCII, which every code page of a table holds alike; any other
/// byte reads as U+FFFD and no other character is written, so that nothing is stored in a code page that we guess.
class CodePage {
public:
    /// Code page 950 (Big5), which the family's tables hold.
    static const CodePage& big5();
    /// A header without a mark (0) is one of the family's, in code page 950.
    static const CodePage& ofMark(unsigned char mark);

    bool isConvertible() const { return !characters_.empty(); }
    /// "950", "1250"; for one that we cannot convert, the mark in hexadecimal, as "0x68".
    QString name() const;

    /// Bytes that it does not assign, and half characters, are dropped; `whole` says whether any was.
    QString decode(std::string_view bytes, bool* whole = nullptr) const;
    bool readsWhole(std::string_view bytes) const;
    /// Fails, naming the character, when the code page lacks one.
    Result<std::string> encode(QStringView text) const;
    /// For searching and sorting: a character that the code page lacks becomes two bytes above all real ones.
    std::string sortKey(QStringView text) const;
    /// The character's bytes, as one number; `lacking` when the code page has none.
    std::uint16_t codeOf(QChar c) const;
    static constexpr std::uint16_t lacking = 0xFFFF;

    int width(QStringView text) const;
    /// As much of the text as fits that many bytes; a character is never split.
    QString left(const QString& text, int bytes) const;
    std::string_view left(std::string_view text, int bytes) const;
    /// The letters of one byte in capitals, as the engines' UPPER() gives a key; the bytes of wider characters stay.
    std::string upper(std::string_view bytes) const;

private:
    CodePage(unsigned char mark, int number, const char* converter);

    bool isPair(std::string_view bytes, std::size_t at) const;
    int widthOf(QChar c) const;

    unsigned char mark_ = 0;
    int number_ = 0;
    /// By byte for those of one byte, by lead << 8 | trail for pairs; 0 where none is assigned.
    std::vector<char16_t> characters_;
    /// By UTF-16 unit; below 0x100 a byte of its own.
    std::vector<std::uint16_t> codes_;
    std::array<bool, 256> leads_{};
    std::array<bool, 256> trails_{};
    bool doubleByte_ = false;
};

} // namespace qn
