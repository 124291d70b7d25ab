#pragma once

#include "platform/report/form_text.h"

#include <QTableWidget>

namespace qn {

/// A report form's rows, to be edited. Every change is signalled by `itemChanged` or the model's `rowsRemoved`.
class FormGrid : public QTableWidget {
public:
    enum Column { Kind, Left, Top, Width, Height, Options, Text, Count };

    FormGrid(const report::Form& form, QWidget* parent);

    /// The error names the row.
    Result<report::Form> form() const;

    // Each acts at the current row; the paper's row stays the only one of its kind.
    void insertElement();
    void copyRow();
    void removeCurrentRow();

private:
    report::FormLine lineAt(int row) const;
    void insertLine(int row, const report::FormLine& line);
    void insertBelow(const report::FormLine& line);
};

} // namespace qn
