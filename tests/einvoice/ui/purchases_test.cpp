/*
 * Follows a purchased range of invoice numbers from keying it in, through the row that records it,
 * to making it current, adjusting its counter and switching to another. Forms that open from other
 * forms are handled by callbacks set with whenOpen just before the press that opens them. Results
 * are checked in the tables, in the saved settings and in the messages shown. The serial of a
 * purchase links these places: it comes from the counter in taxseqno, names the row in recpseq and
 * is what the settings keep as the current purchase.
 */
#include "einvoice/ranges/purchases.h"

#include "core/change_log.h"
#include "core/ui/translations.h"
#include "einvoice/ui/current_purchase_form.h"
#include "einvoice/ui/range_entry_form.h"
#include "einvoice/ui/range_fixture.h"
#include "einvoice/ui/range_menu_form.h"
#include "forms/ui/lookup/cursor_grid.h"

#include <QApplication>
#include <QLabel>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Purchases : public RangeFormTest {
public:
    // Records a range of 50 numbers without a form and gives its serial. The ranges differ by
    // their track alone.
    QString buy(const char* track) { return must(recordPurchase(runtime, {track, "00001000", "00001049"})); }

    static CursorGrid& gridOf(const StdForms& form) { return *form.control<CursorGrid>("Grid1"); }
    // Reads one column as the user sees it, through the display text of the model, from the first
    // row to the last.
    static QStringList shown(const StdForms& form, int column) {
        const CursorModel& model = gridOf(form).model();
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        return cells;
    }
};

TEST_F(Purchases, AKeyedRangeIsRecordedAndThenAdjusted) {
    // The counter goes on from 41 under the prefix for purchases, which makes the new serial
    // B00042.
    add("taxseqno", {{"recpseqno", "A00041"}});
    settings.set(setting::changeLog, u'1');
    must(Crtqnlog(runtime));
    RangeMenuForm menu{runtime};
    show(menu);
    screenshot(menu, "recpall2");

    // The first entry is cancelled with half a range in it. The menu reports incomplete data,
    // stays open and records nothing.
    whenOpen("idnoadd2", [](StdForms& entry) { tap(entry, "A B 取消"); });
    tap(menu, "購買設定");
    EXPECT_FALSE(menu.isReleased());
    whenOpen("idnoadd2", [](StdForms& entry) {
        // Mixes the keypad on the form with the real keyboard, since both must fill the same
        // boxes.
        tap(entry, "A B");
        user::click(entry.control("Stextbox2"));
        tap(entry, "0 0 0 0 1 0 0 0");
        user::press(Qt::Key_Tab);
        user::type("00001049");
        screenshot(entry, "recpadd");
        tap(entry, "確定");
    });
    tap(menu, "購買設定");
    EXPECT_TRUE(menu.isReleased());
    EXPECT_THAT(prompts.messages(), ElementsAre("輸入資料不完整,請檢查", "新增購買發票序號:B00042"));
    // The stored count is the last number used, so a fresh range that begins at 00001000 starts
    // with 00000999. The period is the pair of months that holds 29 February.
    EXPECT_THAT(
        column("select printf('%s %s %s %s-%s %s%s-%s %s %s%s-%s %s', tradeno, datadate, titleno, brecpmoth, "
               "erecpmoth, rphead3, init3, final3, nowcount3, rphead2, init2, final2, nowcount2) from recpseq"),
        ElementsAre("B00042 2024-02-29 A01 11301-11302 AB00001000-00001049 00000999 AB00001000-00001049 00000999"));
    EXPECT_THAT(column("select monthno || ' ' || rpbdate || ' ' || rpedate from rphead"),
                ElementsAre("11302 2024-01-01 2024-02-29"));
    EXPECT_THAT(column("select taxtype || recphead from rphitem order by line_no"), ElementsAre("2AB", "3AB"));
    // The setting is stored at a fixed width of ten, hence the blanks after the six characters.
    EXPECT_EQ(savedPurchase(), "B00042    ");
    EXPECT_THAT(column("select cmdname from sysqnlog where transnote like '%購買設定%'"),
                ElementsAre("Scmdbtn11", "Scmdbtn13"));

    // This number lies inside the range and counts as already issued, which the adjustment below
    // runs into.
    addInvoice("AB00001010");
    prompts.boxes.clear();
    RangeMenuForm again{runtime};
    show(again);
    whenOpen("stdforms", [&](StdForms& adjustment) {
        EXPECT_EQ(textOf(adjustment, "Fgetkey3.Text1"), "AB00000999");
        // Seven digits are refused for their length. The 9 completes 00001009, which is refused
        // too, because the next number would be AB00001010 and that invoice exists.
        tap(adjustment, "0 0 0 0 1 0 0 確定 9 確定");
        screenshot(adjustment, "recpseqset");
        EXPECT_THAT(column("select nowcount3 from recpseq"), ElementsAre("00000999"));
        // Two characters go and 10 follows, which gives 00001010. The next number is then
        // 00001011, which is free.
        tap(adjustment, "Backspace Backspace 1 0 確定");
    });
    tap(again, "調整發票");
    EXPECT_THAT(prompts.messages(),
                ElementsAre("新的購買序號未輸入或輸入長度不為8碼,請檢查", "發票號碼:AB00001010已開過,請檢查"));
    // The adjustment moves one of the two counts and leaves the other where it was.
    EXPECT_THAT(column("select nowcount3 || ' ' || nowcount2 from recpseq"), ElementsAre("00001010 00000999"));
}

TEST_F(Purchases, TheKeypadObeysWidthAndMask) {
    RangeEntryForm form{runtime};
    show(form);
    const auto letters = [&] {
        QString shown;
        // The 26 letter keys are the buttons 14 to 39, in alphabetical order.
        for (int key = 14; key < 14 + 26; ++key)
            shown += form.control<QAbstractButton>("Scmdbtn" + QString::number(key))->text();
        return shown;
    };
    EXPECT_EQ(letters(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Backspace in an empty box has to do nothing.
    tap(form, "Backspace CAPS");
    EXPECT_EQ(letters(), "abcdefghijklmnopqrstuvwxyz");
    screenshot(form, "recpadd_caps_off");
    // The first box holds two characters, so the B after "a(" is dropped. CAPS changes the keys
    // and not what is already typed.
    tap(form, "a CAPS ( B");
    EXPECT_EQ(letters(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(textOf(form, "Stextbox1"), "a(");
    user::click(form.control("Stextbox3"));
    // The number box takes digits alone and eight of them: A and the point are refused, and so is
    // the 9.
    tap(form, "1 A . 2 3 4 5 6 7 8 9");
    EXPECT_EQ(textOf(form, "Stextbox3"), "12345678");
    tap(form, "Backspace");
    user::type("0");
    EXPECT_EQ(textOf(form, "Stextbox3"), "12345670");
}

// The two keys keep their known captions in both languages; their tips and the notice of a locked form follow it.
TEST_F(Purchases, TheKeypadSpeaksTheUsersLanguageBesideItsKnownCaptions) {
    Translations translations{runtime};
    // The translator serves the whole application, so it is removed at the end and later tests see
    // plain texts.
    QApplication::installTranslator(&translations);
    settings.set(setting::uploadInterface, u'1');
    // These two settings together lock the entry form, so it shows the notice that is read further
    // down.
    settings.set(setting::typedNumbers, u'0');
    const auto key = [](const StdForms& form, int number) {
        return form.control<QAbstractButton>("Scmdbtn" + QString::number(number));
    };
    const auto tip = [&](const StdForms& form, int number) { return key(form, number)->toolTip(); };
    for (const bool english : {false, true}) {
        settings.set(setting::english, english ? u'!' : u' ');
        const auto either = [english](const char* chinese, const char* inEnglish) {
            return QString{english ? inEnglish : chinese};
        };
        // The form is made anew in each round, after the language is set, so its captions and tips
        // are those of that language.
        RangeEntryForm entry{runtime};
        show(entry);
        EXPECT_EQ(key(entry, 1)->text() + ' ' + key(entry, 43)->text(), "Backspace CAPS");
        EXPECT_EQ(tip(entry, 1), either("刪去最後一個字", "Removes the last character"));
        EXPECT_EQ(tip(entry, 43), either("切換大寫或小寫字母", "Capitals or small letters"));
        QStringList notice;
        for (const QLabel* label : entry.control("Container4")->findChildren<QLabel*>())
            notice << label->text();
        EXPECT_EQ(notice.join(u' '),
                  either("號碼不可自行輸入,請由平台取號", "The numbers cannot be typed; fetch them from the platform"));
        screenshot(entry, english ? "recpadd-locked-english" : "recpadd-locked-chinese");

        CurrentPurchaseForm adjustment{runtime};
        show(adjustment, {"2"});
        EXPECT_EQ(key(adjustment, 3)->text(), "Backspace");
        // The two forms number their Backspace key differently, 1 and 3, but must give it the same
        // tip.
        EXPECT_EQ(tip(adjustment, 3), tip(entry, 1));
        adjustment.release();
    }
    QApplication::removeTranslator(&translations);
}

TEST_F(Purchases, AFailureLeavesAllRowsOrNoneAndTheOldCurrentPurchase) {
    const QString old = buy("AA");
    const auto rowCounts = [&] {
        return column("select count(*) from recpseq union all select count(*) from rphitem").join(u' ');
    };
    // Without this table the purchase fails partway, as it needs rows in both recpseq and rphitem.
    QFile::rename(folder.path("data/rphitem.dbf"), folder.path("data/away"));
    RangeMenuForm menu{runtime};
    show(menu);
    const auto keyRange = [](StdForms& entry) {
        user::type("AB\t00001000\t00001049");
        tap(entry, "確定");
    };
    whenOpen("idnoadd2", keyRange);
    tap(menu, "購買設定");
    QFile::rename(folder.path("data/away"), folder.path("data/rphitem.dbf"));
    // One purchase is one row in recpseq and two in rphitem. The count is still that of the first
    // purchase, so no half of the failed one stayed.
    EXPECT_EQ(rowCounts(), "1 2");
    EXPECT_EQ(savedPurchase().trimmed(), old);

    QFile::remove(folder.path("sysinit.ovl"));
    // A folder under the name of the settings file makes saving the settings fail, while the
    // tables can still be written.
    folder.write("sysinit.ovl/in the way", {});
    whenOpen("idnoadd2", keyRange);
    tap(menu, "購買設定");
    // This time the rows are kept, because the purchase was complete before the settings failed.
    // The settings go on naming the old one.
    EXPECT_EQ(rowCounts(), "2 4");
    EXPECT_EQ(settings.text(setting::currentPurchase), old);
    EXPECT_FALSE(menu.isReleased());
    ASSERT_EQ(prompts.boxes.size(), 2);
    EXPECT_TRUE(prompts.boxes[0].text.contains("rphitem"));
    // The serial is B00003 with two purchases stored: the failed attempt used up B00002 and did
    // not give it back.
    EXPECT_TRUE(
        prompts.boxes[1].text.contains("Purchase serial B00003 is saved, but it could not be made the current one"));
}

TEST_F(Purchases, TheAdjustmentFormTellsOfAMissingCurrentPurchase) {
    buy("AB");
    settings.set(setting::currentPurchase, "X1");
    CurrentPurchaseForm form{runtime};
    // The argument 2 opens the form for adjusting the count; 1, used in the tests below, opens it
    // for switching purchases.
    show(form, {"2"});
    user::type("00001030");
    tap(form, "確定");
    EXPECT_THAT(prompts.messages(), ElementsAre("The current purchase serial X1 does not exist; check it"));
    EXPECT_FALSE(form.isReleased());
    EXPECT_THAT(column("select nowcount3 from recpseq"), ElementsAre("00000999"));
}

TEST_F(Purchases, SwitchingPicksFromTheOpenOnes) {
    for (const char* track : {"AA", "AB", "AC"})
        buy(track);
    // Closes the first purchase, so the list offers two of the three.
    execute("update recpseq set clsmark = 1 where rphead3 = 'AA'");
    CurrentPurchaseForm form{runtime};
    show(form, {"1"});
    whenOpen("stdforms", [](StdForms& list) {
        screenshot(list, "lookrecpseq");
        EXPECT_THAT(shown(list, 5), ElementsAre("AB00001000~00001049", "AC00001000~00001049"));
        user::doubleClickCell(gridOf(list).table(), 0, 4);
    });
    user::click(form.control("Fgetkey1.Text1"));
    // Opening the list again and cancelling must keep the serial picked before.
    whenOpen("stdforms", [](StdForms& list) { tap(list, "取消"); });
    user::click(form.control("Fgetkey1.Text1"));
    tap(form, "確定");
    EXPECT_EQ(savedPurchase(), "B00002    ");
    EXPECT_THAT(prompts.messages(), ElementsAre("系統參數更新完成,請關閉本系統,重新進入"));
    EXPECT_TRUE(form.isReleased());
}

TEST_F(Purchases, ATypedSerialMustExistButMayBeClosedOrLackItsPrefix) {
    settings.set(setting::purchasePrefix, u' ');
    buy("AA");
    buy("AB");
    // Closed purchases are missing from the list, yet a typed serial may still name one.
    execute("update recpseq set clsmark = 1");
    CurrentPurchaseForm form{runtime};
    show(form, {"1"});
    EXPECT_EQ(textOf(form, "Fgetkey3.Text1"), "");
    tap(form, "7 確定");
    // The message may appear after the tap has returned, so the test waits for it.
    ASSERT_TRUE(user::waitUntil([&] { return !prompts.boxes.empty(); }));
    EXPECT_THAT(prompts.messages(), ElementsAre("此資料不在檔內"));
    EXPECT_FALSE(form.isReleased());
    // The refused 7 is still in the box and has to go first. The serial is then typed without the
    // blank that stands for its prefix.
    tap(form, "Backspace 0 0 0 0 1 確定");
    EXPECT_EQ(savedPurchase(), "00001     ");
}

TEST_F(Purchases, TheLookUpBeginsAtASerialAndChoosesByOneClick) {
    buy("AA");
    buy("AB");
    // The third purchase is recorded for a company without a name on file, which shows as an empty
    // cell in the list.
    settings.set(setting::defaultCompany, "ZZ");
    buy("AC");
    CurrentPurchaseForm form{runtime};
    show(form, {"1"});
    user::type("B00002");
    whenOpen("seekrecpseq", [](StdForms& list) {
        screenshot(list, "seekrecpseq");
        // Two rows for three purchases: the list begins at the typed B00002 and leaves out the one
        // before it.
        EXPECT_THAT(shown(list, 3), ElementsAre("青山茶行", ""));
        // Return does not choose here; a single click does, unlike the other list, which is
        // double-clicked.
        user::press(Qt::Key_Return);
        EXPECT_FALSE(list.isReleased());
        user::clickCell(gridOf(list).table(), 1, 1);
    });
    user::press(Qt::Key_F2);
    EXPECT_EQ(textOf(form, "Fgetkey1.Text1"), "B00003");

    whenOpen("seekrecpseq", [](StdForms& list) {
        EXPECT_THAT(shown(list, 0), ElementsAre("B00001", "B00002", "B00003"));
        tap(list, "取消");
    });
    // A blank serial starts the list at the first purchase, and cancelling answers an empty text,
    // not an error.
    EXPECT_EQ(must(runtime.run("seekrecpseq", {QString(10, u' ')})), "");
    EXPECT_THAT(prompts.messages(), IsEmpty());
}

} // namespace
} // namespace qn
