#pragma once

#include "forms/ui/form/std_forms.h"
#include "forms/ui/lookup/cursor_model.h"

namespace qn {

class ShowGrid;

/// All that makes one look-up differ from another.
struct LookUp {
    QString name;
    QString caption;
    std::vector<GridColumn> columns; ///< the first is the key

    /// A look-up view, which begins at the value that the form is given. Or else:
    QString view;
    /// the rows, standing on the one to begin with.
    std::function<Result<std::shared_ptr<Cursor>>(Runtime&, const Arguments&)> rows;

    int clickColumns = 0; ///< see `ShowGrid`
    Value onCancel = noChoice;
};

/// The look-up dialog. Its arguments are (value, row, column), and it answers the chosen key; without a row and
/// column it is centred.
class LookUpForm : public StdForms {
public:
    LookUpForm(Runtime& runtime, LookUp lookUp);

    /// From `build` on.
    ShowGrid& showGrid() const { return *grid_; }

protected:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;

private:
    LookUp lookUp_;
    ShowGrid* grid_ = nullptr;
};

/// Makes a look-up view begin at a key, and puts the form at a text row and column of the screen.
Result<> Showinit(StdForms& form, const Value& lfield, int ltop, int lleft, const QString& view = "ctm_sv");

/// For the registry. The look-up is described anew at each opening, so that its texts follow the language.
Routine lookUpRoutine(const QString& name, std::function<LookUp(const Runtime&)> describe);

} // namespace qn
