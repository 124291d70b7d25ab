#pragma once

#include "forms/ui/form/std_forms.h"
#include "support/checks.h"
#include "support/forms/input.h"
#include "support/tables/catalogue_test.h"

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

/// What a test needs to drive forms beside its runtime: the application's look, the forms of src/forms in the
/// registry, and forms opened and played by a script.
class FormDriver {
public:
    explicit FormDriver(Registry& registry);
    FormDriver(const FormDriver&) = delete;
    FormDriver& operator=(const FormDriver&) = delete;
    ~FormDriver();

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

/// The fixture of a test of rules, such as `CatalogueTest` or one derived from it, with forms to drive over it.
template <class Rules>
class FormsOver : public Rules, public FormDriver {
public:
    template <typename... Given>
    explicit FormsOver(Given&&... given) : Rules(std::forward<Given>(given)...), FormDriver{this->registry} {}
};

/// The base of tests that drive forms: a started runtime with the application's look, which knows the catalogue
/// and the forms of src/forms, and has no table until `makeTable`. Message boxes are recorded in `prompts`.
class FormTest : public FormsOver<CatalogueTest> {
public:
    FormTest();
};

} // namespace qn
