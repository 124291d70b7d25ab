/*
 * Tests two kinds of number by weighted digit sums that must end in 0. A pattern fixes length and
 * characters first, so the sums can index the digits without checks of their own. Kinds are
 * compared exactly, so "c" matches nothing.
 */
#include "core/utilities/check_digits.h"

#include "platform/base/text.h"

#include <QRegularExpression>

#include <array>

namespace qn {
namespace {

bool isBusinessNumber(const QString& number) {
    static const QRegularExpression form{R"(\A[0-9]{8}\z)"};
    static constexpr std::array weights{1, 2, 1, 2, 1, 2, 4, 1};
    if (!form.match(number).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // 12345675 gives 1+4+3+8+5+3+10+5 = 39, which passes because of its seventh digit 7.
        const int product = number[i].digitValue() * weights[i];
        sum += product / 10 + product % 10;
    }
    // A seventh digit 7 gives 28, whose digit sum 10 may also count as 1.
    return sum % 10 == 0 || (number[6] == u'7' && (sum + 1) % 10 == 0);
}

bool isIdentityNumber(const QString& number) {
    static const QRegularExpression form{R"(\A[A-Za-z][0-9]{9}\z)"};
    static constexpr QStringView lettersFromTen = u"ABCDEFGHJKLMNPQRSTUVXYWZIO";
    static constexpr std::array weights{8, 7, 6, 5, 4, 3, 2, 1, 1};
    if (!form.match(number).hasMatch())
        return false;
    // The position in the list is the letter's code less ten: A is 10 and adds 1 + 0 * 9 = 1.
    // A123456789 then sums to 130.
    const int letter = 10 + lettersFromTen.indexOf(number.front().toUpper());
    int sum = letter / 10 + letter % 10 * 9;
    for (int i = 0; i < std::ssize(weights); ++i)
        sum += number[i + 1].digitValue() * weights[i];
    return sum % 10 == 0;
}

} // namespace

bool chkid(const QString& kind, const QString& number) {
    return (kind == "C" && isBusinessNumber(trim(number))) || (kind == "P" && isIdentityNumber(trim(number)));
}

} // namespace qn
