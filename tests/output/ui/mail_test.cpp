/*
 * Checks what the user is told when sending mail fails and what is handed to the desktop's mail
 * program. The first test calls SendMailByGmail for five kinds of failure, each in both languages,
 * and reads the newest message box. The second goes through the MsMail button and qnmail, whose
 * calls the desktop records. The button also leaves its outcome in the form's pKeyvalue.
 */
#include "core/ui/translations.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/mail/mail_client.h"
#include "output/mail/ui/mail_button.h"
#include "output/mail_server.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>
#include <QCoreApplication>

namespace qn {
namespace {

using testing::ElementsAre;

TEST_F(Smtp, AFailureSaysWhatWentWrongInTheUsersLanguage) {
    Translations translations{runtime};
    // The translator serves the whole application, so it is removed again at the end of the test.
    QCoreApplication::installTranslator(&translations);
    struct Failure {
        const char* what;
        QString server;
        std::optional<MailLogin> login;
        QString chinese;
        QString english;
    };
    const std::vector<Failure> cases{
        {"unknown host", "nohost.invalid:465", {}, "找不到郵件伺服器", "the mail server is not found"},
        {"closed port", "127.0.0.1:1", {}, "郵件伺服器拒絕連線", "refused the connection"},
        {"wrong password", "127.0.0.1:" + port, MailLogin{"shop", "wrong"}, "拒絕登入", "refused the login"},
        {"untrusted certificate", "localhost:" + port, {}, "憑證不受信任", "certificate is not trusted"},
        {"refused recipient", "127.0.0.1:" + port, {}, "郵件沒有寄出", "the mail was not sent"},
    };
    const auto chinese = [](const QString& text) {
        // U+4E00 to U+9FFF holds the common Chinese characters. One left in an English message
        // fails the test, as does a Chinese message without any.
        return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    };
    for (const Failure& failure : cases)
        for (const bool english : {false, true}) {
            settings.set(setting::english, english ? u'!' : u' ');
            settings.set(setting::mailServer, failure.server);
            // Only the refused recipient case has "not sent" in its English text, so it alone gets
            // the recipient meant to be turned down.
            const QString to = failure.english.contains("not sent") ? "nobody@c.tw" : "wu@c.tw";
            EXPECT_FALSE(SendMailByGmail(runtime, "shop@a.tw", to, "x", "text", "", failure.login));
            const Box& box = prompts.boxes.back();
            const std::string said =
                failure.what + std::string{english ? " (English): " : ": "} + box.text.toStdString();
            EXPECT_EQ(box.title, english ? "Sending failed" : "傳送失敗") << said;
            EXPECT_TRUE(box.text.contains(english ? failure.english : failure.chinese)) << said;
            EXPECT_TRUE(box.text.contains(english ? "Error message: " : "錯誤訊息: ")) << said;
            EXPECT_EQ(chinese(box.text), !english) << said;
        }
    QCoreApplication::removeTranslator(&translations);
}

using MailClient = FormTest;

TEST_F(MailClient, GetsEverythingEncodedAndTheButtonTellsOnlyTheTruth) {
    folder.write("a.pdf", "x");
    BlankForm form{runtime};
    MsMail* mail = nullptr;
    form.onBuild = [&] { form.setLayout(layout::column({mail = form.add<MsMail>("Msmail1")})); };
    show(form);
    screenshot(form, "msmail");
    mail->pmailaddr = " --x?bcc=spy@d.tw ";
    mail->pmaisub = "好 & a";
    mail->pmailtext = " 1\n2";
    mail->pmailattach = "A.PDF ";
    mail->SCMDBTN1->click();
    must(qnmail(runtime));
    // Encoding ? and = keeps bcc a part of the address instead of a header, and the mailto: prefix
    // keeps the leading dashes from being read as an option. "A.PDF " still finds a.pdf. The text
    // keeps its leading blank, and its line break becomes %0D%0A.
    EXPECT_THAT(desktop.calls,
                ElementsAre("start xdg-email --utf8 --attach " + folder.path("a.pdf") +
                                " mailto:--x%3Fbcc%3Dspy@d.tw?subject=%E5%A5%BD%20%26%20a&body=%201%0D%0A2",
                            "start xdg-email --utf8 mailto:"));
    EXPECT_EQ(form.pKeyvalue, true);

    desktop.absent = true;
    mail->SCMDBTN1->click();
    // pKeyvalue was true after the earlier click, so the failed one has to reset it.
    EXPECT_EQ(form.pKeyvalue, false);
    EXPECT_THAT(prompts.messages(), ElementsAre("傳送完成!", testing::Ne("傳送完成!")));
    EXPECT_TRUE(failed(qnmail(runtime, "a@b.tw", "x\ry"), Error::Invalid));
    EXPECT_TRUE(failed(qnmail(runtime, "a@b.tw", "x", "", "gone.pdf"), Error::Missing, "gone.pdf"));
}

} // namespace
} // namespace qn
