/*
 * Composes a desktop entry from stored paths and writes it to the user's desktop as an executable
 * file. Values pass through the escaping of the entry format; the program is quoted for the Exec
 * key before that, so it carries two layers. A bad name or a blank target fails before anything is
 * shown or written.
 */
#include "output/reports/ui/desktop_shortcut.h"

#include "core/runtime.h"
#include "core/ui/main_window.h"
#include "platform/base/durable_file.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace qn {
namespace {

struct DesktopShortcutTexts {
    Q_DECLARE_TR_FUNCTIONS(DesktopShortcutTexts)
};

/// Desktops start only an entry that may be executed.
constexpr unsigned executable = 0755;

QString line(const char* key, QString value) {
    // Backslashes must go first, or the one in each escaped line break would be doubled too.
    return key + (u'=' + value.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r")) + u'\n';
}

/// So that the whole path is the program, whatever it holds.
QString quoted(QString program) {
    // The replacement is one plain backslash and the captured character: a$b becomes a\$b, which
    // line then writes as a\\$b. A percent sign is doubled because it begins a field code in Exec.
    static const QRegularExpression reserved{R"((["`$\\]))"};
    return u'"' + program.replace(reserved, R"(\\1)").replace("%", "%%") + u'"';
}

} // namespace

Result<> genlnk(Runtime& runtime, const QString& name, const QString& target, const QString& icon,
                const QString& workingFolder) {
    if (!isPlainName(trim(name)) || isBlank(target))
        return fail(Error::Invalid,
                    DesktopShortcutTexts::tr("\"%1\": a shortcut needs a plain name and a target").arg(name));
    if (QWidget* window = mainWindowOf(runtime))
        window->show();

    const auto real = [&](const QString& stored) { return runtime.paths().real(trim(stored)); };
    const QString product = trim(runtime.settings().variable("_xtitle").text());
    const QString entry = "[Desktop Entry]\nType=Application\n" + line("Name", trim(name)) +
                          line("Comment", product + runtime.text("執行捷徑 2005.05.10", " run path 2005.05.10")) +
                          line("Exec", quoted(real(target))) + line("Path", real(workingFolder)) +
                          (isBlank(icon) ? "" : line("Icon", real(icon))) + "X-KDE-Shortcuts=Ctrl+Shift+F\n";
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    TRY(makeFolder(desktop));
    return replaceFile(desktop + u'/' + trim(name) + ".desktop", entry.toStdString(), executable);
}

} // namespace qn
