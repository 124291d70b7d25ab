/*
 * Makes the callbacks that settings pages attach to their buttons and pictures. Each public
 * function returns a closure that copies its places, names and texts, because it runs after the
 * page was built; it is given the form at the press and reads the boxes then.
 */
#include "settings/ui/page_actions.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/pages/settings_form.h"
#include "output/programs/program_file.h"
#include "output/programs/ui/program_editor.h"
#include "output/reports/ui/designer.h"
#include "platform/base/text.h"
#include "settings/link_checks.h"

namespace qn::page {
namespace {

void focusOn(SettingsForm& form, const Place& place) {
    if (QWidget* control = form.controlAt(place))
        form.focus(control);
}

} // namespace

Action lookUpPurchase(const Place& serial) {
    return [=](SettingsForm& form) {
        const QString chosen = form.openForm("seekrecpseq", {QString(10, u' ')}).toString();
        // A blank answer keeps the number in the box; the focus goes there either way.
        if (!trim(chosen).isEmpty())
            form.put(serial, chosen);
        focusOn(form, serial);
    };
}

Action testLink(const Place& host, const Place& login, const Place& password, const Place& database,
                const QString& handleVariable) {
    return [=](SettingsForm& form) {
        if (!form.commitEntry())
            return;
        // Reads the boxes after the entry is committed, so the test covers what was just typed and
        // not what is stored.
        const ServerLogin typed{form.shown(host), form.shown(login), form.shown(password), form.shown(database)};
        const Result<int> handle = testConnection(form.runtime(), typed, handleVariable);
        if (handle)
            msgbox(form.runtime(), "S通道測試成功", "SConnection test is successful");
        else
            msgbox(form.runtime(), "W通道無法建立,測試失敗", "WConnection can not be established, test fails");
    };
}

Action choosePrinter(const Place& printer, const Place& port) {
    return [=](SettingsForm& form) {
        const QString chosen = form.runtime().desktop().askPrinterName();
        form.put(printer, chosen);
        // A port place of width 0 stands for a printer without a port box. Otherwise choosing a
        // printer by name sets the port to 0, padded to two characters.
        if (!trim(chosen).isEmpty() && port.field.width > 0)
            form.put(port, " 0");
    };
}

Action designReports(const Place& printer, QStringList forms, bool labels) {
    return [=](SettingsForm& form) {
        Runtime& runtime = form.runtime();
        // A printer that fails here does not keep the designer from opening, while the first form
        // that fails ends the round.
        succeeded(runtime, runtime.desktop().usePrinter(trim(form.shown(printer))));
        for (const QString& name : forms) {
            if (!succeeded(runtime,
                           designReport(runtime, name, labels ? report::FormKind::Label : report::FormKind::Report)))
                return;
        }
    };
}

Action editProgram(const std::function<QString(const SettingsForm&)>& name, QString missingText,
                   QString missingEnglish) {
    return [=](SettingsForm& form) {
        Runtime& runtime = form.runtime();
        const QString program = name(form);
        const Result<ProgramFile> file = ProgramFile::open(runtime.paths(), program);
        if (!file) {
            succeeded(runtime, fail(file.error()));
            return;
        }
        if (!file->exists()) {
            // The texts passed in must end with an opening bracket, which is closed here after the
            // path.
            msgbox(runtime, missingText + file->path() + "),不存在",
                   missingEnglish + file->path() + ") does not exist");
            return;
        }
        // Qualified, since the plain name would find the function around this line.
        if (!succeeded(runtime, qn::editProgram(runtime, program)))
            return;
        msgbox(runtime, "S請按確定鈕開始編譯程式!", "SPress OK to compile the program!");
        succeeded(runtime, compileProgram(runtime.paths(), program));
    };
}

Action openForm(QString name) {
    return [=](SettingsForm& form) { form.openForm(name); };
}

} // namespace qn::page
