#pragma once

#include "cmdbar/edit_cycle.h"
#include "cmdbar/ui/bar_buttons.h"

namespace qn {

class FPointer;

/// The command bar `cmdmenu`: new, search, edit, delete, close, save, undo, print and adjust over the form's master
/// and item cursors. A form places it as `cmdmenu1`, beside the navigator, and sets `setup`.
class CmdMenu : public ButtonRow, public EntryHost {
    Q_OBJECT

public:
    explicit CmdMenu(StdForms& form);

    BarSetup setup;
    /// The host's search and print.
    std::function<void()> seekprg, printprg;
    /// What the host does to its cursors before each save.
    std::function<Result<>()> beforeSave;

    void onoffcmd(std::span<const QString> codes);
    EditCycle& cycle() { return cycle_; }

private:
    FormProperties& properties() override;
    Mode mode() const override;
    void setMode(Mode mode) override;
    QString caption() const override;
    QString document() const override;
    void switchBar(std::span<const char* const> codes) override;
    void switchNavigator(std::span<const QString> codes) override;
    void enableNavigator(bool enabled) override;
    void focusKey() override;
    void refresh() override;
    void runSearch() override;
    void runPrint() override;
    void adjust() override;
    Result<> prepareSave() override;
    void release() override;

    FPointer* navigator() const;

    EditCycle cycle_;
};

/// Opens the form's adjustment form, or else the standard one, and waits until it closes.
void openAdjustment(StdForms& form);

} // namespace qn
