/*
 * Fetches number ranges through four interfaces, chosen by `uploadInterface`: a web page and three
 * client programs. The web tests answer from a local server inside the test process; the client
 * tests install shell scripts that record the request and play back a prepared reply. Each outcome
 * is one string, the range or the messages shown, so a single comparison covers both success and
 * failure. The interface and its settings must be in place before the first fetch.
 */
#include "einvoice/ranges/range_fetch.h"

#include "einvoice/platforms/client_program.h"
#include "einvoice/range_fixture.h"
#include "support/processes.h"

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace qn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const QString unreadable = "讀取號碼有誤請檢查設計或網路是否正常!";
const QString usedUp = "讀取號碼有誤請檢查網路是否正常或是號碼已取完!";
const QString good = "AB 50001000 50001049";

struct Case {
    QByteArray reply;
    QString outcome;
};

class RangeFetch : public RangeTest {
public:
    /// The range fetched, as "AB 50001000 50001049", then the messages shown.
    QString fetch(std::chrono::milliseconds patience = platformPatience) {
        prompts.boxes.clear();
        const std::optional<NumberRange> range = fetchRange(runtime, patience);
        // Whatever the outcome, the wait notice must be gone by the time the fetch returns.
        EXPECT_EQ(prompts.waitText, "");
        const QString fetched = range ? QStringList{range->track, range->first, range->last}.join(u' ') : QString{};
        // A good range with a stray message would give a longer string than `good`, so the cases
        // also prove that success is silent.
        return fetched + prompts.messages().join(u'|');
    }

    void install(const QString& client, const QByteArray& commands) {
        folder.write("prg/" + client, "#!/bin/sh\n" + commands);
        // A file just written is not executable, and without this the script could not be started
        // as a program.
        QFile::setPermissions(folder.path("prg/" + client), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// The first case is a good reply. Gives the request that the client got.
    QByteArray tryClient(const QString& client, const QString& readError, const std::vector<Case>& cases) {
        EXPECT_EQ(fetch(), readError) << "not installed";
        // The script's relative names resolve to the test folder, so clients must be run with that
        // as their working directory.
        install(client, "cat > request; cat reply");
        for (const auto& [reply, outcome] : cases) {
            folder.write("reply", reply);
            EXPECT_EQ(fetch(), outcome) << reply.toStdString();
        }
        // From here on the reply itself is good, so each refusal comes from how the client
        // behaves. These scripts do not save their input, which leaves `request` as the last case
        // wrote it.
        folder.write("reply", cases.front().reply);
        install(client, "cat reply; exit 3");
        EXPECT_EQ(fetch(), readError) << "failing";
        // `exec` replaces the shell, so stopping the client's process stops the endless writer
        // too, with no child left running.
        install(client, "cat reply; exec yes ''");
        EXPECT_EQ(fetch(), readError) << "endless";
        install(client, "cat reply; exec sleep 600");
        EXPECT_EQ(fetch(200ms), readError) << "late";
        return folder.read("request").trimmed();
    }

    /// Answers from the event loop in which the fetch waits, and so only while one waits.
    void serve(QTcpServer& server, const QString& scheme) {
        // No port is named, so the system picks a free one, and the address setting can be built
        // only after listening has begun.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        settings.set(setting::uploadInterface, u'1');
        settings.set(setting::platformAddress, QString{"%1://127.0.0.1:%2/e/"}.arg(scheme).arg(server.serverPort()));
        // An SSL server announces a connection here only once its handshake is done. The server is
        // captured by reference and must outlive the fetches.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request = socket->readAll();
                // An empty response leaves the connection open and silent, which is how a test
                // makes the fetch run out of patience.
                if (response.isEmpty())
                    return;
                socket->write(response);
                socket->disconnectFromHost();
            });
        });
    }

    QByteArray request;
    QByteArray response;
};

TEST_F(RangeFetch, FromAWebPage) {
    QTcpServer server;
    serve(server, "http");
    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    // In the good page, tags and a non-breaking space stand between the parts, and an earlier
    // "NO:" in the title has no range. The refused ones have a lower-case marker, a seven-digit
    // number, a reply longer than `largestReply`, or a failure status over a good body.
    const Case cases[] = {
        {ok + "<html><head><title>NO:none</title></head><body>\xa8\xfa NO:<b>AB</b>&nbsp;50001000-50001049</body>",
         good},
        {ok, unreadable},
        {ok + "no:AB-50001000-50001049", unreadable},
        {ok + "NO:AB-5000100-50001049", unreadable},
        {ok + "NO:AB-50001000-50001049" + QByteArray(largestReply, ' '), unreadable},
        {"HTTP/1.0 500 Oops\r\n\r\nNO:AB-50001000-50001049", unreadable},
    };
    for (const auto& [reply, outcome] : cases) {
        response = reply;
        EXPECT_EQ(fetch(), outcome) << reply.left(100).toStdString();
    }
    // 2024-02-29 lies in January and February of year 2024 - 1911 = 113.
    EXPECT_TRUE(request.startsWith("GET /e/getrecpseq.aspx?y=113&bm=01&em=02 HTTP"));
    EXPECT_THAT(prompts.waits.mid(0, 2), ElementsAre("請等待.......", "請按任何key......."));
    response.clear();
    EXPECT_EQ(fetch(200ms), unreadable);
}

TEST_F(RangeFetch, AWebServerMustProveWhoItIs) {
    // The certificate names the very address that is fetched, so the refusal is due to its being
    // self-signed and not to a wrong name. `-nodes` leaves the key without a passphrase, as the
    // loading below expects.
    const QString making = "req -x509 -newkey rsa:2048 -nodes -keyout tls.key -out tls.crt -subj /CN=127.0.0.1";
    ASSERT_EQ(runProgram("openssl", making.split(u' '), folder.path()).status, 0);
    QSslConfiguration selfSigned = QSslConfiguration::defaultConfiguration();
    selfSigned.setLocalCertificate(QSslCertificate{folder.read("tls.crt")});
    selfSigned.setPrivateKey(QSslKey{folder.read("tls.key"), QSsl::Rsa});
    QSslServer server;
    server.setSslConfiguration(selfSigned);
    serve(server, "https");
    response = "HTTP/1.0 200 OK\r\n\r\nNO:AB-50001000-50001049";
    EXPECT_EQ(fetch(), unreadable);
    EXPECT_TRUE(errors().join(u' ').contains("SSL handshake failed"));
    // The handshake fails before any HTTP is sent, so the server has seen no request.
    EXPECT_EQ(request, "");
}

TEST_F(RangeFetch, FromTheErecpClient) {
    settings.set(setting::uploadInterface, u'2');
    // The quote must come out escaped in the JSON request, and the number padded with blanks.
    settings.set(setting::posNumber, "P\"1");
    settings.setVariable("_xPosid", "till 2");
    EXPECT_EQ(
        tryClient(
            erecpClient, unreadable,
            {{"ok NO:AB,50001000,50001049,50\n", good}, {"", unreadable}, {"NO:error: try again later", unreadable}}),
        R"({"arguments":["113","01","02","12345675","P\"1                 ","till 2","0"],"method":"getrecpseq"})");
}

TEST_F(RangeFetch, FromTheCloudClient) {
    settings.set(setting::uploadInterface, u'3');
    settings.set(setting::cloudKey, "key");
    settings.set(setting::cloudSecret, "hush");
    settings.set(setting::cloudQuantity, "");
    // Empty fields between slashes do not count, and the text after the status may be missing. A
    // status of -3 shows the code with its text and discards the range, although the reply holds
    // one.
    EXPECT_EQ(tryClient(cloudClient, unreadable,
                        {{"0/OK/ AB /50001000/50001049\n", good},
                         {"0//AB/50001000/50001049", good},
                         {"0//OK//AB/50001000/50001049/", good},
                         {"-3/號碼用完/AB/50001000/50001049", "-3號碼用完！"},
                         {"", unreadable},
                         {"<h1>Bad gateway</h1>", unreadable},
                         {"0/OK/ABC/50001000/50001049", unreadable},
                         {"0/OK/AB/50001000", unreadable}}),
              R"({"arguments":["0","key","hush","2024","0",1],"method":"GetRecp"})");
    // The secret belongs in the client's request, but must not reach the logged errors, even after
    // the failures above.
    EXPECT_FALSE(errors().join(u' ').contains("hush"));
}

TEST_F(RangeFetch, FromTheUniClient) {
    settings.set(setting::uploadInterface, u'4');
    settings.set(setting::uniSellerId, "S1");
    settings.set(setting::uniPosId, "P1");
    settings.set(setting::posSerial, "hush");
    folder.write("track", "AB");
    // The second REPLY says 0, so the good case shows that it does not override the first.
    const QByteArray xml = "<INDEX><REPLY>1</REPLY><DATA><INVOICEHEADER> AB </INVOICEHEADER><INVOICESTART>50001000"
                           "</INVOICESTART><INVOICEEND>50001049</INVOICEEND></DATA><REPLY>0</REPLY></INDEX>";
    // Works on a copy and replaces every occurrence: renaming INVOICEEND changes both its tags, so
    // that reply is still well-formed and merely lacks the element.
    const auto with = [&](const char* old, const char* other) { return QByteArray{xml}.replace(old, other); };
    // The entity points to a real file that holds "AB". Were it expanded, the reply would be good,
    // so the refusal proves that external files are not read in.
    const QByteArray entity = "<!DOCTYPE INDEX [<!ENTITY t SYSTEM 'file://" + folder.path("track").toUtf8() + "'>]>";
    EXPECT_EQ(tryClient(uniClient, usedUp,
                        {{"<?xml version='1.0' encoding='Big5'?>" + xml, good},
                         {with(">1<", ">0<"), usedUp},
                         {"", usedUp},
                         {with("</INDEX>", ""), usedUp},
                         {with("INVOICEEND", "END"), usedUp},
                         {entity + with(" AB ", "&t;"), usedUp}}),
              R"({"arguments":["0","S1","P1","hush"],"method":"GetRecpno"})");
}

} // namespace
} // namespace qn
