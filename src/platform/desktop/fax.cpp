#include "platform/desktop/fax.h"

#include "platform/base/tr.h"
#include "platform/desktop/system_facts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qn {
namespace {

struct FaxTexts {
    Q_DECLARE_TR_FUNCTIONS(FaxTexts)
};

constexpr int patienceMs = 60'000;

/// What the client printed.
Result<QString> runClient(const QString& name, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return fail(Error::Missing, FaxTexts::tr("%1: the program is not installed").arg(name));
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    client.setProcessEnvironment(environment);
    client.setStandardInputFile(QProcess::nullDevice());
    client.start(program, arguments);
    if (!client.waitForFinished(patienceMs))
        return fail(name, {Error::Failed, client.errorString()});
    QString output = QString::fromLocal8Bit(client.readAllStandardOutput()).trimmed();
    // faxstat exits with 0 also when it reaches no server; it then prints nothing but its complaint.
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0 || output.isEmpty())
        return fail(name, {Error::Failed, QString::fromLocal8Bit(client.readAllStandardError()).trimmed()});
    return output;
}

/// Without the characters by which the client finds a number or a mailbox beside a name.
QString plainName(QString name) {
    static const QRegularExpression marks{R"([@<>()\p{Cc}])"};
    return name.remove(marks).trimmed();
}

} // namespace

Result<FaxServer> FaxServer::connect(const QString& host) {
    // Checked here, so that a machine without it fails at the connect rather than at the first fax.
    if (QStandardPaths::findExecutable("sendfax").isEmpty())
        return fail(Error::Missing, FaxTexts::tr("%1: the program is not installed").arg("sendfax"));
    TRY(runClient("faxstat", {"-h", host}));
    return FaxServer{host};
}

Result<int> FaxServer::send(const FaxDocument& document) const {
    if (document.number.trimmed().isEmpty() || document.number.contains(u'@'))
        return fail(Error::Invalid, FaxTexts::tr("'%1' is not a fax number").arg(document.number));

    QStringList arguments{"-n", "-h", host_};
    if (const QString sender = plainName(document.senderName); !sender.isEmpty())
        arguments << "-f" << sender + " <" + accountName() + u'>';
    if (!document.senderNumber.isEmpty())
        arguments << "-S" << document.senderNumber;
    arguments << "-d" << plainName(document.recipient) + u'@' + document.number << document.file;

    static const QRegularExpression receipt{R"(request id is (\d+))"};
    const QString answer = TRY(runClient("sendfax", arguments));
    const QRegularExpressionMatch match = receipt.match(answer);
    if (!match.hasMatch())
        return fail("sendfax", {Error::Failed, answer});
    return match.captured(1).toInt();
}

} // namespace qn
