#pragma once

#include "einvoice/scheduler.h"
#include "forms/ui/form/std_forms.h"

#include <QTimer>

namespace qn {

class ChkBox;

/// The form set `auturnrecp`: the small window that stays open and ticks once a second.
class SchedulerForm final : public StdForms {
public:
    explicit SchedulerForm(Runtime& runtime);

private:
    Result<> load() override;
    Result<> build() override;
    Result<> initForm1() override { return {}; }
    Result<> init(const Arguments& arguments) override;
    void unload() override;

    void tick();

    Scheduler scheduler_;
    QTimer timer_{this};
    ChkBox* pause_ = nullptr;
    bool ticking_ = false;
};

} // namespace qn
