#pragma once

#include "cmdbar/buttons.h"

#include <QFrame>

class QAbstractButton;

namespace qn {

class PictureButton;
class StdForms;

/// A row of picture buttons declared by a table, in the texts of the language in force. The bars and the
/// navigator are each one.
class ButtonRow : public QFrame {
    Q_OBJECT

public:
    ButtonRow(StdForms& form, std::span<const BarButton> buttons);

    /// Null when the row has none of that name.
    PictureButton* button(const QString& name) const;
    ButtonStates states() const;
    /// Enables and disables; a button that the rights hid stays hidden.
    void apply(const ButtonStates& states);
    /// Hides, and disables, the buttons whose rights the form withholds, once each is about to take the focus.
    void guardRights();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    StdForms& form_;

private:
    std::vector<std::pair<const BarButton*, PictureButton*>> buttons_;
};

} // namespace qn
