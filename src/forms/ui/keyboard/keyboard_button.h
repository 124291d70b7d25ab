#pragma once

#include "forms/ui/form/buttons.h"

#include <QPointer>

namespace qn {

class EntryBox;

/// The keyboard picture of a touch form: it opens the on-screen keyboard on the entry box that had the focus last.
/// It takes no focus itself, so that an entry which is refused can be put right with it.
class KeyboardButton : public PictureButton {
public:
    explicit KeyboardButton(StdForms& form);

    /// The focus on this control, or inside it, leaves the keyboard without a box until another gets the focus.
    void exclude(const QWidget* control) { excluded_ << control; }
    /// The focus on this control, or inside it, leaves the keyboard's box as it was.
    void passOver(const QWidget* control) { passedOver_ << control; }

private:
    void focusMoved(QWidget* focused);
    void edit();

    StdForms& form_;
    QList<const QWidget*> excluded_;
    QList<const QWidget*> passedOver_;
    QPointer<EntryBox> pobjname_;
};

} // namespace qn
