#include "core/positions.h"
#include "core/ui/translations.h"
#include "forms/positions.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/entry/text_get.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/lookup/show_grid.h"
#include "support/forms/test_forms.h"

#include <QApplication>
#include <QBoxLayout>
#include <QTableView>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pickers : public FormTest {
protected:
    Pickers() {
        std::vector<Changes> rows;
        // The part before the colon is the group, the rest the phrase. The blank before 易碎 is
        // kept, for the tests of trimming, and 5x would match if the % of 5% were taken as a
        // wildcard.
        for (const char* phrase : {"地址:台北", "共用片語:八折", "共用片語2:巴士", "COMMDATA:現金", "Common:cash",
                                   "備註片語: 易碎", "5%:off", "5x:扒"})
            rows.push_back(
                {{"phmstno", QString{phrase}.section(':', 0, 0)}, {"phrasename", QString{phrase}.section(':', 1)}});
        makeTable("phrase", rows);
        // With 1 the phrases come from the local table. The tests also use 0, which leads to
        // seekphra, and 2, which needs a server connection.
        settings.set(setting::phraseSource, '1');
        form.setCondflag(Mode::Edit);
        form.setLayout(layout::column({box, labelled, memo}));
        show(form);
    }

    /// Double-clicks a control, and notes what the list offers. With no row to choose, cancels.
    QStringList pick(QWidget* control, int row = -1, const QString& list = "lookphrase") {
        QStringList offered;
        whenOpen(list, [&](StdForms& lookUp) {
            QTableView& table = lookUp.control<ShowGrid>("showgrid1")->Grid1->table();
            for (int i = 0; i < table.model()->rowCount(); ++i)
                offered << table.model()->index(i, 0).data().toString();
            screenshot(lookUp, list);
            if (row < 0)
                user::click(lookUp.control("command2"));
            else
                user::doubleClickCell(table, row, 1);
        });
        user::doubleClick(control);
        // The list took the focus, and the user must be able to type on in the same box.
        EXPECT_TRUE(control->hasFocus());
        return offered;
    }

    /// Stands in for a form, and notes what it was given.
    void answerWith(const QString& name, const Value& answer) {
        // Adding a name again replaces the earlier answer, which lets a test change it between two
        // double-clicks. The answer is copied into the routine, because it runs after this method
        // has returned.
        registry.add({name, Routine::Form, [this, answer](Runtime&, const Arguments& arguments) -> Result<Value> {
                          given = arguments;
                          return answer;
                      }});
    }

    Arguments given;
    // Must come before the boxes, which are added to it while the members are built.
    BlankForm form{runtime};
    STextBox* box = form.add<STextBox>("box");
    GetKey* labelled = form.add<GetKey>("getkey1", "地址");
    TextGet* memo = form.add<TextGet>("memo");
};

TEST_F(Pickers, OfferTheGroupsOfTheBoxInCodePageOrder) {
    // Nothing is enabled yet, so this opens no list and raises no message, as the last check of
    // the test confirms.
    user::doubleClick(labelled->Text1);
    box->penablephrase = box->penablecalendar = labelled->penablephrase = memo->penablephrase = true;
    box->pselectcap = "5%";
    // The box's own group gives off. The common groups add the rest, and 共用片語2 counts as one of
    // them because it begins with 共用片語.
    EXPECT_THAT(pick(box), ElementsAre("off", "八折", "巴士", "現金"));
    // A blank group lifts the restriction, so all eight phrases are offered.
    box->pselectcap = " ";
    EXPECT_EQ(pick(box).size(), 8);

    settings.set(setting::english, '!');
    // Code page order puts 巴 before 台, whereas Unicode has them the other way round (U+5DF4 and
    // U+53F0). The labelled box keeps the Chinese common groups under English; the memo below
    // changes to Common.
    EXPECT_THAT(pick(labelled->Text1), ElementsAre("八折", "巴士", "台北", "現金"));
    EXPECT_THAT(pick(memo), ElementsAre(" 易碎", "cash", "現金"));

    settings.set(setting::phraseSource, '0');
    labelled->psqlquery = true;
    EXPECT_EQ(pick(labelled->Text1, -1, "seekphra").size(), 8);
    EXPECT_THAT(prompts.messages(), IsEmpty());
}

TEST_F(Pickers, AppendThePhraseToTheTrimmedText) {
    box->penablephrase = memo->penablephrase = true;
    box->pselectcap = "備註片語";
    box->setValue(" 小心 ");
    pick(box);
    // Cancelling adds nothing, but the blank at the end is gone while the one in front stays.
    EXPECT_EQ(box->value(), Value{" 小心"});
    // A window system may give the form back its activation only after the box has taken the phrase.
    QWidget elsewhere;
    whenOpen("lookphrase", [&](StdForms& lookUp) {
        user::doubleClickCell(lookUp.control<ShowGrid>("showgrid1")->Grid1->table(), 0, 1);
        elsewhere.show();
        elsewhere.activateWindow();
        QApplication::processEvents();
    });
    user::doubleClick(box);
    // Here both sides are trimmed: the blank before 小心 and the one before 易碎 disappear.
    EXPECT_EQ(box->value(), Value{"小心易碎"});
    ASSERT_TRUE(user::waitUntil([&] { return box->hasFocus(); }));
    // The user types on behind the phrase.
    EXPECT_EQ(box->cursorPosition(), 4);
    user::type("了");
    EXPECT_EQ(box->text().trimmed(), "小心易碎了");

    memo->setValue("輕放");
    pick(memo, 0);
    // The memo keeps the blank in front of the phrase, so the cursor stands behind 2 + 1 + 2 = 5
    // characters.
    EXPECT_EQ(memo->value(), Value{"輕放 易碎"});
    EXPECT_EQ(memo->textCursor().position(), 5);
    // The list's cursor has to be closed together with the list.
    EXPECT_FALSE(runtime.cursors().has(settings.variable("_xalias").text()));
}

TEST_F(Pickers, AppendWhatFitsOfALongPhraseAndSaySo) {
    box->penablephrase = true;
    box->pselectcap = "地址";
    // A Chinese character takes two bytes. With 8 bytes, 中正路 uses 6 and leaves room for 八 or ca;
    // with 7, one byte is left, which holds c but no half of 八. The message names the part that
    // was added, or the whole phrase if nothing fitted.
    const struct {
        int bytes;
        QString start;
        QString value;
        QString message;
        /// Under English the common phrases are the English group's.
        QString englishValue;
        QString englishMessage;
    } cases[] = {
        {8, "中正", "中正八折", "", "中正cash", ""},
        {8, "中正路", "中正路八", "八", "中正路ca", "ca"},
        {6, "中正路", "中正路", "八折", "中正路", "cash"},
        {7, "中正路", "中正路", "八折", "中正路c", "c"},
    };
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    for (const bool english : {false, true}) {
        settings.set(setting::english, english ? u'!' : u' ');
        // The room is counted as the user counts it, not in the bytes of the code page.
        const QString room = english ? "%1 half-width characters at most, and a Chinese character takes two"
                                     : "%1 個半形字，一個中文字佔兩個";
        const QString added = english ? "\"%1\"" : "「%1」";
        for (const auto& given : cases) {
            // Each case looks at its own messages only.
            prompts.boxes.clear();
            box->setMaxBytes(given.bytes);
            box->setValue(given.start);
            // The first row is 八折 under Chinese and cash under English, since both sort before the
            // other phrases offered.
            pick(box, 0);
            const QString& message = english ? given.englishMessage : given.message;
            EXPECT_EQ(box->value(), Value{english ? given.englishValue : given.value})
                << given.bytes << qPrintable(given.start);
            if (message.isEmpty()) {
                EXPECT_THAT(prompts.messages(), IsEmpty());
            } else {
                ASSERT_EQ(prompts.messages().size(), 1) << given.bytes << qPrintable(given.start);
                const QString& said = prompts.messages().front();
                EXPECT_TRUE(said.contains(added.arg(message))) << qPrintable(said);
                EXPECT_TRUE(said.contains(room.arg(given.bytes))) << qPrintable(said);
                EXPECT_FALSE(said.contains(english ? "byte" : "位元組")) << qPrintable(said);
            }
        }
    }
    // The translator is a local object and must not stay installed for the tests that follow.
    QApplication::removeTranslator(&translations);
}

TEST_F(Pickers, LeaveTheValueAndSayWhyWhenTheyCannotOpen) {
    box->setValue("old");
    box->penablephrase = labelled->penablephrase = true;
    box->plookform = "nowhere";
    user::doubleClick(box);
    EXPECT_TRUE(prompts.messages().value(0).contains("nowhere"));

    prompts.boxes.clear();
    // This fixture never connects, so source 2 cannot open. The box still names the form nowhere,
    // yet the message is about the connection, which is therefore checked first.
    settings.set(setting::phraseSource, '2');
    settings.set(setting::english, '!');
    user::doubleClick(box);
    user::doubleClick(labelled->Text1);
    // Under English the plain box speaks English, while the labelled one keeps its Chinese
    // message.
    EXPECT_THAT(prompts.messages(),
                ElementsAre("The connection can not be established, please re-enter", "無法連接資料通道,請重新執行"));
    EXPECT_EQ(box->value(), Value{"old"});
}

TEST_F(Pickers, TakeADateUnlessItIsEmpty) {
    box->penablecalendar = true;
    box->setValue(QDate{2024, 1, 15});
    answerWith("qncalendar", QDate{});
    user::doubleClick(box);
    EXPECT_EQ(box->value(), Value(QDate{2024, 1, 15}));

    answerWith("qncalendar", QDate{2024, 2, 1});
    user::doubleClick(box);
    // The calendar starts from the date in the box, which the empty answer before has left alone.
    EXPECT_THAT(given, ElementsAre(QDate(2024, 1, 15)));
    EXPECT_EQ(box->text(), "2024.02.01");
}

TEST_F(Pickers, AskForAFileWhenThePhotoOrWorkbookBoxIsEmpty) {
    EntryBox* path = labelled->Text1;
    labelled->penableexcel = true;
    // No file is queued, so the prompt comes back empty and nothing may be opened.
    user::doubleClick(path);
    EXPECT_THAT(desktop.calls, IsEmpty());
    prompts.files = {"/books/a.xlsx", "/photos/a.jpg"};
    user::doubleClick(path);
    EXPECT_THAT(desktop.calls, ElementsAre("open /books/a.xlsx"));
    EXPECT_EQ(path->value(), Value{"/books/a.xlsx"});

    // The workbook switch is still on, so this also shows that the photo goes first. The box is
    // emptied because a file is asked for only then; the second queued file, a.jpg, is now due.
    labelled->penablephoto = true;
    path->setValue("");
    answerWith("showphoto", " b.jpg ");
    user::doubleClick(path);
    EXPECT_THAT(given, ElementsAre("/photos/a.jpg", 5, 20, 1));
    answerWith("showphoto", noChoice);
    user::doubleClick(path);
    // The answer was stored without its blanks, and leaving showphoto with no choice keeps it.
    EXPECT_EQ(path->value(), Value{"b.jpg"});
}

} // namespace
} // namespace qn
