#pragma once

#include "core/commands.h"
#include "core/init.h"
#include "core/runtime.h"
#include "core/ui/translations.h"
#include "platform/desktop/ui/windowed_desktop.h"

#include <QApplication>

namespace qn {

/// The passwords lie unsealed in memory, and standard input may bring more: no core dump may hold them, and no other
/// process of the user may read them through the debugging interface. Each program's `main` calls this first, before
/// it reads anything; a `Program` calls it again.
void keepMemoryPrivate();

/// Whether the environment names a display, or a Qt platform that is to stand in for one.
bool hasDisplay();
/// What Qt says of what the offscreen platform, or a machine without a runtime folder, cannot do: not for the user.
bool isPlatformNotice(const QString& message);

/// What both programs stand on: the application, and a runtime in the current folder with the real services.
class Program {
public:
    enum class Kind {
        Windows,  ///< offscreen when there is no display; its messages then go to standard error, unanswered
        Terminal, ///< needs no display, reads answers from standard input, and never runs the console
    };

    Program(const char* name, Kind kind, Registry registry);
    ~Program();

    Runtime& runtime() { return runtime_; }

    Result<AfterStart> start();
    /// Takes only the language from the settings file, when it can be read; it changes nothing on disk.
    void readLanguage();
    /// `runCommand`, and when the scheduler has closed, erases the stop file so that it does not stop the next one.
    Result<CommandOutput> run(const Command& command);
    /// Reports a failure on standard error and on the screen, and gives the exit status.
    int exitStatus(const Result<>& result);

private:
    /// Qt's own, so that it takes none of the user's arguments for its options.
    struct QtArguments {
        QtArguments(const char* name, Kind kind);

        std::vector<std::string> texts;
        std::vector<char*> pointers;
        int count = 0;
    };

    Kind kind_;
    QtArguments arguments_;
    QApplication application_{arguments_.count, arguments_.pointers.data()};
    Registry registry_;
    Clock clock_;
    std::unique_ptr<Prompts> prompts_;
    WindowedDesktop desktop_;
    Runtime runtime_;
    Translations translations_{runtime_};
};

} // namespace qn
