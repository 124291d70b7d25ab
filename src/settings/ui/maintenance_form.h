#pragma once

#include "forms/ui/form/std_forms.h"

class QLabel;

namespace qn {

class MaintenancePanel;

/// `autondx`: the maintenance panel over the three shared databases, with pictures for its three buttons.
class MaintenanceForm : public StdForms {
public:
    explicit MaintenanceForm(Runtime& runtime);

    MaintenancePanel& panel() const { return *panel_; }

protected:
    Result<> build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MaintenancePanel* panel_ = nullptr;
    QLabel* background_ = nullptr; ///< the installation's picture, when it has one
};

} // namespace qn
