/*
 * Sends mail over real TLS to an aiosmtpd server that runs as a Python child process. SetUp makes
 * and trusts a certificate, starts the script in the test's folder, reads the port from its first
 * line of output and puts address and login into the settings. The server and the test share that
 * folder: each accepted mail is appended to "received", which received() splits into lines and
 * refusal() expects to be absent.
 */
#pragma once

#include "core/positions.h"
#include "output/mail/send_mail.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QProcess>

namespace qn {

// Prints its port, and then notes each mail, as Python's own parser reads it, in the file "received".
inline constexpr const char* serverScript = R"(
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

/// The settings' mail account at a mail server of the test's own, which takes the login "shop" with "s3cret" over
/// TLS under a certificate that it makes and the test trusts.
class Smtp : public testing::Test, public TestRuntime {
protected:
    void SetUp() override {
        // The script loads server.pem and server.key as it starts, so both must exist before the
        // process does.
        makeCertificate("server");
        trust("server");
        // The script names its certificate, its key and "received" without a folder, so they
        // resolve here.
        server_.setWorkingDirectory(folder.path());
        server_.start("/usr/bin/python3", {"-c", serverScript});
        // Output may arrive in pieces, so one successful wait need not mean a whole line. A wait
        // fails when the process ends or stays silent for 120 seconds.
        while (!server_.canReadLine())
            ASSERT_TRUE(server_.waitForReadyRead(120'000)) << server_.readAllStandardError().toStdString();
        // The script binds port 0, so the system picks a free port, known only from this line.
        port = server_.readLine().trimmed();
        settings.set(setting::mailServer, "127.0.0.1:" + port);
        settings.set(setting::mailAccount, "shop");
        settings.set(setting::mailPassword, "s3cret");
    }

    void TearDown() override {
        server_.kill();
        server_.waitForFinished();
        // The variable belongs to the whole process and would otherwise reach the next test.
        qunsetenv("SSL_CERT_FILE");
    }

    void makeCertificate(const QString& name) {
        const QString command = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout %1.key -out %1.pem";
        ASSERT_EQ(runProgram("openssl", command.arg(name).split(' '), folder.path()).status, 0);
    }
    // Replaces what was trusted before; a running server keeps the certificate that it loaded.
    void trust(const QString& name) { qputenv("SSL_CERT_FILE", folder.path(name + ".pem").toUtf8()); }
    QStringList received() const { return QString{folder.read("received")}.split('\n', Qt::SkipEmptyParts); }

    /// The number in the failure's box.
    int refusal(const QString& to, const QString& subject = "x", const std::optional<MailLogin>& login = {}) {
        EXPECT_FALSE(SendMailByGmail(runtime, "shop@a.tw", to, subject, "text", "", login));
        const Box& box = prompts.boxes.back();
        EXPECT_EQ(box.title, "傳送失敗");
        // Holds only before the first accepted mail of a test, since "received" stays once
        // written.
        EXPECT_FALSE(box.text.contains("s3cret") || folder.exists("received"));
        // Reads up to ten characters after the prefix; toInt gives 0 if they are no number.
        return box.text.mid(QString{"錯誤代號: "}.size(), 10).toInt();
    }

    QString port;

private:
    QProcess server_;
};

} // namespace qn
