#pragma once

#include "einvoice/platforms/waiting.h"
#include "einvoice/ranges/number_range.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

class Keypad;
class STextBox;

/// `recpadd`: a bought range is typed on the keypad or fetched from the platform.
class RangeEntryForm : public StdForms {
public:
    explicit RangeEntryForm(Runtime& runtime);

    /// As the boxes stood at "確定", unchecked; otherwise empty.
    const NumberRange& range() const { return range_; }

    std::chrono::milliseconds patience = platformPatience; ///< with the platform

private:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;

    STextBox* addBox(const QString& name, const QString& mask, int width, Keypad& keypad);
    void fetch();
    void finish(const QString& pressed, const QString& note, const NumberRange& range);

    STextBox* track_ = nullptr;
    STextBox* first_ = nullptr;
    STextBox* last_ = nullptr;
    QWidget* keys_ = nullptr;
    QWidget* lockNotice_ = nullptr;
    NumberRange range_;
};

} // namespace qn
