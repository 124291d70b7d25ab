#pragma once

#include "forms/ui/form/std_forms.h"

namespace qn {

class MaintenancePanel;

/// `autondx`: the maintenance panel over the three shared databases, with pictures for its three buttons.
class MaintenanceForm : public StdForms {
public:
    explicit MaintenanceForm(Runtime& runtime);

    MaintenancePanel& panel() const { return *panel_; }

protected:
    Result<> build() override;

private:
    MaintenancePanel* panel_ = nullptr;
};

} // namespace qn
