#pragma once

#include "forms/ui/form/std_forms.h"
#include "support/checks.h"
#include "support/forms/input.h"
#include "support/runtime/test_runtime.h"

#include <QTimer>

#include <list>

namespace qn {

/// A form that a test puts together from outside.
class BlankForm : public StdForms {
public:
    using StdForms::StdForms;

    std::function<void()> onBuild;

private:
    Result<> build() override;
};

/// The base of tests that drive forms: a started runtime with the application's look, which knows the catalogue
/// and the forms of src/forms, and has no table until `makeTable`. Message boxes are recorded in `prompts`.
class FormTest : public testing::Test, public TestRuntime {
public:
    FormTest();
    ~FormTest() override;

    /// A table of the catalogue in `data`, with these rows.
    void makeTable(const QString& name, const std::vector<Changes>& rows = {});

    /// Opens a form without waiting for it to close, and returns once it is the active window.
    static void show(StdForms& form, const Arguments& arguments = {});
    /// For a form that will hold its caller: when one of this name has opened, the script plays its user and must
    /// close it. Scripts are used in the order given, and one that is left over fails the test.
    void whenOpen(const QString& name, std::function<void(StdForms&)> script);

    /// With QN_SCREENSHOTS set to a folder, saves the window there as NAME.png.
    static void screenshot(QWidget& window, const QString& name);

private:
    struct Visit {
        QString name;
        std::function<void(StdForms&)> script;
        bool begun = false;
        QTimer watch;
    };
    void attend(Visit& visit);

    std::list<Visit> visits_;
};

} // namespace qn
