#include "platform/desktop/system_desktop.h"

#include "platform/base/tr.h"
#include "platform/desktop/own_processes.h"
#include "platform/desktop/print_server.h"

#include <QFileInfo>
#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qn {
namespace {

struct SystemDesktopTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemDesktopTexts)
};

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
    return packages.value(program);
}

/// Each candidate is a program and its arguments; `purpose` says what they were to open or start, for the message.
Result<> startFirstInstalled(const std::vector<QStringList>& candidates, const QString& purpose = {}) {
    QStringList missing;
    for (const QStringList& candidate : candidates) {
        const QString& name = candidate.front();
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty()) {
            missing << name;
            continue;
        }
        if (!QProcess::startDetached(program, candidate.mid(1)))
            return fail(Error::Failed, SystemDesktopTexts::tr("%1: the program cannot be started").arg(program));
        return {};
    }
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
    const QFileInfo file{path};
    if (!file.exists())
        return fail(Error::Missing, SystemDesktopTexts::tr("%1: there is no such file").arg(path));
    return file.absoluteFilePath();
}

} // namespace

SystemDesktop::SystemDesktop() = default;
SystemDesktop::~SystemDesktop() = default;

Result<> SystemDesktop::open(const QString& document) {
    const bool isAddress = !QUrl{document}.scheme().isEmpty();
    const QString target = isAddress ? document : TRY(existingFile(document));
    return startFirstInstalled({{"xdg-open", target}, {"gio", "open", target}}, document);
}

Result<> SystemDesktop::start(const QString& program, const QStringList& arguments) {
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
    return startFirstInstalled({{"fcitx5-remote", chinese ? "-o" : "-c"},
                                {"fcitx-remote", chinese ? "-o" : "-c"},
                                {"ibus", "engine", chinese ? "chewing" : "xkb:us::eng"}},
                               SystemDesktopTexts::tr("the input method"));
}

// Without windows there is no dialog to ask in: the printer stays as it is.
void SystemDesktop::setUpPage() {}

void SystemDesktop::choosePrinter() {}

QString SystemDesktop::askPrinterName() {
    return {};
}

Result<> SystemDesktop::usePrinter(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        printer_.reset();
        return {};
    }
    const QPrinterInfo found = QPrinterInfo::printerInfo(wanted);
    if (found.isNull())
        return fail(Error::Missing,
                    SystemDesktopTexts::tr("%1: there is no such printer on this computer").arg(wanted));
    printer_ = std::make_unique<QPrinter>(found, QPrinter::HighResolution);
    return {};
}

QPrinter& SystemDesktop::printer() {
    // A printer installed after the first use would otherwise not be seen until the program starts again; without a
    // default the server's first printer serves.
    const bool none = printer_ && printer_->printerName().isEmpty() && printer_->outputFileName().isEmpty();
    if (!printer_ || none) {
        if (!print_server::defaultPrinter().isEmpty()) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        } else if (const QStringList found = print_server::printers(); !found.isEmpty()) {
            if (const QPrinterInfo first = QPrinterInfo::printerInfo(found.front()); !first.isNull())
                printer_ = std::make_unique<QPrinter>(first, QPrinter::HighResolution);
        }
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

// The system's printing hands the pages to the print server and says nothing of what became of them: the server is
// asked before whether the printer is there, and after whether it took the job.
Result<> SystemDesktop::print(const std::function<Result<>(QPrinter&)>& paint) {
    QPrinter& current = printer();
    const QString name = current.printerName();
    if (current.outputFileName().isEmpty() && name.isEmpty() && !print_server::answers())
        return print_server::unreachable();
    if (!current.outputFileName().isEmpty() || name.isEmpty())
        return paint(current);
    TRY(print_server::checkPrinter(name));
    const int before = TRY(print_server::latestJob(name));
    TRY(paint(current));
    if (TRY(print_server::latestJob(name)) <= before)
        return fail(Error::Failed,
                    SystemDesktopTexts::tr("The printer %1 did not take the job; nothing was printed.").arg(name));
    return {};
}

} // namespace qn
