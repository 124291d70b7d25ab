/*
 * Tests how the settings strings are completed at the start, read and written by position,
 * compared and used for decimals and rights. startValues turns saved settings into complete ones,
 * and the tests without a fixture check it and the fields directly on a Settings object. The
 * others work on the runtime's settings, where chksysMark keeps copies of the strings for
 * comparison. Positions count from 1, and a write to a field must leave the characters around it
 * in place.
 */
#include "core/decimals.h"
#include "core/rights.h"
#include "core/settings_comparison.h"
#include "core/start_values.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

namespace qn {
namespace {

struct SettingsStrings : testing::Test, TestRuntime {};

TEST(StartValues, BringTheStringsToTheirLengths) {
    Settings saved;
    saved.setVariable("_xsysmark", QString(600, u'x'));
    saved.setVariable("_xsysmark3", "   ");
    saved.setVariable("_xsysmark4", "中文");
    saved.setVariable("_xsysmarka", QString(300, u'a'));
    // Too long a string is cut to 500 and a short one in this group is filled with blanks. A
    // missing or blank one gets the fresh value. The string A keeps its 300 characters, while the
    // missing J becomes 500 zeros.
    const Settings settings = startValues(saved);

    const QString fresh = QString(400, u'0') + QString(100, u' ');
    EXPECT_EQ(settings.string(Mark::One), QString(500, u'x'));
    EXPECT_EQ(settings.string(Mark::Two), fresh);
    EXPECT_EQ(settings.string(Mark::Three), fresh);
    EXPECT_EQ(settings.string(Mark::Four), "中文" + QString(498, u' '));
    EXPECT_EQ(settings.string(Mark::A).size(), 300);
    EXPECT_EQ(settings.string(Mark::J), QString(500, u'0'));

    // A read past the end gives just what is there: places 499 and 500 of the five asked for.
    EXPECT_EQ(settings.getmark(499, 5), "xx");
    EXPECT_EQ(settings.getmark(501, 1), "");
    EXPECT_EQ(settings.get2mark(400, 2), "0 ");
    EXPECT_EQ(settings.getNmark(" A", 1, 3), "aaa");
    EXPECT_EQ(settings.getNmark("a", 600, 1), "");
    EXPECT_EQ(settings.getNmark("z", 1, 1), "");
}

TEST(StartValues, AlwaysSearchTheDataFolder) {
    const std::vector<std::pair<QString, QString>> cases{
        {"", "rpt;prg;udf;jpg;form;lib;data"},
        {"data;jpg", "data;jpg;prg;rpt;form;upt;lib"},
        {R"( D:\shop ; DATA\old;rpt;)", R"(D:\shop;DATA\old;rpt;data)"},
    };
    for (const auto& [stored, expected] : cases) {
        Settings saved;
        saved.setVariable("_xsyspath", stored);
        const QStringList path = searchPathOf(startValues(saved));
        EXPECT_EQ(path.first(), R"(\qntools\dll)");
        // The first six folders are put in front of the stored ones. In the last case the blanks
        // and the empty entry go, and data is added because DATA\old is another folder.
        EXPECT_EQ(path.mid(6).join(u';'), expected);
    }
}

TEST(SettingFields, NeverMoveTheirNeighbours) {
    constexpr SettingField field{Mark::A, 3, 4};
    // The field covers places 3 to 6, the letters cdef. A short text is filled with blanks and a
    // long one is cut. The last character of 123𠮷 takes two UTF-16 units where one place is left,
    // so it is dropped whole.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "ab    g"}, {"發票", "ab發票  g"}, {"123456", "ab1234g"}, {"123𠮷", "ab123 g"}};
    Settings settings;
    for (const auto& [text, expected] : cases) {
        settings.setVariable("_xsysmarka", "abcdefg");
        settings.set(field, text);
        EXPECT_EQ(settings.string(Mark::A), expected);
    }
    settings.set(field, " 12x");
    EXPECT_EQ(settings.number(field), 12);

    const Switch beyond{Mark::A, 10};
    // A place beyond the end is not a blank. Writing there first fills the gap, here places 8 and
    // 9, with blanks.
    EXPECT_FALSE(settings.is(beyond, ' '));
    settings.set(beyond, u'1');
    EXPECT_EQ(settings.string(Mark::A), "ab 12xg  1");
}

TEST_F(SettingsStrings, GiveTheDecimalsAndTheirPictures) {
    settings.set(setting::quantityDecimals, u'3');
    settings.set(setting::priceDecimals, u' ');
    settings.set(setting::foreignPriceDecimals, u'4');
    settings.set(setting::foreignAmountDecimals, u'2');
    loadDecimals(settings);

    EXPECT_EQ(settings.variable("cQtypic"), "999999999.999");
    // A blank setting counts as no decimals, yet this picture keeps its point, unlike the one for
    // amounts.
    EXPECT_EQ(settings.variable("cPripic"), "9999999999999.");
    EXPECT_EQ(settings.variable("cAmopic"), "99999999999999");
    EXPECT_EQ(settings.variable("cOamopic"), "99999999999.99");
    EXPECT_EQ(settings.variable("cOpridec"), "4");
    const Decimals places = decimalsOf(settings);
    EXPECT_EQ(std::tuple(places.quantity, places.price, places.amount, places.foreignPrice, places.foreignAmount),
              std::tuple(3, 0, 0, 4, 2));
}

TEST_F(SettingsStrings, AreComparedWithTheirCopiesWithoutShowingSecrets) {
    EXPECT_EQ(chksysMark(runtime, "INIT"), "INIT");
    EXPECT_EQ(chksysMark(runtime, "COMP"), "");

    settings.set(setting::dateForm, u'1');
    settings.set(Switch{Mark::Five, 149}, u'a');
    settings.set(Switch{Mark::Five, 150}, u'p');
    settings.setVariable("_xsysmark7", settings.string(Mark::Seven).left(499));
    // An unknown command answers INIT but takes no new copies, since COMP still finds the changes
    // made above.
    EXPECT_EQ(chksysMark(runtime, "X"), "INIT");
    // Differences read place:old/new. Place 150 lies in a secret, so both sides are starred; in
    // the shortened string ^ stands for the character that is no longer there.
    EXPECT_EQ(chksysMark(runtime, "COMP"), "<參 >  31:0/1,<參5> 149:0/a, 150:*/*,<參7>原長:500新長:499, 500: /^,");
    EXPECT_TRUE(prompts.boxes.empty());

    settings.set(setting::showComparison, u'!');
    settings.set(setting::english, u'!');
    // New copies are taken after the two switches are set, so the switches themselves are not
    // reported as changes.
    chksysMark(runtime, "INIT");
    chksysMark(runtime, "COMP");
    settings.set(Switch{Mark::Three, 400}, u'1');
    settings.set(Switch{Mark::Four, 1}, u'1');
    chksysMark(runtime, "COMP");
    EXPECT_EQ(prompts.messages(), (QStringList{"Parameter no change", "<參3> 400:0/1,<Parameter4>   1:0/1,"}));
}

TEST_F(SettingsStrings, HoldRightsOnlyWhereATextIsSet) {
    // The outer list is the column and the inner one the row, so column 2, row 3 holds
    // "1000000000". False marks a cell without a text, and it has to stay so through the save and
    // the restart.
    settings.setArray("_xur", {{}, {false, "0111111111", "1000000000"}});
    settings.setArray("_xurt", {{"", 5, "", false}, {"", 7, "", "1100000000"}, {"", 5, "", "0"}});
    must(runtime.saveSettings());
    must(restart());

    EXPECT_EQ(menuRights(settings, 2, 3), "1000000000");
    for (const auto& [column, row] : {std::pair{2, 1}, {1, 1}, {0, 2}, {2, 0}, {61, 1}, {2, 201}})
        EXPECT_FALSE(menuRights(settings, column, row));
    EXPECT_EQ(treeRights(settings, 7), "1100000000");
    // The first row for 5 holds false, and the later row for 5 is not used in its place.
    EXPECT_FALSE(treeRights(settings, 5));

    EXPECT_FALSE(isgetright(settings, 2, 2));
    settings.set(setting::rightsCheck, u'1');
    // With the check on, "0111111111" gives true, while "1000000000" and a cell without a text
    // give false; with it off, the first gives false too.
    EXPECT_TRUE(isgetright(settings, 2, 2));
    EXPECT_FALSE(isgetright(settings, 2, 3));
    EXPECT_FALSE(isgetright(settings, 9, 9));
}

} // namespace
} // namespace qn
