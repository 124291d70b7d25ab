/*
 * Builds the bar of print buttons on a form and carries out what they ask. Printing, previewing,
 * converting and exporting go to the onRun callback as a PrintRun, while printer set-up,
 * adjustment and exit are dealt with here. A click first passes permits, which checks the user's
 * right and withdraws the button when it is lacking; an event filter makes the same check when a
 * button gets the focus. Leaving may write a log entry before the form is released.
 */
#include "output/ui/print_bar.h"

#include "core/change_log.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "output/choosers/page_scope.h"
#include "output/choosers/ui/page_choosers.h"
#include "output/printer_button.h"
#include "output/reports/ui/runners.h"
#include "output/ui/right_click.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QBoxLayout>
#include <QEvent>

namespace qn {

namespace {
struct PrintBarTexts {
    Q_DECLARE_TR_FUNCTIONS(PrintBarTexts)
};
} // namespace
namespace setting {
constexpr Switch hideExport{Mark::One, 108}; ///< on with '!'
}

namespace {

// The caption ends in \< and the key: in English, prvbtn gets "  Preview\<V".
SCmdBtn* barButton(StdForms& form, const char* name, const QString& chinese, const QString& english, char key,
                   const char* picture) {
    return form.button(name, form.runtime().text(chinese, english) + "\\<" + key)->setPicture(picture);
}

// Disabling does more than hiding here: adjust looks at the enabled state, so a withdrawn
// prgsetbtn also stops a direct call of that method.
void withdraw(QWidget& button) {
    button.setEnabled(false);
    button.hide();
}

Result<> openAdjustment(StdForms& form) {
    Runtime& runtime = form.runtime();
    const QString name = form.adjustmentName();
    if (!isIdentifier(name))
        return fail(Error::Invalid, PrintBarTexts::tr("\"%1\" is not the name of a form").arg(name));
    // A form routine registered under the adjustment name wins and is given this form's object
    // name; otherwise scr_stdadj runs and is given the adjustment name.
    const Routine* own = runtime.registry().find(name);
    TRY(own && own->kind == Routine::Form ? runtime.run(name, {trim(form.objectName())})
                                          : runtime.run("scr_stdadj", {name}));
    return {};
}

} // namespace

PrtSeter::PrtSeter(StdForms& form)
    : QWidget{&form}, prvbtn(barButton(form, "prvbtn", "螢幕預視", "  Preview", 'V', "qnprtview.bmp")),
      trsbtn(barButton(form, "trsbtn", "報表轉檔", "  Convert", 'T', "qnfile.bmp")),
      prtbtn(barButton(form, "prtbtn", "印表列印", "   Print", 'W', "qnprinter.bmp")),
      exitbtn(barButton(form, "exitbtn", " 結束離開", "   Exit", 'H', "qnexit.bmp")),
      runbtn(form.button("runbtn", "執行程序")),
      prtsetbtn(barButton(form, "prtsetbtn", "印表機設定", " Print Set", 'X', "qnsetprt.bmp")),
      prgsetbtn(barButton(form, "prgsetbtn", "程式調整", "  Modify", 'G', "qnsetprg.bmp")),
      exportbtn(barButton(form, "exportbtn", "資料匯出", "DataExprot", 'E', "qnexport.bmp")),
      runboy(form.label("runboy", "")), pmark(form.label("pmark", "   0%")), form_(form) {
    using namespace layout;
    const Runtime& runtime = form.runtime();
    setLayout(row({prtbtn, prvbtn, trsbtn, exportbtn, prtsetbtn, prgsetbtn, runbtn, runboy, pmark, stretch, exitbtn}));
    prtbtn->setToolTip(runtime.text("按左鍵列印至印表機,按右鍵可選擇列印頁數",
                                    "Press the left button to print to a printer, right-click to select print pages"));
    runboy->setPixmap(pictureIcon(runtime.paths(), "qnrun.gif").pixmap(32));
    pmark->setWordWrap(true);
    for (QWidget* hidden : QWidgetList{runbtn, runboy, pmark})
        hidden->hide();
    if (runtime.settings().isOn(setting::hideAdjustment))
        withdraw(*prgsetbtn);
    if (runtime.settings().is(setting::hideExport, '!'))
        exportbtn->hide();
    connectActions();
}

void PrtSeter::connectActions() {
    const auto guard = [this](SCmdBtn* button, const StdForms::Action& action) {
        // Button and action are captured by value, as the handler outlives this method. The right
        // is checked at each click, not once when the bar is built.
        return [this, button, action] {
            if (permits(button))
                action();
        };
    };
    const auto onClick = [&](SCmdBtn* button, const StdForms::Action& action) {
        button->installEventFilter(this);
        connect(button, &SCmdBtn::clicked, this, guard(button, action));
    };
    onClick(prtbtn, [this] { run({run_code::print}); });
    onClick(prvbtn, [this] { run({run_code::preview}); });
    onClick(trsbtn, [this] { run({run_code::toFile}); });
    // The export program is named after the form: a form called sales asks for ex_sales.
    onClick(exportbtn, [this] { run({run_code::exportData, 0, 0, "ex_" + trim(form_.objectName())}); });
    onClick(prtsetbtn, [this] { pressPrinterSetUp(form_.runtime()); });
    onClick(prgsetbtn, [this] { adjust(); });
    onClick(exitbtn, [this] { leave(); });
    onRightClick(*prtbtn, guard(prtbtn, [this] { printPages(); }));
    onRightClick(*prtsetbtn, guard(prtsetbtn, [this] { form_.runtime().desktop().choosePrinter(); }));
}

void PrtSeter::adjust() {
    // The state is asked relative to the bar, so a disabled button counts but a disabled bar or
    // form does not.
    if (permits(prgsetbtn) && prgsetbtn->isEnabledTo(this))
        succeeded(form_.runtime(), openAdjustment(form_));
}

bool PrtSeter::eventFilter(QObject* watched, QEvent* event) {
    // True keeps the event from the button, which permits has withdrawn by then. The cast holds
    // because connectActions installs this filter on buttons only.
    return event->type() == QEvent::FocusIn && !permits(static_cast<QWidget*>(watched));
}

bool PrtSeter::permits(QWidget* button) {
    constexpr int firstPosition = 2;
    // The place in this list gives the number of the right: prtbtn is 2, prvbtn 3, and so on to
    // prgsetbtn with 7. It is not the order on screen, and reordering it would tie buttons to
    // other rights. A button that is not listed, such as exitbtn, gives -1 and is allowed.
    const qsizetype index = QWidgetList{prtbtn, prvbtn, trsbtn, prtsetbtn, exportbtn, prgsetbtn}.indexOf(button);
    if (index < 0 || form_.hasRight(firstPosition + static_cast<int>(index)))
        return true;
    withdraw(*button);
    return false;
}

void PrtSeter::run(const PrintRun& request) {
    runboy->show();
    if (onRun)
        onRun(request);
    runboy->hide();
}

void PrtSeter::printPages() {
    if (!form_.commitEntry())
        return;
    auto pages = pagesOfScope(getppage(form_.runtime()));
    // The previewer reads "6-2" as pages 2 to 6, and so does the bar.
    if (pages && pages->last > 0 && pages->first > pages->last)
        std::swap(pages->first, pages->last);
    // Without a chosen range nothing is printed, but the form is refreshed all the same.
    if (pages && onRun)
        onRun({run_code::print, pages->first, pages->last});
    form_.refresh();
}

void PrtSeter::leave() {
    Runtime& runtime = form_.runtime();
    const bool toServer = trim(runtime.settings().variable("_xprgver").text()) == "SQL";
    // Comes before the release, as the entry takes its title from the form.
    if (toServer || hasLocalLog(runtime))
        insertlog(runtime, {.sysname = form_.windowTitle(),
                            .tradeno = runtime.text("離開列印", "Quit print"),
                            .cmdname = "exitbtn",
                            .target = toServer ? LogTarget::Server : LogTarget::Local});
    form_.release();
}

} // namespace qn
