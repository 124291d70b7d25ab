#pragma once

#include "settings/maintenance.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace qn {

class GetKey;
class SCmdBtn;
class SLabel;
class StdForms;
class STextBox;

/// A picture that only adorns: the installation's file of that name in a folder `jpg`, at its own size; hidden when
/// there is none.
QLabel* decoration(StdForms& form, const QString& name, const QString& file);

/// `gendbc`: keeps the tables of its host's plan in order, by the code typed into its box. Its buttons maintain,
/// update the structure and leave; the run's progress shows as a bar and a percentage.
class MaintenancePanel : public QWidget {
public:
    MaintenancePanel(StdForms& form, MaintenancePlan plan);

    /// The code, blanks trimmed.
    QString code() const;
    void setCode(const QString& code);
    void maintain();
    void updateStructure();

    GetKey* Getkey1;
    STextBox* Stextbox1;
    QProgressBar* Shape2;
    SCmdBtn *Scmdbtn1, *Scmdbtn2, *Scmdbtn3, *Scmdbtn4;
    /// Those that a host may hide.
    std::vector<QWidget*> notes;
    /// A finished run also ends the program, as the maintenance form's does.
    bool endsProgram = false;

private:
    void run(Result<MaintenanceEnd> (Maintenance::*work)(const QString&));
    void showProgress(int done, int total);

    StdForms& form_;
    MaintenancePlan plan_;
};

} // namespace qn
