/*
 * Converts texts to and from the bytes of a table through two lookup tables, which the constructor
 * fills once by asking Qt's converters about each candidate byte and pair of bytes. `ofMark` makes
 * a page at its first use and hands out the same object from then on. After that the converters
 * are no longer needed: decoding, encoding, widths and capitals all read the finished tables,
 * which do not change. A page without a converter has empty tables, and each method has a branch
 * for that case.
 */
#include "platform/base/code_page.h"

#include "platform/base/tr.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace qn {
namespace {

struct CodePageTexts {
    Q_DECLARE_TR_FUNCTIONS(CodePageTexts)
};

struct Mark {
    unsigned char mark;
    int number;
};

/// The code pages that the marks at byte 29 of a table's header name, as the engines of its kind write them.
constexpr std::array converters{
    std::pair{437, "IBM437"},        std::pair{737, "IBM737"},           std::pair{850, "IBM850"},
    std::pair{852, "IBM852"},        std::pair{857, "IBM857"},           std::pair{860, "IBM860"},
    std::pair{861, "IBM861"},        std::pair{863, "IBM863"},           std::pair{865, "IBM865"},
    std::pair{866, "IBM866"},        std::pair{874, "windows-874"},      std::pair{932, "windows-31j"},
    std::pair{936, "GBK"},           std::pair{949, "windows-949"},      std::pair{950, "Big5"},
    std::pair{1250, "windows-1250"}, std::pair{1251, "windows-1251"},    std::pair{1252, "windows-1252"},
    std::pair{1253, "windows-1253"}, std::pair{1254, "windows-1254"},    std::pair{1255, "windows-1255"},
    std::pair{1256, "windows-1256"}, std::pair{1257, "windows-1257"},    std::pair{10000, "macintosh"},
    std::pair{10006, "x-mac-greek"}, std::pair{10007, "x-mac-cyrillic"}, std::pair{10029, "x-mac-centraleurroman"},
};

// Several marks may name one code page, as 0x4D and 0x7A both name 936. A mark that is not listed
// gets number 0 in `ofMark`, and so no converter.
constexpr std::array marks{
    Mark{0x01, 437},  Mark{0x02, 850},  Mark{0x03, 1252}, Mark{0x04, 10000}, Mark{0x08, 865},   Mark{0x09, 437},
    Mark{0x0A, 850},  Mark{0x0B, 437},  Mark{0x0D, 437},  Mark{0x0E, 850},   Mark{0x0F, 437},   Mark{0x10, 850},
    Mark{0x11, 437},  Mark{0x12, 850},  Mark{0x13, 932},  Mark{0x14, 850},   Mark{0x15, 437},   Mark{0x16, 850},
    Mark{0x17, 865},  Mark{0x18, 437},  Mark{0x19, 437},  Mark{0x1A, 850},   Mark{0x1B, 437},   Mark{0x1C, 863},
    Mark{0x1D, 850},  Mark{0x1F, 852},  Mark{0x22, 852},  Mark{0x23, 852},   Mark{0x24, 860},   Mark{0x25, 850},
    Mark{0x26, 866},  Mark{0x37, 850},  Mark{0x40, 852},  Mark{0x4D, 936},   Mark{0x4E, 949},   Mark{0x4F, 950},
    Mark{0x50, 874},  Mark{0x57, 1252}, Mark{0x58, 1252}, Mark{0x59, 1252},  Mark{0x64, 852},   Mark{0x65, 866},
    Mark{0x66, 865},  Mark{0x67, 861},  Mark{0x6A, 737},  Mark{0x6B, 857},   Mark{0x6C, 863},   Mark{0x78, 950},
    Mark{0x79, 949},  Mark{0x7A, 936},  Mark{0x7B, 932},  Mark{0x7C, 874},   Mark{0x7D, 1255},  Mark{0x7E, 1256},
    Mark{0x86, 737},  Mark{0x87, 852},  Mark{0x88, 857},  Mark{0x96, 10007}, Mark{0x97, 10029}, Mark{0x98, 10006},
    Mark{0xC8, 1250}, Mark{0xC9, 1251}, Mark{0xCA, 1254}, Mark{0xCB, 1253},  Mark{0xCC, 1257},
};

// Also stands in for a header mark of 0, so it must stay a mark that `marks` maps to 950.
constexpr unsigned char big5Mark = 0x78;

/// One character, and not a control of the C1 range, which converters give for bytes that a code page leaves free.
char16_t characterOf(const QString& text) {
    // A character outside the basic plane takes two UTF-16 units and is refused here, as
    // `characters_` has room for one unit per code.
    if (text.size() != 1)
        return 0;
    const char16_t c = text.front().unicode();
    return c == QChar::ReplacementCharacter || (c >= 0x80 && c <= 0x9F) || QChar::isSurrogate(c) ? 0 : c;
}

} // namespace

// Leaving early keeps `characters_` empty, which is how `isConvertible` knows a page without a
// usable converter.
CodePage::CodePage(unsigned char mark, int number, const char* converter) : mark_(mark), number_(number) {
    if (!converter)
        return;
    QStringDecoder decoder{converter};
    QStringEncoder encoder{converter};
    if (!decoder.isValid() || !encoder.isValid())
        return;
    // Both tables have an entry for each 16-bit value, so a code or a UTF-16 unit indexes them
    // without a range check.
    characters_.assign(0x10000, 0);
    codes_.assign(0x10000, lacking);
    for (unsigned c = 0; c < 0x80; ++c) {
        characters_[c] = static_cast<char16_t>(c);
        codes_[c] = static_cast<std::uint16_t>(c);
    }
    // A line feed after the bytes ends any sequence that they begin, so that no half character waits in the
    // converter for the next call.
    const auto decoded = [&](QByteArrayView bytes) {
        const QString text = decoder.decode(bytes.toByteArray() + '\n');
        // The line feed must come back as the second character. If the bytes before it took it in,
        // or gave more than one character, they are not a code.
        return text.size() == 2 && text[1] == u'\n' ? characterOf(text.left(1)) : char16_t{0};
    };
    // Some characters have two codes; the converter says which is written.
    const auto note = [&](std::uint16_t code, char16_t character, QByteArrayView bytes) {
        // Every code decodes to its character, but a character keeps one code: the first one
        // found, until a later code equals what the encoder writes.
        characters_[code] = character;
        if (codes_[character] == lacking || QByteArray{encoder.encode(QString{QChar{character}})} == bytes)
            codes_[character] = code;
    };
    // A byte is tried alone first, and only one that is no character by itself is tried as the
    // first half of a pair. Pairs are stored under lead << 8 | trail: 0xA4 with 0x40 goes to
    // 0xA440.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const char single = static_cast<char>(byte);
        if (const char16_t character = decoded({&single, 1})) {
            note(static_cast<std::uint16_t>(byte), character, {&single, 1});
            continue;
        }
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const std::array pair{single, static_cast<char>(trail)};
            if (const char16_t character = decoded({pair.data(), 2})) {
                note(static_cast<std::uint16_t>(byte << 8 | trail), character, {pair.data(), 2});
                // A trail byte is noted for all leads together, so `isPair` may accept a pair that
                // has no character; `decode` then drops both its bytes.
                trails_[trail] = true;
                doubleByte_ = true;
            }
        }
    }
    // A lead byte is one by its place, assigned or not, so that half a character never reads as a letter.
    for (unsigned byte = 0x81; doubleByte_ && byte <= 0xFE; ++byte)
        leads_[byte] = characters_[byte] == 0;
}

const CodePage& CodePage::big5() {
    return ofMark(big5Mark);
}

const CodePage& CodePage::ofMark(unsigned char mark) {
    static std::mutex guard;
    // By code page, so that two marks of one code page give one, and its texts pass between them as bytes.
    static std::map<int, std::unique_ptr<const CodePage>> made;
    // A mark of 0 is looked up as 0x78 and so gives 950.
    const auto known = std::ranges::find(marks, mark == 0 ? big5Mark : mark, &Mark::mark);
    const int number = known == marks.end() ? 0 : known->number;
    const std::scoped_lock lock{guard};
    // Marks without a known code page are kept under their negative value, 0x68 under -104, so
    // they can't meet a code page number and each keeps its own mark for `name()`.
    std::unique_ptr<const CodePage>& page = made[number > 0 ? number : -mark];
    if (!page) {
        const auto converter = std::ranges::find(converters, number, &std::pair<int, const char*>::first);
        page.reset(new CodePage{mark, number, converter == converters.end() ? nullptr : converter->second});
        // 950 is the page for unmarked tables, so the program stops here rather than run with a
        // page that reads ASCII only.
        if (number == 950 && !page->isConvertible())
            qFatal("Qt has no Big5 converter");
    }
    // The reference stays good after the lock is released: entries are never removed, and the map
    // owns the pages through pointers, so adding others does not move them.
    return *page;
}

QString CodePage::name() const {
    return number_ > 0 && isConvertible() ? QString::number(number_) : QString{"0x%1"}.arg(mark_, 2, 16, QChar{u'0'});
}

// A lead at the very end of the bytes, or before a byte that is no trail, is not a pair. `at` must
// lie within the bytes.
bool CodePage::isPair(std::string_view bytes, std::size_t at) const {
    return leads_[static_cast<unsigned char>(bytes[at])] && at + 1 < bytes.size() &&
           trails_[static_cast<unsigned char>(bytes[at + 1])];
}

QString CodePage::decode(std::string_view bytes, bool* whole) const {
    // No byte gives more than one UTF-16 unit, so the byte count is room enough; what is left over
    // is cut off at the end.
    QString text{std::ssize(bytes), Qt::Uninitialized};
    QChar* const begin = text.data();
    QChar* out = begin;
    bool dropped = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            *out++ = QChar{byte};
        } else if (!isConvertible()) {
            *out++ = QChar::ReplacementCharacter;
            dropped = true;
        } else if (isPair(bytes, i)) {
            // `++i` steps over the trail byte even when the pair has no character, so the trail is
            // not read again as a letter.
            const char16_t character = characters_[byte << 8 | static_cast<unsigned char>(bytes[++i])];
            if (character)
                *out++ = character;
            dropped = dropped || !character;
        } else if (const char16_t character = characters_[byte]) {
            *out++ = character;
        } else {
            // Reached by an unassigned byte and by a lead without its trail. Only this one byte is
            // skipped; the next is read afresh.
            dropped = true;
        }
    }
    text.truncate(out - begin);
    if (whole)
        *whole = !dropped;
    return text;
}

bool CodePage::readsWhole(std::string_view bytes) const {
    // ASCII reads whole in every page, also in one without a converter, so the decoding can be
    // spared.
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return true;
    bool whole = false;
    decode(bytes, &whole);
    return whole;
}

std::uint16_t CodePage::codeOf(QChar c) const {
    if (c.unicode() < 0x80)
        return c.unicode();
    return isConvertible() ? codes_[c.unicode()] : lacking;
}

Result<std::string> CodePage::encode(QStringView text) const {
    // The whole text is checked before anything is written. `sortKey` does not report failures: it
    // would write a lacking character as 0xFF 0xFF.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (codeOf(text[i]) != lacking)
            continue;
        // Takes both halves of a surrogate pair, so that the message shows the character and not
        // half of it.
        const QString character = text.mid(i, text[i].isHighSurrogate() ? 2 : 1).toString();
        if (!isConvertible())
            return fail(Error::Invalid,
                        CodePageTexts::tr("the character '%1' cannot be stored: the table's code page (mark %2) "
                                          "is not one that we can convert, so its texts take ASCII only")
                            .arg(character, name()));
        return fail(Error::Invalid,
                    CodePageTexts::tr("the character '%1' cannot be stored: code page %2 has no such character")
                        .arg(character, name()));
    }
    return sortKey(text);
}

std::string CodePage::sortKey(QStringView text) const {
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::uint16_t code = codeOf(c);
        // The high byte goes first, as in the table: 0xA440 becomes 0xA4 0x40.
        if (code > 0xFF)
            bytes += static_cast<char>(code >> 8);
        bytes += static_cast<char>(code);
    }
    return bytes;
}

/// A surrogate pair counts as one wide character.
int CodePage::widthOf(QChar c) const {
    if (c.unicode() < 0x80)
        return 1;
    // The high half has been counted already. It is always lacking, because `characterOf` refuses
    // surrogates.
    if (c.isLowSurrogate())
        return 0;
    const std::uint16_t code = codeOf(c);
    // A lacking character counts as two bytes where pairs are possible or nothing is known of the
    // page, and as one in a page of single bytes.
    return code == lacking ? (doubleByte_ || !isConvertible() ? 2 : 1) : code > 0xFF ? 2 : 1;
}

int CodePage::width(QStringView text) const {
    int bytes = 0;
    for (const QChar c : text)
        bytes += widthOf(c);
    return bytes;
}

QString CodePage::left(const QString& text, int bytes) const {
    qsizetype size = 0;
    // `bytes` is what remains, and falls below zero at the first character that does not fit. With
    // 3 bytes and two wide characters it goes to 1, then -1, and one character is kept. A low
    // surrogate costs nothing, so it stays with its high half.
    while (size < text.size() && (bytes -= widthOf(text[size])) >= 0)
        ++size;
    return text.left(size);
}

std::string_view CodePage::left(std::string_view text, int bytes) const {
    std::size_t size = 0;
    while (size < text.size()) {
        const int step = isPair(text, size) ? 2 : 1;
        // `cmp_greater` compares by value across signed and unsigned, so a negative `bytes` gives
        // an empty result and is not taken for a huge limit.
        if (std::cmp_greater(size + step, bytes))
            break;
        size += step;
    }
    return text.substr(0, size);
}

std::string CodePage::upper(std::string_view bytes) const {
    std::string upper{bytes};
    for (std::size_t i = 0; i < upper.size(); ++i) {
        // A trail byte can have the value of an ASCII letter, such as 0x61. Capitalising it would
        // turn the pair into another character, so both bytes are passed over.
        if (isPair(upper, i)) {
            ++i;
            continue;
        }
        const auto byte = static_cast<unsigned char>(upper[i]);
        const char16_t character = byte < 0x80 ? char16_t{byte} : isConvertible() ? characters_[byte] : char16_t{0};
        const std::uint16_t capital = character ? codeOf(QChar{character}.toUpper()) : lacking;
        // A capital is taken only if it too is one byte, so the length never changes. In 1252 the
        // micro sign 0xB5 has a Greek capital that the page lacks, and stays.
        if (capital <= 0xFF)
            upper[i] = static_cast<char>(capital);
    }
    return upper;
}

} // namespace qn
