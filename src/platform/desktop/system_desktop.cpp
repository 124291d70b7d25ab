/*
 * Hands each desktop job to whichever helper program is installed. The launching methods build an
 * ordered list of candidates, a program with its arguments, and pass it to startFirstInstalled,
 * which starts the first one found on the search path and turns a failure into a message. Methods
 * that take a file send it through existingFile first, so a missing file is reported before a
 * program is looked up. Programs run detached: success means that one was started, not that it did
 * its job.
 */
#include "platform/desktop/system_desktop.h"

#include "platform/base/tr.h"
#include "platform/desktop/own_processes.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qn {
namespace {

struct SystemDesktopTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemDesktopTexts)
};

// In order of preference for starting. Closing goes by the same list, so a name added here is
// covered by both.
const QStringList touchKeyboards{"onboard", "florence", "matchbox-keyboard", "xvkbd", "wvkbd-mobintl"};

/// The Debian package that gives a program that we may start.
QString packageOf(const QString& program) {
    static const QHash<QString, QString> packages{
        {"xdg-open", "xdg-utils"},
        {"gio", "libglib2.0-bin"},
        {"paplay", "pulseaudio-utils"},
        {"pw-play", "pipewire-bin"},
        {"aplay", "alsa-utils"},
        {"gnome-calculator", "gnome-calculator"},
        {"kcalc", "kcalc"},
        {"mate-calc", "mate-calc"},
        {"galculator", "galculator"},
        {"xcalc", "x11-apps"},
        {"onboard", "onboard"},
        {"florence", "florence"},
        {"matchbox-keyboard", "matchbox-keyboard"},
        {"xvkbd", "xvkbd"},
        {"wvkbd-mobintl", "wvkbd"},
        {"fcitx5-remote", "fcitx5"},
        {"fcitx-remote", "fcitx"},
        {"ibus", "ibus"},
    };
    // A program outside the table gives an empty string, which leads startFirstInstalled to its
    // message without a package.
    return packages.value(program);
}

/// Each candidate is a program and its arguments; `purpose` says what they were to open or start, for the message.
Result<> startFirstInstalled(const std::vector<QStringList>& candidates, const QString& purpose = {}) {
    // There must be at least one candidate, and each must begin with its program's name: front()
    // and missing[0] rely on it.
    QStringList missing;
    for (const QStringList& candidate : candidates) {
        const QString& name = candidate.front();
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty()) {
            missing << name;
            continue;
        }
        // The first program found decides the result; if it fails to start, later candidates are
        // not tried. mid(1) leaves the arguments alone: {"aplay", "-q", sound} runs aplay with
        // "-q" and the sound.
        if (!QProcess::startDetached(program, candidate.mid(1)))
            return fail(Error::Failed, SystemDesktopTexts::tr("%1: the program cannot be started").arg(program));
        return {};
    }
    // The message lists all the missing names but suggests the first one's package: "xdg-open or
    // gio" comes with xdg-utils.
    if (const QString package = packageOf(missing[0]); !purpose.isEmpty() && !package.isEmpty())
        return fail(
            Error::Missing,
            SystemDesktopTexts::tr("%1: cannot be opened, since %2 is not installed; install the Debian package %3")
                .arg(purpose, missing.join(SystemDesktopTexts::tr(" or ")), package));
    return fail(Error::Missing,
                missing.size() == 1
                    ? SystemDesktopTexts::tr("%1: the program is not installed").arg(missing[0])
                    : SystemDesktopTexts::tr("%1: none of these programs is installed").arg(missing.join(", ")));
}

/// Absolute, so that no program takes it for an option.
Result<QString> existingFile(const QString& path) {
    // A directory passes too, since exists() does not ask for a plain file.
    const QFileInfo file{path};
    if (!file.exists())
        return fail(Error::Missing, SystemDesktopTexts::tr("%1: there is no such file").arg(path));
    return file.absoluteFilePath();
}

} // namespace

Result<> SystemDesktop::open(const QString& document) {
    // Anything with a scheme, "mailto:" for instance, is passed on unchanged and unchecked;
    // "notes.txt" has none and must exist as a file.
    const bool isAddress = !QUrl{document}.scheme().isEmpty();
    const QString target = isAddress ? document : TRY(existingFile(document));
    return startFirstInstalled({{"xdg-open", target}, {"gio", "open", target}}, document);
}

Result<> SystemDesktop::start(const QString& program, const QStringList& arguments) {
    // Without a purpose, a missing program is reported by its name alone, even if its package is
    // known.
    return startFirstInstalled({QStringList{program} + arguments});
}

Result<> SystemDesktop::playSound(const QString& file) {
    const QString sound = TRY(existingFile(file));
    return startFirstInstalled({{"paplay", sound}, {"pw-play", sound}, {"aplay", "-q", sound}}, file);
}

Result<> SystemDesktop::startCalculator() {
    return startFirstInstalled({{"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"}, {"xcalc"}},
                               SystemDesktopTexts::tr("the calculator"));
}

Result<> SystemDesktop::startTouchKeyboard() {
    std::vector<QStringList> candidates;
    for (const QString& name : touchKeyboards)
        candidates.push_back({name});
    return startFirstInstalled(candidates, SystemDesktopTexts::tr("the on-screen keyboard"));
}

void SystemDesktop::closeTouchKeyboards() {
    endOwnProcesses(touchKeyboards);
}

Result<> SystemDesktop::activateKeyboardLayout(KeyboardLayout layout) {
    const bool chinese = layout == KeyboardLayout::Chinese;
    // The fcitx tools switch the input method on with -o and off with -c; ibus is given an engine
    // to change to instead. The choice goes by which tool is installed, not by which input method
    // is running.
    return startFirstInstalled({{"fcitx5-remote", chinese ? "-o" : "-c"},
                                {"fcitx-remote", chinese ? "-o" : "-c"},
                                {"ibus", "engine", chinese ? "chewing" : "xkb:us::eng"}},
                               SystemDesktopTexts::tr("the input method"));
}

} // namespace qn
