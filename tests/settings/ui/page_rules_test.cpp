/*
 * Checks the rules that tie fields together on the pages of the system and advanced settings
 * forms: values that a save forces, boxes that clear or mirror one another, buttons that appear
 * with a choice, and entries that are refused. Each case puts its starting values into the
 * settings or tables, shows a form, works it through simulated input and reads the outcome from
 * the form, the settings, the database or the recorded messages. Controls are addressed by page
 * and name, and the helpers turn to the right page before clicking. Image4 saves and Image3
 * cancels.
 */
#include "settings_fixture.h"

#include "core/change_log.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/entry_box.h"
#include "settings/positions.h"
#include "settings/ui/page_frame.h"
#include "settings/ui/settings_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

namespace qn {
namespace {

using PageRulesTest = SettingsTest;

// Options are numbered from 1 in their names, while the values seen in these tests count from 0,
// so the second option gives 1.
QWidget* option(const StdForms& form, const QString& group, int number) {
    return form.control(group)->findChild<QWidget*>(QString{"Option%1"}.arg(number));
}

void retype(StdForms& form, const QString& box, const QString& text) {
    QWidget* control = form.control(box);
    SettingsTest::bringIntoSight(*control);
    user::click(control);
    user::press(Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected old text in place, so an empty value needs the
    // Delete key.
    if (text.isEmpty())
        user::press(Qt::Key_Delete);
    else
        user::type(text);
}

// A click needs a visible control, so the page is turned and scrolled first.
void tap(StdForms& form, const QString& control) {
    QWidget* widget = form.control(control);
    SettingsTest::bringIntoSight(*widget);
    user::click(widget);
}

TEST_F(PageRulesTest, TheSystemSaveForcesTheTaxKindEndsTheTemporaryFolderAndLogsItsStartAndEnd) {
    settings.set(setting::certificateExport, u'0');
    settings.set(setting::customerB2B, u'2');
    settings.set(setting::defaultTaxKind, u'1');
    settings.set(setting::changeLog, u'1');
    must(Crtqnlog(runtime));
    SystemSettingsForm form{runtime};
    show(form);
    form.resize(1366, 768);
    // This option is disabled under the settings made above; the value of customerB2B must
    // nevertheless come through the save unchanged.
    EXPECT_FALSE(option(form, "Page1.Opkey13", 3)->isEnabled());
    // The exclamation mark switches on tax by goods, which at saving forces the tax kind from 1 to
    // 0 and announces it in the first message.
    retype(form, "Page1.Stextbox10", "!");
    retype(form, "Page1.Stextbox1", "");
    tap(form, "Image4");
    ASSERT_TRUE(form.isReleased());
    EXPECT_EQ(prompts.messages(),
              (QStringList{"啟動稅金依貨品計算，稅別設定為應稅！", "系統參數更新完成,請關閉本系統,重新進入"}));
    EXPECT_TRUE(settings.is(setting::defaultTaxKind, '0'));
    EXPECT_TRUE(settings.is(setting::customerB2B, '2'));
    // The folder box was emptied, and the save still ends the path with a backslash, so an empty
    // path becomes a lone one.
    EXPECT_EQ(settings.variable("_xtemppath").text(), "\\");
    // Values sit at fixed positions in this string, so a save must keep its length.
    EXPECT_EQ(settings.string(Mark::One).size(), 400);
    // Joins the log rows into one text, which checks their number and wording in a single
    // comparison.
    EXPECT_EQ(must(runtime.sql().query("select group_concat(cmdname, ' ') as steps from sysqnlog"))["steps"].text(),
              "s參數設定-START s參數設定-END");
}

TEST_F(PageRulesTest, TheSavesBoxesSpeakEnglishUnderTheSwitchAndTheirChineseStaysExact) {
    for (const bool english : {false, true}) {
        // The switch is on with an exclamation mark and off with a blank. The tax kind is set
        // again in each turn because the save before it has changed it to 0.
        settings.set(setting::english, english ? u'!' : u' ');
        settings.set(setting::defaultTaxKind, u'1');
        prompts = {};
        SystemSettingsForm form{runtime};
        show(form);
        form.resize(1366, 768);
        retype(form, "Page1.Stextbox10", "!");
        tap(form, "Image4");
        ASSERT_TRUE(form.isReleased());
        const QStringList expected =
            english ? QStringList{"Tax by goods is on: the tax kind is set to taxable!",
                                  "The settings are saved; close the system and start it again"}
                    : QStringList{"啟動稅金依貨品計算，稅別設定為應稅！", "系統參數更新完成,請關閉本系統,重新進入"};
        EXPECT_EQ(prompts.messages(), expected);
        for (const Box& box : prompts.boxes)
            EXPECT_EQ(box.title, english ? "Message window" : "訊息視窗");
    }
}

TEST_F(PageRulesTest, APrinterTickedClearsTheOtherAndAChosenPrinterClearsItsPort) {
    settings.set(setting::twoPartPrinter, u'1');
    settings.set(setting::twoPartEndCodes, u'1');
    settings.set(setting::receiptPort(2), " 3");
    SystemSettingsForm form{runtime};
    show(form);
    form.resize(1366, 768);
    tap(form, "Tab3");
    tap(form, "Page3.Chkbox2");
    // Ticking Chkbox2 clears the two-part printer but leaves its end codes; those go only when
    // Chkbox1 is ticked next.
    EXPECT_EQ(form.shown(setting::twoPartPrinter), "0");
    EXPECT_EQ(form.shown(setting::twoPartEndCodes), "1");
    tap(form, "Page3.Chkbox1");
    EXPECT_EQ(form.shown(setting::twoPartEndCodes), "0");
    EXPECT_EQ(form.shown(setting::threePartPrinter), "1");

    tap(form, "Tab4");
    // An empty name stands for no printer chosen, so the port must stay at 3. Once a name comes
    // back, the port falls to 0, still two characters wide.
    desktop.printerName = "";
    tap(form, "Page4.Scmdbtn2");
    EXPECT_EQ(form.shown(setting::receiptPort(2)), " 3");
    desktop.printerName = "櫃檯印表機";
    tap(form, "Page4.Scmdbtn2");
    EXPECT_EQ(form.shown(setting::receiptPrinterName(2)).trimmed(), "櫃檯印表機");
    EXPECT_EQ(form.shown(setting::receiptPort(2)), " 0");

    tap(form, "Page4.Image5");
    EXPECT_EQ(prompts.messages().last(), "欄位名稱調整檔(" + folder.path("prg/rptset1.js") + "),不存在");
}

TEST_F(PageRulesTest, TheUploadInterfaceShowsItsButtonAndTheKeyComesFromTheClient) {
    settings.set(setting::uploadInterface, u'2');
    settings.setVariable("_xcpyaeskey", "old key");
    SystemSettingsForm form{runtime};
    show(form);
    form.resize(1366, 768);
    tap(form, "Tab5");
    QWidget* fetch = form.control("Page5.Scmdbtn1");
    QWidget* more = form.control("Page5.Scmdbtn3");
    EXPECT_TRUE(fetch->isVisible() && !more->isVisible());

    tap(form, "Page5.Scmdbtn1");
    EXPECT_EQ(prompts.messages().last(), "您未安裝此API，無法取得Aeskey，請選擇其他介接方式!");
    const QString client = folder.path("prg/erecpapi.erecpapi");
    // Installs a small shell script as the client: it saves what it is sent in a file named
    // request and prints the given reply. The reply becomes a printf format inside single quotes,
    // so it must hold neither percent signs nor quotes.
    const auto install = [&](const QByteArray& reply) {
        folder.write("prg/erecpapi.erecpapi", "#!/bin/sh\ncat > request\nprintf '" + reply + "'\n");
        QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // The reply has an opening tag but no usable key, so the old key must survive the failed
    // attempt.
    install("<QRCode>short");
    tap(form, "Page5.Scmdbtn1");
    EXPECT_EQ(prompts.messages().last(), "無法取得Aeskey,請檢查網路是否正常!");
    EXPECT_EQ(form.shown({"_xcpyaeskey", 100}), "old key");
    // The first 32 characters after the tag are the key; the word tail behind them must be cut
    // off.
    install("<R><QRCode>0123456789ABCDEF0123456789ABCDEFtail</QRCode></R>");
    tap(form, "Page5.Scmdbtn1");
    EXPECT_EQ(form.shown({"_xcpyaeskey", 100}), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(folder.read("request").contains("getAESkey"));

    // The two buttons follow the choice at once, without a save: option 5 shows the second one
    // alone, option 1 neither.
    tap(form, "Page5.Opkey7");
    user::click(option(form, "Page5.Opkey7", 5));
    EXPECT_TRUE(!fetch->isVisible() && more->isVisible());
    user::click(option(form, "Page5.Opkey7", 1));
    EXPECT_TRUE(!fetch->isVisible() && !more->isVisible());
}

TEST_F(PageRulesTest, TheAdvancedFormAddsAScheduleRowMirrorsTheVoidFolderAndAsksForTheImportLink) {
    makeTable("schedule");
    AdvancedSettingsForm form{runtime};
    show(form, {1, 2, 16});
    form.resize(1366, 768);
    // The table was made without rows, and opening the form must have added the one that the
    // schedule page edits.
    EXPECT_EQ(must(runtime.sql().query("select count(*) as n from schedule"))["n"].integer(), 1);
    // The folder typed on page 16 appears on page 13 too, and after the save it is found in the
    // settings at position 306.
    retype(form, "Page16.Stextbox2", "作廢\\C0701\\");
    EXPECT_EQ(form.control<EntryBox>("Page13.Stextbox2")->text(), "作廢\\C0701\\");

    tap(form, "Tab12");
    tap(form, "Page12.Scmdbtn1");
    EXPECT_EQ(prompts.messages().last(), "非外部程式無需設定通道");
    user::click(option(form, "Page12.Opkey4", 2));
    // The handler is registered before the tap that opens the link form, and it closes that form
    // by its cancel picture.
    whenOpen("stdforms", [](StdForms& link) { user::click(link.control("Image3")); });
    tap(form, "Page12.Scmdbtn1");

    tap(form, "Tab14");
    user::click(option(form, "Page14.Opkey1", 2));
    tap(form, "Image4");
    ASSERT_TRUE(form.isReleased());
    EXPECT_EQ(settings.text({Mark::Three, 306, 60}), "作廢\\C0701\\");
    EXPECT_EQ(must(runtime.sql().query("select upmodule from schedule"))["upmodule"].integer(), 1);
    EXPECT_EQ(settings.string(Mark::Seven).size(), 400);
}

// A time must read HH:MM:SS in two digits each, from 00:00:00 to 23:59:59. The check runs when a
// changed box is left, and a good value is stored at that moment, before any save.
TEST_F(PageRulesTest, AScheduleTimeThatTheSchedulerCouldNeverMatchIsRefusedWhereItIsTyped) {
    makeTable("schedule", {{{"uptime2", "8:30"}}});
    AdvancedSettingsForm form{runtime};
    show(form, {1, 2, 14});
    form.resize(1366, 768);
    const auto stored = [&](const QString& field) {
        return must(runtime.sql().query("select " + field + " as t from schedule"))["t"].text();
    };
    // What an older version let through stands until it is changed.
    tap(form, "Page14.Stextbox2");
    // Moving on leaves the box holding 8:30, which would be refused if typed now, but nothing was
    // changed and so nothing is asked.
    tap(form, "Page14.Stextbox3");
    EXPECT_THAT(prompts.messages(), testing::IsEmpty());

    // The cases are a missing leading zero, hours past 23, dots for colons, minutes past 59 and
    // missing seconds. Stextbox5 and 6 are boxes 1 and 2 of the second group, so the message
    // counts within a group.
    const std::vector<std::tuple<QString, QString, QString>> refused{
        {"Stextbox1", "8:30:00", "開立上傳排程時間, box 1"},
        {"Stextbox4", "24:00:00", "開立上傳排程時間, box 4"},
        {"Stextbox5", "25:00:00", "作廢上傳排程時間, box 1"},
        {"Stextbox6", "08.30.00", "作廢上傳排程時間, box 2"},
        {"Stextbox1", "08:60:00", "box 1"},
        {"Stextbox1", "08:30", "box 1"}};
    for (const auto& [box, typed, named] : refused) {
        prompts.boxes.clear();
        retype(form, "Page14." + box, typed);
        // Tab tries to leave the box, which sets off the check; the focus must then be back on the
        // same box.
        user::press(Qt::Key_Tab);
        ASSERT_EQ(prompts.messages().size(), 1) << typed.toStdString();
        EXPECT_TRUE(prompts.messages().front().contains(named)) << prompts.messages().front().toStdString();
        EXPECT_TRUE(prompts.messages().front().contains("23:59:00"));
        EXPECT_EQ(QApplication::focusWidget(), form.control("Page14." + box)) << typed.toStdString();
        // Escape has to take the refused text back and keep the form open. Otherwise the next
        // turn's click would leave a bad box and raise a message of its own, spoiling the count of
        // one.
        user::press(Qt::Key_Escape);
    }
    screenshot(form, "advmark_schedule");
    // The four fields joined are empty only if each of them is, so no refused time has reached the
    // table.
    EXPECT_EQ(stored("uptime1") + stored("uptime4") + stored("buptime1") + stored("buptime2"), "");

    prompts.boxes.clear();
    retype(form, "Page14.Stextbox1", "08:30:00");
    retype(form, "Page14.Stextbox5", "23:59:59");
    retype(form, "Page14.Stextbox2", "");
    // Leaving the emptied box is what stores it.
    tap(form, "Page14.Stextbox3");
    EXPECT_THAT(prompts.messages(), testing::IsEmpty());
    EXPECT_EQ(stored("uptime1"), "08:30:00");
    EXPECT_EQ(stored("buptime1"), "23:59:59");
    // The helper pastes its argument into the select, so an expression works as well as a field
    // name.
    EXPECT_EQ(stored("trim(uptime2)"), "");

    // Cancelling checks nothing: a bad time goes with the form.
    retype(form, "Page14.Stextbox1", "25:00:00");
    tap(form, "Image3");
    EXPECT_THAT(prompts.messages(), testing::IsEmpty());
    EXPECT_TRUE(form.isReleased());
    EXPECT_EQ(stored("uptime1"), "08:30:00");
}

// The counters are shared between stations, so a form may write one only if its user changed it.
// Saving the number read at opening would bring back numbers that another station has already used
// up.
TEST_F(PageRulesTest, ACounterLeftUntouchedDoesNotWindBackWhatAnotherStationAdvanced) {
    AdvancedSettingsForm form{runtime};
    show(form, {1, 2, 8});
    form.resize(1366, 768);
    tap(form, "Page8.Stextbox2");
    // A second workspace on the same paths plays the other station, and it advances the counter
    // while the box has the focus.
    Workspace station{runtime.paths()};
    const auto counters = must(station.open("data\\seqno"));
    must(counters->update(1, {{"outpseqno", "O000000009"}}));
    tap(form, "Page8.Stextbox1");
    tap(form, "Image4");
    ASSERT_TRUE(form.isReleased());
    EXPECT_EQ(must(runtime.sql().query("select outpseqno from seqno"))["outpseqno"].text(), "O000000009");

    AdvancedSettingsForm cancelled{runtime};
    show(cancelled, {1, 2, 8});
    cancelled.resize(1366, 768);
    retype(cancelled, "Page8.Stextbox2", "O000000020");
    tap(cancelled, "Page8.Stextbox1");
    // The counter was written when its box was left, so cancelling the form afterwards does not
    // take it back.
    tap(cancelled, "Image3");
    EXPECT_EQ(must(runtime.sql().query("select outpseqno from seqno"))["outpseqno"].text(), "O000000020");
}

TEST_F(PageRulesTest, TheArrowsTurnThePagesRound) {
    SystemSettingsForm form{runtime};
    show(form);
    form.resize(1366, 768);
    user::click(form.control("Image1"));
    // The form opens on page 1 of 6, so going back wraps to 6 and going forward wraps to 1 again.
    EXPECT_EQ(form.frame()->current(), 6);
    user::click(form.control("Image2"));
    EXPECT_EQ(form.frame()->current(), 1);
    tap(form, "Tab5");
    user::click(form.control("Image2"));
    EXPECT_EQ(form.frame()->current(), 6);
    EXPECT_EQ(form.control("Image1")->property("caption").toString(), "上一頁");
    // Under the English switch the arrows say it in English.
    settings.set(setting::english, u'!');
    SystemSettingsForm english{runtime};
    show(english);
    EXPECT_EQ(english.control("Image1")->property("caption").toString(), "Previous page");
    EXPECT_EQ(english.control("Image2")->property("caption").toString(), "Next page");
}

TEST_F(PageRulesTest, EditPicturesOpenTheDesignerAndTheEditorAndTheCheckNamesTheLine) {
    settings.set(setting::threePartByPort, u'1');
    settings.set(setting::threePartFormat, u'1');
    settings.set(setting::threePartPrinterName, "發票機");
    // The second line of this script is broken on purpose, so the check after the editor closes
    // has a line to name.
    folder.write("prg/udf_recppr3_1.js", "var total = 1;\nvar broken = ;\n");
    SystemSettingsForm form{runtime};
    show(form);
    form.resize(1366, 768);
    tap(form, "Tab3");
    whenOpen("prgedit", [](StdForms& editor) { user::click(editor.control("closebtn")); });
    tap(form, "Page3.Image1");
    EXPECT_EQ(desktop.calls.last(), "use printer 發票機");
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[0], "請按確定鈕開始編譯程式!");
    // The script's name has no 2 in it, so that digit can come only from the line number.
    EXPECT_TRUE(prompts.messages()[1].contains("udf_recppr3_1") && prompts.messages()[1].contains('2'))
        << prompts.messages()[1].toStdString();

    tap(form, "Tab5");
    // One tap opens four designers one after another, so four handlers are set in that order. Each
    // captures its report name by value, since it runs after the loop has ended.
    for (const char* report : {"rprecpe1", "rprecpe21", "rprecpe22", "rprecpe23"})
        whenOpen("reportdesigner", [report](StdForms& designer) {
            EXPECT_TRUE(designer.windowTitle().endsWith(report));
            user::click(designer.control("closebtn"));
        });
    tap(form, "Page5.Image1");
    EXPECT_FALSE(folder.exists("rpt/rprecpe1.frx")) << "a blank form is written only when it is saved";
}

} // namespace
} // namespace qn
