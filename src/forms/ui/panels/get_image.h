#pragma once

#include "forms/ui/form/refreshable.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

class GetKey;
class PictureView;

/// A box for the path of a picture, the picture, and a button that picks one.
class GetImage : public QWidget, public Refreshable {
public:
    explicit GetImage(StdForms& form);

    void refresh() override;

    PictureView* const Image1;
    GetKey* const Getkey1;

private:
    void pick();
    void showPicture();

    StdForms& form_;
};

/// The photo picker, `showphoto`. It is given a path and answers the one chosen, or "NOSHOW".
class ShowPhoto : public StdForms {
public:
    explicit ShowPhoto(Runtime& runtime);

private:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;

    GetImage* image_ = nullptr;
};

} // namespace qn
