/*
 * Drives a print bar on a blank form with simulated clicks and keys, and compares the print runs
 * it hands out with the expected ones. A test first makes the settings and registers the routines
 * it needs, then calls open, which builds and shows the form; until then bar is null. Runs collect
 * in runs and the adjustment forms that were started collect in opened, so an empty list shows
 * that an action was stopped.
 */
#include "core/change_log.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/ui/print_bar.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>
#include <QLabel>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrintBar : public FormTest {
protected:
    void open(const QString& name = "prtseter1") {
        // The builder holds name by reference, so it is good only for as long as open is running.
        form.onBuild = [&] {
            bar = form.add<PrtSeter>(name);
            bar->onRun = [this](const PrintRun& run) {
                runs.push_back(run);
                // Counts the runs that arrive while runboy is visible; the count equals the number
                // of runs if it was showing each time.
                shownRunning += bar->runboy->isVisible() ? 1 : 0;
            };
            form.setLayout(layout::column({bar}));
        };
        show(form);
    }

    // Stands in for a real adjustment form: it notes its own name and its first argument, as in
    // "scr_stdadj Scr_erecpup1".
    void addAdjustmentForm(const QString& name) {
        registry.add({name, Routine::Form, [this, name](Runtime&, const Arguments& given) {
                          opened << name + ' ' + textArgument(given, 0);
                          return Value{};
                      }});
    }

    // This name comes back in the expected values, as "ex_erecpup1" and "Scr_erecpup1".
    BlankForm form{runtime, "erecpup1", "發票上傳作業"};
    PrtSeter* bar = nullptr;
    std::vector<PrintRun> runs;
    int shownRunning = 0;
    QStringList opened;
};

TEST_F(PrintBar, EachButtonDoesItsJob) {
    settings.set(setting::changeLog, '1');
    must(Crtqnlog(runtime));
    open();
    screenshot(form, "print_bar");
    for (QWidget* button : {bar->prtbtn, bar->prvbtn, bar->trsbtn, bar->prtsetbtn})
        user::click(button);
    user::press(Qt::Key_E, Qt::AltModifier);
    user::rightClick(bar->prtsetbtn);
    // Six actions give four runs and two desktop calls. The key Alt+E gives the run that carries a
    // name, made of "ex_" and the form's name.
    EXPECT_THAT(runs, ElementsAre(PrintRun{1}, PrintRun{2}, PrintRun{3}, PrintRun{6, 0, 0, "ex_erecpup1"}));
    EXPECT_EQ(shownRunning, 4);
    EXPECT_FALSE(bar->runboy->isVisible());
    EXPECT_THAT(desktop.calls, ElementsAre("set up page", "choose printer"));

    user::click(bar->exitbtn);
    EXPECT_TRUE(form.isReleased());
    // Leaving is logged as exactly one row, which relies on the changeLog setting and the Crtqnlog
    // call made before open.
    EXPECT_EQ(must(must(runtime.sql().query("select * from sysqnlog where tradeno = '離開列印'")).count()), 1);
}

TEST_F(PrintBar, ARightClickAsksForThePages) {
    const auto pages = [](const QString& typed) {
        // The text is captured by value because the answer runs after pages has returned.
        return [typed](StdForms& chooser) {
            user::click(chooser.control("Option2"));
            screenshot(chooser, "getppage");
            user::type(typed);
            user::press(Qt::Key_Return);
        };
    };
    // Going back to Option1 must disable the page box again and yield a run without a page range.
    const auto allAfterAll = [](StdForms& chooser) {
        user::click(chooser.control("Option2"));
        user::click(chooser.control("Option1"));
        EXPECT_FALSE(chooser.control("Text1")->isEnabled());
        user::click(chooser.control("Command1"));
    };
    // A missing end stays 0, a reversed range is put in order (00006-00002 becomes 2 to 6), and an
    // empty text becomes 1 to 100. Closing the chooser still prints everything, whereas Escape
    // gives no run at all.
    const std::pair<std::function<void(StdForms&)>, std::vector<PrintRun>> cases[] = {
        {pages("3-10"), {{1, 3, 10}}},
        {pages("5-"), {{1, 5, 0}}},
        {pages("00006-00002"), {{1, 2, 6}}},
        {pages(""), {{1, 1, 100}}},
        {allAfterAll, {{1}}},
        {[](StdForms& chooser) { chooser.close(); }, {{1}}},
        {[](StdForms&) { user::press(Qt::Key_Escape); }, {}},
    };
    open();
    for (const auto& [answer, expected] : cases) {
        runs.clear();
        // The answer has to be in place before the right click, which is what opens the chooser.
        whenOpen("getppage", answer);
        user::rightClick(bar->prtbtn);
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(PrintBar, AWithheldRightStopsTheActionThoughTheFocusNeverCame) {
    addAdjustmentForm("scr_stdadj");
    open("unknown_to_the_form");
    bar->exitbtn->setFocus();
    form.pUserright = "1001100111";
    bar->prvbtn->click();
    EXPECT_EQ(runs.size(), 1) << "rights are not checked";

    // From here the check is on. Of the later actions only trsbtn gets through, so the final list
    // is run 2 from before the check and run 3 from after it.
    settings.set(setting::rightsCheck, '1');
    bar->prvbtn->click();
    user::rightClick(bar->prtbtn);
    bar->adjust();
    bar->exportbtn->setFocus();
    user::click(bar->trsbtn);
    EXPECT_THAT(runs, ElementsAre(PrintRun{2}, PrintRun{3}));
    EXPECT_THAT(opened, IsEmpty());
    for (const QWidget* button : {bar->prtbtn, bar->prvbtn, bar->exportbtn, bar->prgsetbtn})
        EXPECT_FALSE(button->isVisible() || button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(PrintBar, TheSettingsWithdrawButtons) {
    addAdjustmentForm("scr_stdadj");
    settings.set(setting::hideAdjustment, '1');
    settings.set(Switch{Mark::One, 108}, '!');
    settings.set(setting::english, '!');
    open();
    screenshot(form, "print_bar_english");
    // Called directly because the button is hidden; scr_stdadj is registered, so it is the setting
    // that keeps it from opening.
    bar->adjust();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(bar->prgsetbtn->isVisible() || bar->exportbtn->isVisible());
}

TEST_F(PrintBar, AHiddenBarOpensTheFormsOwnAdjustmentOrTheStandardOne) {
    addAdjustmentForm("scr_stdadj");
    open();
    bar->hide();
    bar->adjust();
    // Until this form exists, adjust falls back on scr_stdadj and passes it the wanted name. Once
    // it exists, it is opened itself and given the name of the form.
    addAdjustmentForm("Scr_erecpup1");
    bar->adjust();
    form.pscrprg = "../other";
    bar->adjust();
    // Two entries for three calls: the name with a path in it ends in a message instead of an
    // opened form.
    EXPECT_THAT(opened, ElementsAre("scr_stdadj Scr_erecpup1", "Scr_erecpup1 erecpup1"));
    EXPECT_THAT(prompts.messages(), ElementsAre("\"../other\" is not the name of a form"));
}

} // namespace
} // namespace qn
