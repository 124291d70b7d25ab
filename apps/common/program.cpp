/*
 * Sets up the Qt application and the runtime that a `main` works with, and ends them again. The
 * constructor settles the platform and the prompts, `start` initialises the runtime, `run` carries
 * out a command, and `exitStatus` turns the outcome into a number. Where only texts are to be
 * printed, `readLanguage` can take the place of `start`. The destructor shuts the runtime down in
 * either case.
 */
#include "common/program.h"

#include "core/messages.h"
#include "core/sealing_key.h"
#include "core/settings_file.h"
#include "core/terminal_prompts.h"
#include "core/ui/window_prompts.h"
#include "einvoice/scheduler.h"
#include "einvoice/ui/routines.h"
#include "forms/ui/look/look.h"
#include "platform/base/file.h"
#include "platform/base/tr.h"
#include "schema/ui/routines.h"

#include <QDir>

#include <sys/prctl.h>
#include <unistd.h>

#include <iostream>

namespace qn {
namespace {

struct ProgramTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramTexts)
};

bool isOnScreen() {
    // Qt knows the platform name only once the application exists. `Program` declares
    // `application_` before `prompts_`, so `promptsFor` asks in time.
    return !QStringList{"offscreen", "minimal"}.contains(QGuiApplication::platformName());
}

std::unique_ptr<Prompts> promptsFor(Program::Kind kind) {
    if (isOnScreen())
        return std::make_unique<WindowPrompts>();
    return std::make_unique<TerminalPrompts>(kind == Program::Kind::Terminal ? &std::cin : nullptr, std::cerr,
                                             ::isatty(STDERR_FILENO) == 1);
}

/// Standard error is for our own messages: not for what the offscreen platform cannot do, nor for the ODBC driver's
/// warnings, whose reasons our failures carry in the user's words.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isPlatformNotice(message) && !message.startsWith("QODBC"))
        std::cerr << qFormatLogMessage(type, context, message).toStdString() + '\n';
}

} // namespace

void keepMemoryPrivate() {
    ::prctl(PR_SET_DUMPABLE, 0);
}

bool isPlatformNotice(const QString& message) {
    return message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths:");
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Program::QtArguments::QtArguments(const char* name, Kind kind) : texts{name} {
    keepMemoryPrivate();
    // `arguments_` is built before `application_`, so the filter is already in place for what Qt
    // says while it starts.
    qInstallMessageHandler(dropOffscreenNotices);
    if (kind == Kind::Terminal || !hasDisplay())
        texts.insert(texts.end(), {"-platform", "offscreen"});
    // The pointers are taken only now that `texts` has its final size: a vector that grows moves
    // its strings and would leave them dangling.
    for (std::string& text : texts)
        pointers.push_back(text.data());
    // `argv` ends in a null pointer that `argc` does not count: with the platform option there are
    // 3 texts, 4 pointers and a count of 3.
    pointers.push_back(nullptr);
    count = static_cast<int>(texts.size());
}

Program::Program(const char* name, Kind kind, Registry registry)
    : kind_(kind), arguments_(name, kind), registry_(std::move(registry)), prompts_(promptsFor(kind)),
      runtime_(QDir::currentPath(), {clock_, *prompts_, desktop_, registry_, usualKeyFile()}) {
    applyLook();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::installTranslator(&translations_);
}

Program::~Program() {
    // This also runs when `start` failed or was not called. The members are destroyed after this
    // body, so the runtime still has its services here.
    Init(runtime_, LoadType::ShutDown);
}

Result<AfterStart> Program::start() {
    StartUp startUp = startUpWithSchema();
    if (kind_ == Kind::Terminal)
        startUp.console = {};
    else if (!isOnScreen())
        startUp.console = [](Runtime& /*runtime*/) -> Result<> {
            return fail(
                Error::Failed,
                ProgramTexts::tr("sysinit.exe asks for the maintenance console, which needs a display; start the "
                                 "program on a screen"));
        };
    const AfterStart next = TRY(Init(runtime_, startUp));
    applyProgramValues(runtime_);
    translations_.readSwitch();
    return next;
}

void Program::readLanguage() {
    if (!runtime_.settingsFile().exists())
        return;
    // A file that cannot be read is passed over without a word, and the language then comes from
    // the settings the runtime already has.
    if (Result<SettingsFile::Restored> restored = runtime_.settingsFile().load())
        runtime_.settings() = std::move(restored->settings);
    translations_.readSwitch();
}

Result<CommandOutput> Program::run(const Command& command) {
    CommandOutput output = TRY(runCommand(runtime_, command));
    // Reached only after a success: when the command fails, `TRY` has already returned and a stop
    // file stays where it is.
    if (command.verb == Command::Verb::Do && command.words.front().toLower() == schedulerName)
        if (const std::optional<QString> stopFile = runtime_.paths().find(stopFileName))
            TRY(removeFile(*stopFile));
    return output;
}

int Program::exitStatus(const Result<>& result) {
    if (result)
        return 0;
    prompts_->clearWait();
    // A failure the user has already seen is not reported twice, but it still gives status 1.
    if (result.error().shown)
        return 1;
    reportQuietly(result.error());
    if (isOnScreen())
        msgbox(runtime_, u'W' + result.error().message, Answer::Ok);
    return 1;
}

} // namespace qn
