#pragma once

#include "forms/ui/form/std_forms.h"

class QPdfDocument;
class QPdfView;

namespace qn {

class EntryBox;

/// `ebook`: shows the manual of `DOC` that its argument names, without the extension. A form's help picture calls
/// `runtime.run("ebook", {windowTitle()})`.
class ManualViewer : public StdForms {
public:
    explicit ManualViewer(Runtime& runtime);

private:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;

    PictureButton* narrowButton();
    void browse(const QString& fileName);
    void chooseManual();
    // Widths are in characters.
    void setWidth(double width);
    void narrow(double least);
    void restore();

    EntryBox* path_ = nullptr;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    SLabel* notice_ = nullptr; ///< stands in for a manual that cannot be shown
    double width_ = 0;
};

} // namespace qn
