#include "core/positions.h"
#include "core/ui/translations.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/mail/mail_client.h"
#include "output/mail/send_mail.h"
#include "output/mail/ui/mail_button.h"
#include "support/forms/test_forms.h"
#include "support/processes.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QProcess>

namespace qn {
namespace {

using testing::ElementsAre;

// Prints its port, and then notes each mail, as Python's own parser reads it, in the file "received".
constexpr const char* serverScript = R"(
import asyncio, email, email.policy, ssl
from aiosmtpd.smtp import SMTP, AuthResult
class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith('nobody'):
            return '550 no such user'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = mail.get_body()
        lines = [envelope.mail_from + ' > ' + ' '.join(envelope.rcpt_tos), mail['from'], mail['to'], mail['subject'],
                 body.get_content_type() + ' ' + repr(body.get_content())]
        lines += [part.get_filename() + ' ' + part.get_payload(decode=True).hex() for part in mail.iter_attachments()]
        with open('received', 'a', encoding='utf-8') as out:
            out.write('\n'.join(lines) + '\n')
        return '250 OK'
def login(server, session, envelope, mechanism, data):
    return AuthResult(success=(data.login, data.password) == (b'shop', b's3cret'), handled=False)
async def main():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain('server.pem', 'server.key')
    smtp = lambda: SMTP(Handler(), hostname='test', authenticator=login, auth_required=True, auth_require_tls=False)
    server = await asyncio.get_running_loop().create_server(smtp, '127.0.0.1', 0, ssl=tls)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()
asyncio.run(main())
)";

class Smtp : public testing::Test, public TestRuntime {
protected:
    void SetUp() override {
        makeCertificate("server");
        trust("server");
        server_.setWorkingDirectory(folder.path());
        server_.start("/usr/bin/python3", {"-c", serverScript});
        while (!server_.canReadLine())
            ASSERT_TRUE(server_.waitForReadyRead(120'000)) << server_.readAllStandardError().toStdString();
        port = server_.readLine().trimmed();
        settings.set(setting::mailServer, "127.0.0.1:" + port);
        settings.set(setting::mailAccount, "shop");
        settings.set(setting::mailPassword, "s3cret");
    }

    void TearDown() override {
        server_.kill();
        server_.waitForFinished();
        qunsetenv("SSL_CERT_FILE");
    }

    void makeCertificate(const QString& name) {
        const QString command = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout %1.key -out %1.pem";
        ASSERT_EQ(runProgram("openssl", command.arg(name).split(' '), folder.path()).status, 0);
    }
    void trust(const QString& name) { qputenv("SSL_CERT_FILE", folder.path(name + ".pem").toUtf8()); }
    QStringList received() const { return QString{folder.read("received")}.split('\n', Qt::SkipEmptyParts); }

    /// The number in the failure's box.
    int refusal(const QString& to, const QString& subject = "x", const std::optional<MailLogin>& login = {}) {
        EXPECT_FALSE(SendMailByGmail(runtime, "shop@a.tw", to, subject, "text", "", login));
        const Box& box = prompts.boxes.back();
        EXPECT_EQ(box.title, "傳送失敗");
        EXPECT_FALSE(box.text.contains("s3cret") || folder.exists("received"));
        return box.text.mid(QString{"錯誤代號: "}.size(), 10).toInt();
    }

    QString port;

private:
    QProcess server_;
};

TEST_F(Smtp, AChineseMailWithTwoAttachmentsArrives) {
    const QByteArray binary = QByteArray{"\0\r\n.\r\n\xFF", 7}.repeated(30);
    folder.write("五月 發票.pdf", binary);
    folder.write("upd/b.csv", "1,2");
    const QString subject = "一一三年五月份電子發票明細表,許功蓋 𠮷野家 請查收";
    EXPECT_TRUE(SendMailByGmail(runtime, "大同商行 <shop@a.tw>", "\"Lin, Mei\" <lin@b.tw>; wu@c.tw", subject,
                                "您好\r.\n再見", "gone.pdf;五月 發票.pdf;UPD\\B.csv;;upd\\b.csv"));
    EXPECT_THAT(received(),
                ElementsAre("shop@a.tw > lin@b.tw wu@c.tw shop@a.tw", "大同商行 <shop@a.tw>",
                            "\"Lin, Mei\" <lin@b.tw>, wu@c.tw", subject, R"(text/plain '您好\r\n.\r\n再見')",
                            "五月 發票.pdf " + QString{binary.toHex()}, "b.csv 312c32"));
    EXPECT_EQ(prompts.boxes.back().title, "傳送成功");

    settings.set(setting::mailPassword, "other");
    EXPECT_TRUE(SendMailByGmail(runtime, "shop@a.tw", "wu@c.tw", "x", "<html>好", "", MailLogin{"shop", "s3cret"}));
    EXPECT_EQ(received().back(), "text/html '<html>好'");
}

TEST_F(Smtp, WhatDoesNotArriveIsAFailure) {
    constexpr int ourOwn = 0;
    constexpr int untrustedCertificate = 60;
    EXPECT_EQ(refusal("wu@c.tw\r\nRCPT TO:<spy@d.tw>"), ourOwn);
    EXPECT_EQ(refusal("wu@c.tw", "x\nBcc: spy@d.tw"), ourOwn);
    EXPECT_EQ(refusal("wu"), ourOwn);
    EXPECT_NE(refusal("wu@c.tw;nobody@c.tw"), ourOwn);
    EXPECT_NE(refusal("wu@c.tw", "x", MailLogin{"shop", "s3cret2"}), ourOwn);

    settings.set(setting::mailServer, "localhost:" + port);
    EXPECT_EQ(refusal("wu@c.tw"), untrustedCertificate);
    settings.set(setting::mailServer, "127.0.0.1:" + port);
    makeCertificate("other");
    trust("other");
    EXPECT_EQ(refusal("wu@c.tw"), untrustedCertificate);
}

TEST_F(Smtp, AFailureSaysWhatWentWrongInTheUsersLanguage) {
    Translations translations{runtime};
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
        return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    };
    for (const Failure& failure : cases)
        for (const bool english : {false, true}) {
            settings.set(setting::english, english ? u'!' : u' ');
            settings.set(setting::mailServer, failure.server);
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
    EXPECT_THAT(desktop.calls,
                ElementsAre("start xdg-email --utf8 --attach " + folder.path("a.pdf") +
                                " mailto:--x%3Fbcc%3Dspy@d.tw?subject=%E5%A5%BD%20%26%20a&body=%201%0D%0A2",
                            "start xdg-email --utf8 mailto:"));
    EXPECT_EQ(form.pKeyvalue, true);

    desktop.absent = true;
    mail->SCMDBTN1->click();
    EXPECT_EQ(form.pKeyvalue, false);
    EXPECT_THAT(prompts.messages(), ElementsAre("傳送完成!", testing::Ne("傳送完成!")));
    EXPECT_TRUE(failed(qnmail(runtime, "a@b.tw", "x\ry"), Error::Invalid));
    EXPECT_TRUE(failed(qnmail(runtime, "a@b.tw", "x", "", "gone.pdf"), Error::Missing, "gone.pdf"));
}

TEST(SplitText, GivesExactlySoManyParts) {
    EXPECT_THAT(M_Carray("x;y;", " ; ", 4), ElementsAre("x", "y", "", ""));
    EXPECT_THAT(M_Carray("a b c", "  ", 2), ElementsAre("a", "b"));
}

} // namespace
} // namespace qn
