#pragma once

#include "forms/ui/form/buttons.h"
#include "forms/ui/lookup/cursor_grid.h"

class QBoxLayout;

namespace qn {

/// The heart of a look-up form: a grid whose first column is the key, a choose button and a cancel button.
class ShowGrid : public QWidget {
public:
    explicit ShowGrid(StdForms& form);

    CursorGrid* const Grid1;
    SCmdBtn* const Command1; ///< chooses
    SCmdBtn* const Command2; ///< cancels

    /// A single click in so many leading columns chooses; a double click in any always does.
    int clickColumns = 0;
    bool enterChooses = true; ///< in the first column
    /// These release the form with the key or "NOSHOW", unless they are replaced.
    std::function<void(const Value& key)> onChoose;
    std::function<void()> onCancel;

    /// With no row, the key is its field's blank.
    void choose();
    /// Puts a control in front of the two buttons.
    void addTool(QWidget* tool);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QBoxLayout* tools_;
};

} // namespace qn
