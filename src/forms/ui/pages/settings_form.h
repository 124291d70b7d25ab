#pragma once

#include "forms/pages/page.h"
#include "forms/ui/form/std_forms.h"

#include <deque>

namespace qn {

class Settings;
class ValueControl;

/// The base of the forms that edit settings. `build` makes its controls with `addPage`, and gives `save` to its OK
/// picture; nothing but the bound boxes is written before that. It is in edit mode, and has no title bar. Esc cancels
/// only until something is changed.
class SettingsForm : public StdForms {
public:
    /// What the control of that place would store now.
    QString shown(const page::Place& place) const;
    /// Gives the controls of that place a text as it would be stored. It counts as a change, but runs no action.
    void put(const page::Place& place, const QString& stored);
    /// Null when no page has that place.
    QWidget* controlAt(const page::Place& place) const;

    /// Opens another form over this one and gives its answer; null after telling the user that it failed.
    Value openForm(const QString& name, const Arguments& arguments = {});

    /// Patches the form's own places into the settings as they are now, writes the file, says so and closes.
    /// After a failure the form stays open, and the settings and the file are as they were.
    void save();

protected:
    /// `savedMessage` is a text for `msgbox`.
    SettingsForm(Runtime& runtime, const QString& name, const QString& caption, QString savedMessage);

    /// The page's controls, loaded and laid out.
    Result<QLayout*> addPage(const page::Page& page);
    /// The step of `save` that writes; a form may add its own rules around it.
    virtual Result<> write(Settings edited);
    /// For each control that `addPage` has made.
    virtual void added(const page::Entry& /*entry*/, QWidget& /*control*/) {}

private:
    struct Held {
        page::Entry entry;
        ValueControl* control;
        bool leftAlone; ///< the control could not show what was stored, and has not been changed since
    };

    Result<QWidget*> addControl(const page::Entry& entry);
    void hold(const page::Entry& entry, ValueControl& control);
    void changed(Held& source);
    void keepOnEscape();
    const Held* find(const page::Place& place) const;

    QString savedMessage_;
    std::deque<Held> held_;
};

} // namespace qn
