/*
 * Pins down the basic values: decimal arithmetic, text measured in code page 950, dates in their
 * written forms, and CSV quoting. Most checks are tables of edge cases, such as halves, overflow,
 * half characters and leap days, each compared with an exact result.
 */
#include "platform/base/csv.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "support/checks.h"

namespace qn {
namespace {

TEST(Decimal, RoundsHalfAwayFromZero) {
    const struct {
        Decimal value;
        int places;
        const char* text;
    } cases[] = {
        {100.5_d, 0, "101"},   {-100.5_d, 0, "-101"}, {5.025_d, 2, "5.03"},  {5.0249999_d, 2, "5.02"},
        {-0.004_d, 2, "0.00"}, {-0.5_d, 2, "-0.50"},  {100, 2, "100.00"},    {9.995_d, 2, "10.00"},
        {1250, -2, "1300"},    {0, 0, "0"},           {0.05_d, 4, "0.0500"}, {0, 3, "0.000"},
    };
    for (const auto& [value, places, text] : cases)
        EXPECT_EQ(value.toString(places), text);
}

TEST(Decimal, SumsAndProductsAreExact) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    // Shifting 5 by -2 makes it 0.05. The product has more digits than a double can hold, and each
    // of them must be right.
    EXPECT_EQ((999999999.999_d * 999999999.9999_d * Decimal{5}.shifted(-2)).toString(), "49999999999945000.000000005");
    EXPECT_EQ(Decimal{100}.dividedBy(1.05_d, 2), 95.24_d);
    // The quotient is -0.125, which rounds away from zero to -0.13.
    EXPECT_EQ(Decimal{-1}.dividedBy(8, 2), -0.13_d);
    EXPECT_EQ((-2.9_d).truncated(), -2);
    EXPECT_LT(1e-30_d, 1e30_d);
    EXPECT_EQ((0.1_d).toDouble(), 0.1);
    EXPECT_EQ((12345678901234567890.12_d).toDouble(), 12345678901234567890.12);
}

// Overflow, division by zero and an invalid operand stay invalid through later steps. Such a value
// is not even equal to itself, so a comparison cannot let it through as a number.
TEST(Decimal, WhatCannotBeComputedNeverPassesForANumber) {
    for (const Decimal bad : {1e30_d * 1e30_d, 9e37_d + 9e37_d, Decimal{1}.dividedBy(0, 2), Decimal::invalid() * 0}) {
        EXPECT_FALSE((bad + 1).rounded(0).isValid());
        EXPECT_FALSE(bad == bad || bad < 0 || bad >= 0);
        EXPECT_FALSE(bad.toInteger());
    }
}

TEST(Decimal, ReadsPlainNumbersOnly) {
    EXPECT_EQ(Decimal::parse(u"  -.50 "), -0.5_d);
    EXPECT_EQ(Decimal::parse(u"1.2E+3"), 1200);
    for (const char* text : {"", "-", "1,000", "1.2.3", "****", "1 2", "1E", "1E999", "１"})
        EXPECT_FALSE(Decimal::parse(std::string_view{text})) << text;
    // Unlike parse, leading takes the number at the start and stops at the comma; text without one
    // gives 0.
    EXPECT_EQ(Decimal::leading(u" -12.5,3"), -12.5_d);
    EXPECT_EQ(Decimal::leading(u"x1"), 0);
}

TEST(Text, CodePage950) {
    // The second byte of each of these three characters is 5C, the code of a backslash, and has to
    // survive both ways.
    EXPECT_EQ(must(cp950::encode(u"A許功蓋")), "A\xB3\x5C\xA5\x5C\xBB\x5C");
    EXPECT_EQ(cp950::decode("A\xB3\x5C\xA5\x5C\xBB\x5C"), "A許功蓋");
    EXPECT_EQ(must(cp950::encode(cp950::decode("\xFA\x40"))), "\xFA\x40") << "a user-defined character";
    EXPECT_EQ(must(cp950::encode(cp950::decode("\xA2\xCC"))), "\xA4\x51") << "a character with two codes";
    // A lead byte without a valid second byte is dropped, while the space after it is kept.
    EXPECT_EQ(cp950::decode("\xB3 x\xB3"), " x") << "half characters";
    EXPECT_TRUE(failed(cp950::encode(u"發票发"), Error::Invalid, "发"));
    EXPECT_TRUE(failed(cp950::encode(u"😀"), Error::Invalid, "😀"));
}

TEST(Text, IsMeasuredCutAndSortedByItsBytes) {
    EXPECT_EQ(cp950::width(u"A烏龍"), 5);
    // A takes one byte and each Chinese character two. The second one would make five, so it is
    // cut and a space fills the fourth place.
    EXPECT_EQ(cp950::padRight("A烏龍", 4), "A烏 ");
    EXPECT_EQ(cp950::padLeft("烏", 4), "  烏");
    EXPECT_EQ(cp950::left(std::string_view{"A\xB3\x5C"}, 2), "A");
    // Plain spaces at the ends go, but the ideographic space and the line feed stay.
    EXPECT_EQ(trim(QString{" 　a\n "}), "　a\n");
    EXPECT_LT(Value{"巴"}, Value{"吧"}) << "the other way round in Unicode";
    EXPECT_EQ(Value{"A1  "}, Value{"A1"});
    EXPECT_NE(Value{"A1"}, Value{"A10"});
}

TEST(Dates, ReadBackInEveryForm) {
    const QDate day{2024, 2, 29};
    const std::pair<DateForm, const char*> cases[] = {{DateForm::Dotted, "2024.02.29"},
                                                      {DateForm::MonthDayYear, "02/29/2024"},
                                                      {DateForm::YearMonthDay, "2024/02/29"},
                                                      {DateForm::DayMonthYear, "29/02/2024"}};
    for (const auto& [form, text] : cases) {
        EXPECT_EQ(formatDate(day, form), text);
        EXPECT_EQ(parseDate(text, form), day);
        EXPECT_EQ(parseDate(formatDate({}, form), form), QDate{});
        // 2023 has no 29 February, so the text is refused rather than moved to another day.
        EXPECT_FALSE(parseDate(QString{text}.replace("2024", "2023"), form));
    }
    EXPECT_EQ(dateFromDigits(toDigits(day).toStdString()), day);
    EXPECT_EQ(dateFromDigits("2024 229"), QDate{});
}

TEST(Csv, QuotesWhatNeedsIt) {
    // A comma, a quote or a line feed calls for quotes, and a quote inside is doubled. The empty
    // last field leaves the line ending in a comma.
    EXPECT_EQ(csvLine({"a", "b,c", "d\"e", "f\ng", ""}), "a,\"b,c\",\"d\"\"e\",\"f\ng\",");
}

} // namespace
} // namespace qn
