/*
 * Builds a framed row of picture buttons from a table of declarations, and reads, sets and guards
 * their enabled states. The constructor pairs each button with its declaration, and the name
 * lookup, the states and the rights check all work from those pairs. Declarations are kept by
 * pointer, so the table must outlive the row. Rights are checked only after guardRights has been
 * called.
 */
#include "cmdbar/ui/bar_buttons.h"

#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"

#include <QEvent>
#include <QHBoxLayout>

namespace qn {

ButtonRow::ButtonRow(StdForms& form, std::span<const BarButton> buttons) : QFrame{&form}, form_(form) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* row = new QHBoxLayout{this};
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const Runtime& runtime = form.runtime();
    for (const BarButton& declared : buttons) {
        auto* button = new PictureButton{form, declared.picture};
        // The button was constructed with the form; as a child of the row it is now deleted along
        // with it.
        button->setParent(this);
        button->setObjectName(declared.name);
        // The literal is the two characters `\<`, so the caption New with the hot key N becomes
        // `New\<N`.
        button->setCaption(runtime.text(declared.caption, declared.englishCaption) + "\\<" + declared.hotKey);
        button->setToolTip(runtime.text(declared.tip, declared.englishTip));
        button->setEnabled(declared.enabledAtStart);
        row->addWidget(button);
        buttons_.emplace_back(&declared, button);
    }
}

PictureButton* ButtonRow::button(const QString& name) const {
    for (const auto& [declared, button] : buttons_)
        if (name.compare(declared->name, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

ButtonStates ButtonRow::states() const {
    ButtonStates states;
    for (const auto& [declared, button] : buttons_)
        states[declared->name] = button->isEnabled();
    return states;
}

// Names without a button are skipped, and buttons that `states` does not name keep their state.
void ButtonRow::apply(const ButtonStates& states) {
    for (const auto& [name, enabled] : states)
        if (PictureButton* found = button(name))
            found->setEnabled(enabled);
}

void ButtonRow::guardRights() {
    for (const auto& [declared, button] : buttons_)
        if (declared->right > 0)
            button->installEventFilter(this);
}

bool ButtonRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [declared, button] : buttons_) {
            // The right is asked for at the moment of focus, not when the row is built. The event
            // itself still goes on to the base class.
            if (button == watched && !form_.hasRight(declared->right)) {
                button->setEnabled(false);
                button->hide();
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qn
