/*
 * Checks how choosePhrase finds its phrases and which form it opens for them. The phrase source
 * setting decides: '1' gathers phrases from the local table into a cursor and passes its alias to
 * lookphrase, '0' opens seekphra without a cursor, and '2' goes to the server. Routines registered
 * under the two form names note their arguments, and what they answer becomes the choice.
 */
#include "forms/phrases.h"

#include "core/runtime.h"
#include "forms/form_properties.h"
#include "forms/positions.h"
#include "support/tables/catalogue_test.h"

namespace qn {
namespace {

using testing::ElementsAre;

/// The phrase forms stand in for by routines that note what they are handed and answer `answer`.
class PhrasesTest : public CatalogueTest {
protected:
    // Each text holds a group and a phrase around a colon, which become the two fields of a row.
    PhrasesTest() {
        std::vector<Changes> rows;
        for (const char* phrase :
             {"地址:台北", "地址2:新竹", "共用片語:八折", "COMMDATA:現金", "Common:cash", "備註:易碎"})
            rows.push_back(
                {{"phmstno", QString{phrase}.section(':', 0, 0)}, {"phrasename", QString{phrase}.section(':', 1)}});
        makeTable("phrase", rows);
        settings.set(setting::phraseSource, '1');
        for (const char* form : {"lookphrase", "seekphra"})
            registry.add({form, Routine::Form, [this, form](Runtime&, const Arguments& arguments) -> Result<Value> {
                              opened << form;
                              given = arguments;
                              // The cursor has to be read while the routine runs, since its alias
                              // is closed once choosePhrase returns.
                              if (arguments.size() > 3) {
                                  const auto offered = must(runtime.cursors().get(arguments[3].text()));
                                  must(offered->forEach([&](const Row& row) { phrases << row["phrasename"].text(); }));
                              }
                              return answer;
                          }});
    }

    std::optional<QString> choose(const PhraseRequest& request) {
        return must(choosePhrase(runtime, box, request, "中正路"));
    }

    PhraseProperties box{{.pshowrow = 7, .pshowcol = 30}};
    Value answer = "八折";
    QStringList opened, phrases;
    Arguments given;
};

TEST_F(PhrasesTest, HandsTheLookUpTheGroupsPhrasesUnderAnAliasThatCloses) {
    // The blanks around the group are dropped, and the group is matched by its beginning: 地址 also
    // brings 新竹 from 地址2. The common groups 共用片語 and COMMDATA add 八折 and 現金, while 備註 stays out.
    EXPECT_EQ(choose({.group = " 地址 "}), "八折");
    EXPECT_THAT(opened, ElementsAre("lookphrase"));
    ASSERT_EQ(given.size(), 4U);
    EXPECT_THAT(Arguments(given.begin(), given.begin() + 3), ElementsAre("中正路", 7, 30));
    EXPECT_THAT(phrases, ElementsAre("八折", "台北", "現金", "新竹")) << "in the order of code page 950";
    EXPECT_FALSE(runtime.cursors().has(given[3].text()));

    // Under the English switch the common group is the English one, unless the box keeps its language.
    settings.set(setting::english, '!');
    phrases.clear();
    // NOSHOW, blanks trimmed, is the form's way of saying that nothing was chosen.
    answer = " NOSHOW ";
    EXPECT_EQ(choose({.group = "備註"}), std::nullopt);
    EXPECT_THAT(phrases, ElementsAre("cash", "易碎", "現金"));
    phrases.clear();
    // With `translated` off the common group is 共用片語 again, so 八折 replaces cash although the
    // English switch is still on.
    choose({.group = "備註", .translated = false});
    EXPECT_THAT(phrases, ElementsAre("八折", "易碎", "現金"));

    // With the phrases read by the look-up itself, it is handed no cursor.
    settings.set(setting::phraseSource, '0');
    answer = "台北";
    EXPECT_EQ(choose({.group = "地址"}), "台北");
    EXPECT_THAT(opened, ElementsAre("lookphrase", "lookphrase", "lookphrase", "seekphra"));
    EXPECT_THAT(given, ElementsAre("中正路", 7, 30));
}

TEST_F(PhrasesTest, FromTheServerRefusesATableNameThatIsNoNameAndSaysWhenThereIsNoLink) {
    settings.set(setting::phraseSource, '2');
    EXPECT_TRUE(
        failed(choosePhrase(runtime, box, {.group = "地址"}, ""), Error::Failed, "無法連接資料通道,請重新執行"));
    // The same source has just failed for want of a link, so the answer Invalid shows that the
    // name is checked before the link.
    box.pphrasetable = "pub_phrase; drop table ctm";
    EXPECT_TRUE(failed(choosePhrase(runtime, box, {.group = "地址"}, ""), Error::Invalid, "drop table ctm"));
    EXPECT_THAT(opened, testing::IsEmpty());
}

} // namespace
} // namespace qn
