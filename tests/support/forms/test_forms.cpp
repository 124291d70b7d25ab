/*
 * Drives forms in tests, either directly through show() or by scripts that wait for a form to
 * open. Each script has a timer that looks at the active window every millisecond, so it also gets
 * its turn while a form holds its caller in an event loop. The property "attended" marks forms
 * that are already being played, so that no script takes them up again.
 */
#include "support/forms/test_forms.h"

#include "forms/ui/look/look.h"
#include "forms/ui/routines.h"
#include "schema/ui/routines.h"

#include <QApplication>

namespace qn {
namespace {

StartUp catalogueOnly() {
    StartUp startUp = startUpWithSchema();
    startUp.buildDatabases = {};
    return startUp;
}

} // namespace

FormTest::FormTest() : FormsOver{catalogueOnly()} {}

Result<> BlankForm::build() {
    if (onBuild)
        onBuild();
    return {};
}

FormDriver::FormDriver(Registry& registry) {
    applyLook();
    addFormRoutines(registry);
}

FormDriver::~FormDriver() {
    for (const Visit& visit : visits_)
        EXPECT_TRUE(visit.begun) << visit.name.toStdString() << " never opened";
}

void FormDriver::show(StdForms& form, const Arguments& arguments) {
    form.setProperty("attended", true);
    must(form.start(arguments));
    // A form that is released while it starts never becomes active, so that ends the wait too.
    if (!user::waitUntil([&] { return form.isReleased() || QApplication::activeWindow() == &form; }))
        throw std::runtime_error{"the form did not become active"};
}

void FormDriver::whenOpen(const QString& name, std::function<void(StdForms&)> script) {
    // The list keeps its elements in place, so the reference that the timer's lambda holds stays
    // good when more visits are added.
    Visit& visit = visits_.emplace_back();
    visit.name = name;
    visit.script = std::move(script);
    QObject::connect(&visit.watch, &QTimer::timeout, [this, &visit] { attend(visit); });
    visit.watch.start(1);
}

void FormDriver::attend(Visit& visit) {
    auto* form = qobject_cast<StdForms*>(QApplication::activeWindow());
    // The last condition lets just the oldest visit not yet begun go on: with scripts for A and
    // then B, an open B waits until A has had its turn.
    if (!form || !form->isVisible() || form->property("attended").toBool() ||
        form->objectName().compare(visit.name, Qt::CaseInsensitive) != 0 ||
        &*std::ranges::find(visits_, false, &Visit::begun) != &visit)
        return;
    // Set before the script runs, because the script runs the event loop and the next visit may
    // have to begin inside it.
    visit.begun = true;
    visit.watch.stop();
    form->setProperty("attended", true);
    try {
        visit.script(*form);
    } catch (const std::exception& failure) {
        // An exception must not leave a slot and pass through Qt's event loop, so it becomes a
        // test failure here.
        ADD_FAILURE() << failure.what();
    }
    EXPECT_TRUE(form->isReleased()) << visit.name.toStdString() << " was left open";
    form->release();
}

void FormDriver::screenshot(QWidget& window, const QString& name) {
    if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + '/' + name + ".png");
}

} // namespace qn
