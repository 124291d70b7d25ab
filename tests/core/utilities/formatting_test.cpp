/*
 * Checks plain functions that turn numbers, dates and texts into fixed forms, and the check digits
 * of company and personal numbers. Each test walks a table of inputs and expected results, and no
 * state passes between the calls, so cases can be added in any order.
 */
#include "core/utilities/check_digits.h"
#include "core/utilities/formatting.h"
#include "support/checks.h"

namespace qn {
namespace {

TEST(Formatting, GetcommaGroupsAlignsAndNeverDropsADigitOrSign) {
    // Commas come on top of the width: width 10 gives 12 characters here. A number that is too big
    // may lose decimals by rounding, as -12345.67 in width 6 becomes -12346, but no whole digit or
    // sign. A value that rounds to zero loses its minus: -0.004 gives 0.00.
    const std::tuple<Decimal, int, int, const char*> cases[] = {
        {5678.5_d, 10, 2, "    5,678.50"}, {-5678.567_d, 10, 2, "   -5,678.57"},
        {1234567, 10, 0, "   1,234,567"},  {-0.5_d, 6, 2, " -0.50"},
        {0, 10, 2, "        0.00"},        {-0.004_d, 10, 2, "        0.00"},
        {999.5_d, 5, 0, " 1,000"},         {-1234567.89_d, 10, 2, "-1,234,567.89"}, // one too long
        {12345678, 5, 0, "12,345,678"},    {999.996_d, 6, 3, "1,000.00"},           // room for two decimals
        {-12345.67_d, 6, 2, "-12346"},                                              // and for none
    };
    for (const auto& [value, width, decimals, text] : cases)
        EXPECT_EQ(getcomma(value, width, decimals), text);
}

TEST(Formatting, PicturesAndPriceCodes) {
    EXPECT_EQ(getpiccomma(10, 2), "999,999.99");
    EXPECT_EQ(getpiccomma(8, 0), "9,999,999");
    EXPECT_EQ(getpiccomma(7, 2), "9,999.99");
    // Nine decimals do not fit in width 10; they are cut to seven, which leaves two whole digits
    // and the point.
    EXPECT_EQ(getpiccomma(10, 9), "99.9999999");
    EXPECT_EQ(getimk(10, "2"), "9999999.99");
    EXPECT_EQ(getimk(5, " "), "99999");
    // Digit n takes the letter at place n, counted from 0, and the point and the minus take the
    // eleventh and thirteenth characters. Rounded to 109.3, the digits give B, A, J and D.
    EXPECT_EQ(ntop(-109.25_d, "ABCDEFGHIJ/PM", 1), "MBAJ/D");
    // The result is as if digits were swapped one after another: 0 becomes 1, then both ones
    // become B. The point and the 5 have no character in this short code and turn into blanks.
    EXPECT_EQ(ntop(10.5_d, "1B", 1), "BB  ");
}

TEST(Formatting, Dates) {
    // The year 2100 is no leap year, month 14 counts as 31 days, and an empty year gives 0.
    const std::tuple<const char*, const char*, int> months[] = {
        {"2024", "02", 29}, {"2100", "02", 28}, {"2023", "12", 31},
        {"2023", "14", 31}, {"2023", "04", 30}, {"", "04", 0},
    };
    for (const auto& [year, month, days] : months)
        EXPECT_EQ(GetMmaxday(year, month), days) << year << month;
    EXPECT_EQ(capdate({2024, 3, 5}), "MAR. 5 ,2024");
    EXPECT_EQ(capdate({2024, 5, 17}), "MAY 17 ,2024");
    EXPECT_EQ(capdate({}), "    ,    ");
}

TEST(Formatting, FieldsAndLines) {
    // Fields count from 1, and a separator at the end adds no field. Places 0 and 4 give empty
    // texts.
    for (const char* text : {"a,b,c", "a,b,c,"}) {
        QStringList fields;
        for (int n = 0; n <= 4; ++n)
            fields << getMarkStr(text, ",", n);
        EXPECT_THAT(fields, testing::ElementsAre("", "a", "b", "c", ""));
    }
    EXPECT_EQ(getmemotrim("  台北 \r\n市\r中山\n "), "台北 市中山");
}

TEST(CheckDigits, WantTheRightFormAndSum) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"C", " 04595257 ", true},   {"C", "04595258", false},  {"C", "10458575", true},    {"C", "10458574", true},
        {"C", "04595256", false},    {"C", "0459525", false},   {"C", "045952570", false},  {"C", "ABCDEFGH", false},
        {"P", "A123456789", true},   {"P", "a123456789", true}, {"P", "A123456788", false}, {"P", "I100000003", true},
        {"P", "O100000004", true},   {"P", "W100000001", true}, {"P", "Z100000002", true},  {"P", "A9", false},
        {"P", "A1234567899", false}, {"X", "04595257", false},
    };
    for (const auto& [kind, number, passes] : cases)
        EXPECT_EQ(chkid(kind, number), passes) << number;
}

} // namespace
} // namespace qn
