#pragma once

#include "forms/ui/form/std_forms.h"

namespace qn {

class FGetKey;
class STextBox;

/// `recpseqset`: with the argument "1" it switches to another purchase, with any other it adjusts the last number
/// used of the current one.
class CurrentPurchaseForm : public StdForms {
public:
    explicit CurrentPurchaseForm(Runtime& runtime);

private:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    FGetKey* addSerialBox(const QString& name);
    void acceptSerialsWithBlanks();
    Result<> pick();
    Result<> save();

    FGetKey* wanted_ = nullptr;
    FGetKey* current_ = nullptr;
    FGetKey* lastUsed_ = nullptr;
    STextBox* newLastUsed_ = nullptr;
};

} // namespace qn
