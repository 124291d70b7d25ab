/*
 * Checks how the format of an entry box, adopted from a field's declaration, filters what is
 * typed, shows a value and reads the text back. The tests set the date form, upper case and mask
 * on top of what the field gave. An empty optional stands for a refusal, both of an edit and of a
 * text that is no value.
 */
#include "forms/entry_format.h"

#include "support/checks.h"

namespace qn {
namespace {

EntryFormat ofField(const QString& field) {
    EntryFormat format;
    format.adopt(must(Field::parse(field)));
    return format;
}

// What a box lets stand after an edit: a number must fit the field's picture, its sign taking a place of the whole
// digits, and a text the field's bytes of code page 950.
TEST(EntryFormat, AdmitsWhatTheFieldCanHold) {
    // An empty `standing` means the edit is refused. The code 烏龍茶葉 takes eight bytes, two a
    // character, so C(6) keeps three characters when the typing is at the end and refuses the edit
    // elsewhere. In a烏龍茶 the sixth byte would split 茶, so five bytes stand.
    const struct {
        QString field;
        QString typed;
        bool typedAtEnd;
        std::optional<QString> standing;
    } cases[] = {
        {"price N(6,2)", "999.99", true, "999.99"},
        {"price N(6,2)", "1000", true, {}},
        {"price N(6,2)", "-99.99", true, "-99.99"},
        {"price N(6,2)", "-999", true, {}},
        {"price N(6,2)", "1.234", true, {}},
        {"price N(6,2)", " 1,2.5 ", true, "12.5"},
        {"price N(6,2)", "1-2", true, {}},
        {"price N(6,2)", "", true, ""},
        {"count N(3)", "12.", true, {}},
        {"count I", "1234567890", true, "1234567890"},
        {"count I", "12345678901", true, {}},
        {"name C(6)", "烏龍茶", true, "烏龍茶"},
        {"name C(6)", "烏龍茶葉", true, "烏龍茶"},
        {"name C(6)", "烏龍茶葉", false, {}},
        {"name C(6)", "a烏龍茶", true, "a烏龍"},
        {"name C(6)", "烏龍茶   ", false, "烏龍茶   "},
    };
    for (const auto& given : cases)
        EXPECT_EQ(ofField(given.field).admit(given.typed, given.typedAtEnd), given.standing)
            << given.field.toStdString() << " " << given.typed.toStdString();
}

TEST(EntryFormat, ShowsAndReadsBackByItsTypeAndForm) {
    EntryFormat price = ofField("price N(8,2)");
    // Halves round away from zero: 12.345 gives 12.35 and -0.005 gives -0.01.
    EXPECT_EQ(price.show(Decimal::leading(u"12.345")), "12.35");
    EXPECT_EQ(price.show(Decimal::leading(u"-0.005")), "-0.01");
    EXPECT_EQ(price.read("12.5abc"), Value{12.5_d});
    EXPECT_EQ(price.read("abc"), Value{0});
    EXPECT_EQ(price.width(), 8);

    EntryFormat day = ofField("day D");
    day.dateForm = DateForm::DayMonthYear;
    EXPECT_EQ(day.show(QDate{2024, 2, 29}), "29/02/2024");
    EXPECT_EQ(day.read("31/04/2024"), std::nullopt) << "no such day";
    // A date picture with nothing filled in reads as the empty date, not as a refusal.
    EXPECT_EQ(day.read("  /  /    "), Value{QDate{}});
    EXPECT_EQ(day.places(), "00\\/00\\/0000");

    // Another program's table may hold a moment.
    const EntryFormat moment{.type = Value::Type::DateTime};
    EXPECT_EQ(moment.read("2024.05.17 24:00:00"), std::nullopt);
    EXPECT_EQ(moment.width(), 19);

    EntryFormat code = ofField("code C(8)");
    code.upperCase = true;
    code.mask = "!!-99";
    EXPECT_EQ(code.admit("ab-12", false), "AB-12");
    EXPECT_EQ(code.read("AB-12   "), Value{"AB-12"});
}

} // namespace
} // namespace qn
