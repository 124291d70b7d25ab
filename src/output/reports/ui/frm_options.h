#pragma once

#include "output/reports/conversion.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qn {

/// Confirms an export. Only its two buttons end it, and its answer is in the options.
class FrmOptions : public QDialog {
public:
    FrmOptions(Runtime& runtime, CusOptions& options, const QString& hint);

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename Control, typename... Given>
    Control* add(const char* name, Given&&... given);
    QComboBox* makeFormatList();
    QLayout* makePageChoice();
    QLayout* makeButtons(const Runtime& runtime);

    CusOptions& oOptions_;
    QLineEdit* file_ = nullptr;
    QRadioButton* allPages_ = nullptr;
    QLineEdit* range_ = nullptr;
};

} // namespace qn
