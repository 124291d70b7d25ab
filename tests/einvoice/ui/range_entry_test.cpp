/*
 * Opens the range entry form over changing settings and checks what pressing its fetch button does
 * to the three boxes, and whether the first box accepts typing. The fetch helper builds a new form
 * on each call and folds boxes and messages into one string, so a test only alters the settings or
 * the reply file between calls.
 */
#include "einvoice/ui/range_entry_form.h"

#include "einvoice/platforms/client_program.h"
#include "einvoice/ui/range_fixture.h"

namespace qn {
namespace {

class RangeEntry : public RangeFormTest {
public:
    RangeEntry() { settings.set(setting::electronicInvoices, u'1'); }

    /// What the boxes hold after "取號", or the message when they were left alone.
    QString fetch() {
        prompts.boxes.clear();
        RangeEntryForm form{runtime};
        show(form);
        // ZZ is a marker. If it is still the only content after the tap, the boxes were left alone
        // and the messages alone are returned; otherwise the boxes come first.
        form.control<EntryBox>("Stextbox1")->setValue("ZZ");
        tap(form, "取號");
        EXPECT_FALSE(form.isReleased());
        EXPECT_EQ(prompts.waitText, "");
        const QString boxes =
            textOf(form, "Stextbox1") + ' ' + textOf(form, "Stextbox2") + ' ' + textOf(form, "Stextbox3");
        return boxes.trimmed() == "ZZ" ? prompts.messages().join(u'|') : boxes + prompts.messages().join(u'|');
    }
};

TEST_F(RangeEntry, AFetchedRangeFillsTheBoxesAndAFailedFetchLeavesThem) {
    settings.set(setting::uploadInterface, u'2');
    // The script prints the file named reply, so rewriting that file decides the next answer
    // without touching the script.
    folder.write("prg/" + erecpClient, "#!/bin/sh\ncat reply");
    QFile::setPermissions(folder.path("prg/" + erecpClient), QFile::ReadOwner | QFile::ExeOwner);
    folder.write("reply", "ok NO:AB,50001000,50001049,50\n");
    EXPECT_EQ(fetch(), "AB 50001000 50001049");
    folder.write("reply", "");
    EXPECT_EQ(fetch(), "讀取號碼有誤請檢查設計或網路是否正常!");
}

TEST_F(RangeEntry, SomePlatformsLockTheTyping) {
    EXPECT_EQ(fetch(), "") << "the ministry hands out no ranges";
    // Under interface 3 the typedNumbers setting decides: 0 locks the box and 1 opens it.
    const std::tuple<char, char, bool> cases[] = {
        {'0', '0', true}, {'1', '0', false}, {'3', '0', false}, {'3', '1', true}, {'4', '0', true}};
    for (const auto& [uploadInterface, typedNumbers, open] : cases) {
        settings.set(setting::uploadInterface, QChar{uploadInterface});
        settings.set(setting::typedNumbers, QChar{typedNumbers});
        RangeEntryForm form{runtime};
        show(form);
        user::type("A");
        EXPECT_EQ(textOf(form, "Stextbox1"), open ? "A" : "") << uploadInterface;
        EXPECT_EQ(form.control("Container4")->isVisible(), !open);
        if (!open)
            screenshot(form, "recpadd-locked");
    }
}

} // namespace
} // namespace qn
