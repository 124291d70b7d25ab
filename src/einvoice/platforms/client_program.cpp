/*
 * Runs a program from the prg folder for one question: it gets a line of JSON on its input, and
 * its whole output, once it has ended well, is the answer. A separate function gathers the four
 * texts that make up the seller's identity.
 */
#include "einvoice/platforms/client_program.h"

#include "core/runtime.h"
#include "einvoice/positions.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace qn {

namespace {
struct ClientProgramTexts {
    Q_DECLARE_TR_FUNCTIONS(ClientProgramTexts)
};
} // namespace

Result<QString> callClient(Runtime& runtime, const QString& client, const QString& method, const QJsonArray& arguments,
                           std::chrono::milliseconds patience) {
    const QString path = runtime.paths().real("prg\\" + client);
    if (const QFileInfo file{path}; !file.isFile() || !file.isExecutable())
        return fail(Error::Missing, ClientProgramTexts::tr("%1: there is no such program").arg(path));

    // Declared before the process and so destroyed after it, as the process's signals are tied to
    // the loop.
    QEventLoop loop;
    QProcess program;
    program.setWorkingDirectory(runtime.paths().workingFolder());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&program, &QProcess::readyRead, &loop, [&] {
        if (program.bytesAvailable() > largestReply)
            program.kill();
    });
    program.start(path, {});
    if (!program.waitForStarted())
        return fail(Error::Failed, path + ": " + program.errorString());
    const QJsonObject request{{"method", method}, {"arguments", arguments}};
    program.write(QJsonDocument{request}.toJson(QJsonDocument::Compact) + '\n');
    // The end of its input tells the program that no further request follows.
    program.closeWriteChannel();

    if (!awaitPlatform(runtime, loop, patience)) {
        program.kill();
        // Waits for the killed program to be gone before the QProcess is destroyed.
        program.waitForFinished();
        return fail(Error::Failed, ClientProgramTexts::tr("%1: no reply in time; try again later").arg(path));
    }
    // Comes before the look at the exit status, as a program killed for its long reply would
    // otherwise be reported as one that ended badly.
    if (program.bytesAvailable() > largestReply)
        return fail(Error::Failed, ClientProgramTexts::tr("%1: the reply is too long").arg(path));
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return fail(Error::Failed,
                    ClientProgramTexts::tr("%1: ended with status %2").arg(path).arg(program.exitCode()));
    return QString::fromUtf8(program.readAll()).trimmed();
}

// The texts are told apart by their place in the list, so their order must stay.
Result<QStringList> erecpIdentity(Runtime& runtime) {
    const Settings& settings = runtime.settings();
    const Cursor seller = TRY(runtime.tables().cursor("company"));
    return QStringList{trim(seller["idno"].text()), settings.raw(setting::posNumber),
                       settings.variable("_xposid").toString(), settings.text(setting::erecpMode)};
}

} // namespace qn
