#include "settings/ui/paged_form.h"

#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/keyboard/keyboard_button.h"
#include "forms/ui/look/layouts.h"
#include "settings/ui/page_frame.h"

#include <QBoxLayout>

namespace qn {

PagedForm::PagedForm(Runtime& runtime, Shape shape)
    : SettingsForm{runtime, shape.name, shape.caption, shape.savedMessage}, pages_(std::move(shape.pages)),
      tabsPerRow_(shape.tabsPerRow), arrows_(shape.arrows) {}

Result<> PagedForm::build() {
    using namespace layout;
    keyboard_ = new KeyboardButton{*this};
    keyboard_->setObjectName("keyboardbtn");
    PictureButton* help = picture("helpbtn", "help.jpg", [this] { openForm("ebook", {windowTitle()}); });
    QWidget* title = panel("Container4", row({label("Slabel1", windowTitle())->asHeading(), stretch, help, keyboard_}));

    QLayout* content = nullptr;
    if (pages_.size() == 1) {
        content = TRY(addPage(pages_.front()));
    } else {
        frame_ = new PageFrame{*this, tabsPerRow_};
        for (const page::Page& page : pages_)
            frame_->addPage(page.caption, TRY(addPage(page)));
        content = column({frame_});
    }

    SCmdBtn* saving = button("Scmdbtn1", {}, [this] { save(); })->setPicture("qnsure.bmp");
    saving->hide();
    PictureButton* accept = picture("Image4", "ok.png", [this] { save(); });
    PictureButton* cancel = picture("Image3", "del.png", [this] { release(); });
    escapeButton = cancel;
    Items bottom;
    if (arrows_) {
        bottom.emplace_back(picture("Image1", "left.png", [this] { turnBy(-1); })->setCaption("上一頁"));
        bottom.emplace_back(picture("Image2", "right.png", [this] { turnBy(1); })->setCaption("下一頁"));
    }
    bottom.insert(bottom.end(), {stretch, saving, accept, cancel});
    setLayout(column({title, content, row(bottom)}));
    return {};
}

void PagedForm::added(const page::Entry& entry, QWidget& control) {
    if (!entry.takesKeyboard)
        keyboard_->exclude(&control);
}

void PagedForm::turnBy(int pages) {
    if (!frame_)
        return;
    const int count = frame_->count();
    frame_->turnTo((frame_->current() - 1 + pages + count) % count + 1);
}

} // namespace qn
