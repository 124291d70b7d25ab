/*
 * Fits numbers and text to displays with few cells and the characters of code page 950. Numbers
 * give up decimals before they give way to asterisks.
 */
#include "sales/display_text.h"

#include "platform/base/text.h"

#include <QList>

namespace qn::sales {

QString fixedWidth(Decimal number, int width, int decimals) {
    // With 1234.50, width 6 and two decimals, "1234.50" is one too long, so "1234.5" is returned.
    for (int places = decimals; places >= 0; --places)
        if (const QString text = number.toString(places); text.size() <= width)
            return text.rightJustified(width);
    return {width, u'*'};
}

QString numberText(Decimal number, int width, int decimals) {
    return trim(fixedWidth(number, width, decimals));
}

QString fullWidth(const QString& text) {
    // The code page lacks the twins that Unicode has for these.
    constexpr QStringView irregular = u" \"'[]^`";
    // Each substitute stands at the same index as its character in `irregular`.
    constexpr QStringView substitutes = u"　”’〔〕︿‵";
    // Printable ASCII lies at a fixed distance from its full-width forms, so '5' becomes '５'.
    // Characters beyond '~' are left alone.
    constexpr char16_t toTwin = u'Ａ' - u'A';

    QString wide = text;
    for (QChar& character : wide) {
        if (const qsizetype at = irregular.indexOf(character); at >= 0)
            character = substitutes[at];
        else if (character > u' ' && character <= u'~')
            character = QChar{character.unicode() + toTwin};
    }
    return wide;
}

QString displayable(const QString& text) {
    if (cp950::encode(text))
        return text;
    QString shown;
    // Going by code points makes a surrogate pair one question mark, not two.
    for (const char32_t point : text.toUcs4()) {
        const QString character = QString::fromUcs4(&point, 1);
        shown += cp950::encode(character) ? character : "？";
    }
    return shown;
}

} // namespace qn::sales
