#include "platform/base/text.h"

#include "platform/base/tr.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qn {

std::unexpected<Error> fail(const QString& subject, const Error& cause) {
    return fail(cause.kind, qn::tr("%1: %2").arg(subject, cause.message));
}

QString trim(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    return trimRight(text.mid(first));
}

QString trimRight(const QString& text) {
    qsizetype size = text.size();
    while (size > 0 && text[size - 1] == u' ')
        --size;
    return text.left(size);
}

std::string_view trim(std::string_view bytes) {
    bytes.remove_prefix(std::min(bytes.find_first_not_of(' '), bytes.size()));
    return trimRight(bytes);
}

std::string_view trimRight(std::string_view bytes) {
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

bool isBlank(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c == u' '; });
}

bool isIdentifier(QStringView text) {
    const auto allowed = [](QChar c) { return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    return !text.isEmpty() && !text.front().isDigit() && std::ranges::all_of(text, allowed);
}

namespace cp950 {
namespace {

constexpr std::uint16_t lacking = 0xFFFF;

bool isLead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool isTrail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

/// Qt's converter, asked once for every pair: a look-up per character is far quicker than a converter per field.
struct Mapping {
    std::vector<char16_t> characters = std::vector<char16_t>(0x10000, 0);
    std::vector<std::uint16_t> pairs = std::vector<std::uint16_t>(0x10000, lacking);

    Mapping() {
        QStringDecoder decoder{"Big5"};
        QStringEncoder encoder{"Big5"};
        if (!decoder.isValid())
            qFatal("Qt has no Big5 converter");
        for (unsigned pair = 0x8140; pair <= 0xFEFE; ++pair) {
            if (!isTrail(pair & 0xFF))
                continue;
            const std::array bytes{static_cast<char>(pair >> 8), static_cast<char>(pair)};
            const QString text = decoder.decode(QByteArrayView{bytes.data(), 2});
            if (text.size() != 1 || text.front() == QChar::ReplacementCharacter)
                continue;
            const char16_t character = text.front().unicode();
            characters[pair] = character;
            // Ten characters have two pairs; the converter says which is written.
            if (pairs[character] == lacking || QByteArray{encoder.encode(text)} == QByteArrayView{bytes.data(), 2})
                pairs[character] = pair;
        }
    }
};

const Mapping& mapping() {
    static const Mapping built;
    return built;
}

std::uint16_t codeOf(QChar c) {
    return c.unicode() < 0x80 ? c.unicode() : mapping().pairs[c.unicode()];
}

/// A surrogate pair counts as one wide character.
int widthOf(QChar c) {
    return c.unicode() < 0x80 ? 1 : c.isLowSurrogate() ? 0 : 2;
}

} // namespace

QString decode(std::string_view bytes) {
    QString text{std::ssize(bytes), Qt::Uninitialized};
    QChar* const begin = text.data();
    QChar* out = begin;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            *out++ = QChar{byte};
        } else if (isLead(byte) && i + 1 < bytes.size() && isTrail(bytes[i + 1])) {
            if (const char16_t character = mapping().characters[byte << 8 | static_cast<unsigned char>(bytes[++i])])
                *out++ = character;
        }
    }
    text.truncate(out - begin);
    return text;
}

Result<std::string> encode(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (codeOf(text[i]) == lacking)
            return fail(Error::Invalid,
                        qn::tr("the character '%1' cannot be stored: code page 950 has no such character")
                            .arg(text.mid(i, text[i].isHighSurrogate() ? 2 : 1)));
    return sortKey(text);
}

std::string sortKey(QStringView text) {
    std::string bytes;
    for (const QChar c : text) {
        const std::uint16_t code = codeOf(c);
        if (code >= 0x80)
            bytes += static_cast<char>(code >> 8);
        bytes += static_cast<char>(code);
    }
    return bytes;
}

int width(QStringView text) {
    int bytes = 0;
    for (const QChar c : text)
        bytes += widthOf(c);
    return bytes;
}

QString left(const QString& text, int bytes) {
    qsizetype size = 0;
    while (size < text.size() && (bytes -= widthOf(text[size])) >= 0)
        ++size;
    return text.left(size);
}

std::string_view left(std::string_view text, int bytes) {
    std::size_t size = 0;
    while (size < text.size()) {
        const int step = isLead(text[size]) && size + 1 < text.size() && isTrail(text[size + 1]) ? 2 : 1;
        if (std::cmp_greater(size + step, bytes))
            break;
        size += step;
    }
    return text.substr(0, size);
}

QString padRight(const QString& text, int bytes) {
    const QString cut = left(text, bytes);
    return cut + QString{std::max(bytes - width(cut), 0), u' '};
}

QString padLeft(const QString& text, int bytes) {
    const QString cut = left(text, bytes);
    return QString{std::max(bytes - width(cut), 0), u' '} + cut;
}

std::strong_ordering compare(QStringView a, QStringView b) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QChar x = i < a.size() ? a[i] : u' ';
        const QChar y = i < b.size() ? b[i] : u' ';
        if (x != y)
            return std::pair{codeOf(x), x.unicode()} <=> std::pair{codeOf(y), y.unicode()};
    }
    return std::strong_ordering::equal;
}

} // namespace cp950
} // namespace qn
