#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace qn {

class SCmdBtn;
class SLabel;
class StdForms;

/// What the user has asked a print bar for, in the terms of `xReport2`.
struct PrintRun {
    int lnPrint = 0;   ///< a `run_code`
    int lnBpageno = 0; ///< 0 and 0 for the whole report
    int lnEpageno = 0;
    QString lcXr2exp_prg; ///< only for an export

    friend bool operator==(const PrintRun&, const PrintRun&) = default;
};

/// The buttons with which a form runs its report. The bar knows no report: that is its host's, in `onRun`. Name it
/// "prtseter1" or "prtseter2", and the form hides the buttons that the user has no right to as it opens.
class PrtSeter : public QWidget {
public:
    explicit PrtSeter(StdForms& form);

    /// The click of `runbtn`. It tells the user of its own failures.
    std::function<void(const PrintRun&)> onRun;

    /// What the adjust button does, also while the bar is hidden: opens the form's adjustment form, or else
    /// `scr_stdadj`. Does nothing when the rights or the settings withhold it.
    void adjust();

    SCmdBtn* const prvbtn;
    SCmdBtn* const trsbtn;
    SCmdBtn* const prtbtn;
    SCmdBtn* const exitbtn;
    SCmdBtn* const runbtn; ///< never shown
    SCmdBtn* const prtsetbtn;
    SCmdBtn* const prgsetbtn;
    SCmdBtn* const exportbtn;
    QLabel* const runboy; ///< shown while a run is under way
    SLabel* const pmark;  ///< hidden, for the host to show its progress in

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void connectActions();
    /// Withdraws a button whose right is withheld.
    bool permits(QWidget* button);
    void run(const PrintRun& request);
    void printPages();
    void leave();

    StdForms& form_;
};

} // namespace qn
