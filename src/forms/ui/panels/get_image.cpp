/*
 * Keeps a picture in step with the path in a text box, and wraps that pair in a form that answers
 * with a path. The box holds the only copy of the path: typing, picking a file and refreshing all
 * end in its value, and showPicture loads the image from there. ShowPhoto fills the box from its
 * first argument, then releases either the box's value or noChoice.
 */
#include "forms/ui/panels/get_image.h"

#include "core/runtime.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/panels/picture_view.h"
#include "platform/base/text.h"

#include <QBoxLayout>

namespace qn {

GetImage::GetImage(StdForms& form)
    : QWidget{&form}, Image1(new PictureView),
      Getkey1(form.add<GetKey>("Getkey1", form.runtime().text("照片檔名", "ImagePath"), QString(40, ' '))),
      form_(form) {
    Image1->setObjectName("Image1");
    Getkey1->Text1->setColumns(40);
    Getkey1->Text1->onAccept = [this] { showPicture(); };
    PictureButton* seek = form.picture("Scmdbtn1", "qnseek.bmp", [this] { pick(); })->compact();
    new EntryBehaviour{form, *seek, EntryBehaviour::Gate};
    using namespace layout;
    setLayout(column({Image1, row({Getkey1, seek})}));
}

void GetImage::refresh() {
    // The box comes first, since showPicture reads the value that this refresh may have changed.
    Getkey1->Text1->refresh();
    showPicture();
}

void GetImage::pick() {
    // An empty path means that the user cancelled, and the box then keeps what it had.
    if (const QString path = choosePicture(form_.runtime(), "JPG"); !path.isEmpty())
        Getkey1->Text1->setValue(path);
    form_.refresh();
}

void GetImage::showPicture() {
    const QString named = trim(Getkey1->Text1->value().text());
    const std::optional<QString> path = named.isEmpty() ? std::nullopt : form_.runtime().paths().find(named);
    // A blank name, or one that is not found, gives a null image, which clears the picture shown
    // before.
    Image1->setPicture(path ? QImage{*path} : QImage{});
}

ShowPhoto::ShowPhoto(Runtime& runtime) : StdForms{runtime, "showphoto", runtime.text("照片", "Photo")} {
    setCondflag(Mode::Edit);
}

Result<> ShowPhoto::build() {
    image_ = add<GetImage>("getimage1");
    image_->Image1->setMinimumHeight(380);
    SCmdBtn* choose = button("Command1", "", [this] { releaseWith(image_->Getkey1->Text1->value()); });
    SCmdBtn* cancel = button("Command2", "", [this] { releaseWith(noChoice); });
    enterButton = choose->setPicture("qnsure.bmp");
    escapeButton = cancel->setPicture("qnquit.bmp");
    cancels(*cancel);
    using namespace layout;
    setLayout(column({image_, row({stretch, choose, cancel})}));
    return {};
}

Result<> ShowPhoto::init(const Arguments& arguments) {
    image_->Getkey1->Text1->setValue(textArgument(arguments, 0));
    // Must follow setValue, as the picture is loaded from the box.
    refresh();
    centre();
    return {};
}

} // namespace qn
