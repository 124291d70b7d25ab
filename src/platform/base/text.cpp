/*
 * Trims and tests text by the ASCII blank alone, and measures, cuts, pads and orders it in the
 * bytes of code page 950. The functions in `cp950` rest on the object that `big5()` gives: most
 * pass straight through, while padding builds on `left` and `width`, and `compare` on the codes of
 * single characters.
 */
#include "platform/base/text.h"

#include "platform/base/code_page.h"
#include "platform/base/tr.h"

#include <algorithm>
#include <utility>

namespace qn {

namespace {
struct TextTexts {
    Q_DECLARE_TR_FUNCTIONS(TextTexts)
};
} // namespace

std::unexpected<Error> fail(const QString& subject, const Error& cause) {
    return fail(cause.kind, TextTexts::tr("%1: %2").arg(subject, cause.message));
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
    // For an empty or all-blank view the search gives `npos`; the minimum turns that into the
    // whole size, as removing more than the view holds is undefined.
    bytes.remove_prefix(std::min(bytes.find_first_not_of(' '), bytes.size()));
    return trimRight(bytes);
}

std::string_view trimRight(std::string_view bytes) {
    // Without a non-blank the search gives `npos`, and adding 1 wraps it to 0, so the result is
    // empty. For "ab  " it finds 1 and keeps 2 bytes.
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

bool isBlank(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c == u' '; });
}

bool isIdentifier(QStringView text) {
    // The limit of 0x80 is needed because `isLetterOrNumber` also accepts letters and digits
    // beyond ASCII, such as Chinese characters.
    const auto allowed = [](QChar c) { return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    return !text.isEmpty() && !text.front().isDigit() && std::ranges::all_of(text, allowed);
}

namespace cp950 {
namespace {

const CodePage& big5() {
    return CodePage::big5();
}

} // namespace

QString decode(std::string_view bytes) {
    return big5().decode(bytes);
}

Result<std::string> encode(QStringView text) {
    return big5().encode(text);
}

std::string sortKey(QStringView text) {
    return big5().sortKey(text);
}

int width(QStringView text) {
    return big5().width(text);
}

QString left(const QString& text, int bytes) {
    return big5().left(text, bytes);
}

std::string_view left(std::string_view text, int bytes) {
    return big5().left(text, bytes);
}

QString padRight(const QString& text, int bytes) {
    const QString cut = left(text, bytes);
    // The cut can fall short of the limit where a two-byte character no longer fits: two such
    // characters cut to 3 bytes leave one, and one blank fills the third byte.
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
        // The first difference decides. The UTF-16 value breaks the tie between two characters
        // that share a code, so only texts equal but for trailing blanks compare as equal.
        if (x != y)
            return std::pair{big5().codeOf(x), x.unicode()} <=> std::pair{big5().codeOf(y), y.unicode()};
    }
    return std::strong_ordering::equal;
}

} // namespace cp950
} // namespace qn
