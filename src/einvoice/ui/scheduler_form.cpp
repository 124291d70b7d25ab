/*
 * Keeps a small window open whose timer drives the Scheduler once a second, and acts on the
 * outcome of each tick. The pause box does not stop the timer: its state is handed to the
 * scheduler with every tick. The timer starts at the end of init and stops on unload or when no
 * schedule is set.
 */
#include "einvoice/ui/scheduler_form.h"

#include "core/decimals.h"
#include "core/init.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/ui/main_window.h"
#include "einvoice/ui/routines.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QScreen>

namespace qn {
namespace {

constexpr QSize windowSize{405, 140};
constexpr std::chrono::milliseconds tickInterval{1000};

// The window leaves a maximised or minimised state first, so that the geometry set afterwards
// takes effect.
void shrinkAndCentre(QWidget& window) {
    QRect place{{}, windowSize};
    place.moveCenter(window.screen()->availableGeometry().center());
    window.showNormal();
    window.setGeometry(place);
}

} // namespace

SchedulerForm::SchedulerForm(Runtime& runtime) : StdForms{runtime, schedulerName, "自動列印處理"}, scheduler_(runtime) {
    tables = {
        {"outp", "outpn"}, {"obrecp", "obrecpn"}, {"recpseq", "recpseqn"}, {"goods", "goodn"}, {"company", "titlen"}};
    setCondflag(Mode::Edit);
    hideTitleBar();
    mayMinimise = true;
    timer_.setObjectName("Timer1");
    timer_.callOnTimeout(this, &SchedulerForm::tick);
}

Result<> SchedulerForm::load() {
    Init(runtime(), LoadType::Refresh);
    loadDecimals(runtime().settings());
    return {};
}

Result<> SchedulerForm::build() {
    using namespace layout;
    pause_ = add<ChkBox>("Chkbox3", "暫停轉檔");
    pause_->setValue(0);
    // It does nothing but take the focus, so that a stray key neither pauses nor ends the work.
    SCmdBtn* rest = button("Scmdbtn1", "FOCUS");
    PictureButton* close = picture("Image3", "closebtn.jpg", [this] { release(); });
    SLabel* title = label("Slabel5", "自動轉檔處理")->asHeading();
    // The wait text of a pass comes up in the lower part of the main window, which the form covers: that stays free.
    setLayout(column({row({column({title, row({pause_, rest, stretch})}), stretch, close}), stretch}));
    rest->setFocus();
    return {};
}

// The main window and the form get the same size and are both centred. There may be no main
// window, so both uses of it are guarded. The timer starts last, when the windows are in place.
Result<> SchedulerForm::init(const Arguments& /*arguments*/) {
    QWidget* mainWindow = mainWindowOf(runtime());
    if (mainWindow)
        shrinkAndCentre(*mainWindow);
    resize(windowSize);
    centre();
    if (runtime().settings().isOn(setting::startMinimised)) {
        setWindowState(Qt::WindowMinimized);
        if (mainWindow)
            mainWindow->showMinimized();
    }
    timer_.start(tickInterval);
    return {};
}

void SchedulerForm::unload() {
    timer_.stop();
}

void SchedulerForm::tick() {
    // Showing a wait text lets timers fire.
    if (ticking_)
        return;
    // The guard resets the flag on every way out; a flag left set would turn all later ticks away.
    const QScopedValueRollback guard{ticking_, true};
    switch (scheduler_.tick(pause_->isChecked())) {
    case Scheduler::Outcome::GoOn:
        break;
    case Scheduler::Outcome::Stop:
        // The pause box is ticked before the release, so a tick that still came in before unload
        // would find the scheduler paused.
        pause_->setValue(1);
        release();
        break;
    case Scheduler::Outcome::NoSchedule:
        // The timer stops before the message, which waits for the user. The form stays open, but
        // nothing ticks until init runs again.
        timer_.stop();
        msgbox(runtime(), "S排程參數未設定，請確認!", "SThe schedule is not set; please check it!");
        break;
    }
}

} // namespace qn
