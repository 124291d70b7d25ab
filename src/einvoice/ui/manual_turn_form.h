#pragma once

#include "einvoice/failure_log.h"
#include "einvoice/manual/turn_list.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

class OpKey;
class PChoiceX;
class PrtSeter;
class XBrowse;
struct PrintRun;

/// `erecpup1`: the records of one kind and a date range are listed, ticked and turned into messages by hand. Unlike
/// the scheduler it lists turned records too, and turns them again when they are ticked.
class ManualTurnForm : public StdForms {
public:
    explicit ManualTurnForm(Runtime& runtime);

    /// `pgridtfile` and `pgridalias`.
    QString pgridtfile() const { return list_ ? list_->path() : QString{}; }
    QString pgridalias() const { return list_ ? list_->alias() : QString{}; }

private:
    Result<> load() override;
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;
    void unload() override;

    const RecordKind& kind() const;
    QLayout* tools();
    QLayout* buttons();
    /// Binds the grid to the list again, with column 3 only for allowances, or when it is to be `widest`.
    Result<> bindList(bool widest = false);
    Result<> loadList();
    Result<> clearList();
    Result<> tickAll(bool ticked);
    Result<> turnTicked();
    Result<> openManual();
    Result<> print(const PrintRun& request);
    void page(const std::function<void()>& move);

    std::optional<TurnList> list_;
    FailureLog log_;
    OpKey* kinds_ = nullptr;
    PChoiceX* dates_ = nullptr;
    XBrowse* browse_ = nullptr;
    PrtSeter* printBar_ = nullptr;
};

} // namespace qn
