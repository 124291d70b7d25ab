#pragma once

#include "cmdbar/edit_only.h"
#include "cmdbar/ui/bar_buttons.h"

namespace qn {

/// The edit-only command bar `cmdmenu2`, for a form that edits the rows of one cursor in place.
class CmdMenu2 : public ButtonRow, public EditOnlyHost {
    Q_OBJECT

public:
    explicit CmdMenu2(StdForms& form);

    EditOnlySetup setup;
    EditOnlyCycle& cycle() { return cycle_; }

private:
    FormProperties& properties() override;
    void setMode(Mode mode) override;
    QString caption() const override;
    void showEntry(bool entry) override;
    Result<bool> meets(const QString& condition, const Row& row) override;
    void refresh() override;
    void adjust() override;
    void release() override;

    EditOnlyCycle cycle_;
};

} // namespace qn
