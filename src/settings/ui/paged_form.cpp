/*
 * Turns a list of page tables into a finished settings form. build stacks a title strip, the page
 * content and a bottom row of pictures; the content is a PageFrame only when there are several
 * pages. added notes the first control that holds a setting and tells the keyboard which boxes to
 * pass over, and init uses that control for the opening focus when there is no frame.
 */
#include "settings/ui/paged_form.h"

#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/keyboard/keyboard_button.h"
#include "forms/ui/look/layouts.h"
#include "settings/ui/page_frame.h"

#include <QBoxLayout>
#include <QEvent>

namespace qn {
namespace {

/// The highlighted picture while the pointer is over the button, the plain one otherwise.
class Highlight final : public QObject {
public:
    // The button is the parent, so the filter is deleted with it and its reference does not
    // outlive the button.
    Highlight(PictureButton& button, QIcon plain, QIcon lit)
        : QObject{&button}, button_(button), plain_(std::move(plain)), lit_(std::move(lit)) {
        button.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Enter && !lit_.isNull())
            button_.setIcon(lit_);
        else if (event->type() == QEvent::Leave && !plain_.isNull())
            button_.setIcon(plain_);
        // False lets the event go on to the button, which still does its own work on Enter and
        // Leave.
        return false;
    }

    PictureButton& button_;
    QIcon plain_, lit_;
};

} // namespace

// The base is initialised first and heading_ last. The caption is therefore passed on without a
// move: an empty heading falls back on it.
PagedForm::PagedForm(Runtime& runtime, Shape shape)
    : SettingsForm{runtime, shape.name, shape.caption, shape.savedMessage}, pages_(std::move(shape.pages)),
      tabsPerRow_(shape.tabsPerRow), arrows_(shape.arrows),
      heading_(shape.heading.isEmpty() ? shape.caption : std::move(shape.heading)) {}

Result<> PagedForm::build() {
    using namespace layout;
    // added uses keyboard_ without a null test, so the keyboard has to exist before any page is
    // added.
    keyboard_ = new KeyboardButton{*this};
    keyboard_->setObjectName("keyboardbtn");
    PictureButton* help = picture("helpbtn", "help.jpg", [this] { openForm("ebook", {windowTitle()}); });
    QWidget* title = panel("Container4", row({label("Slabel1", heading_)->asHeading(), stretch, help, keyboard_}));

    QLayout* content = nullptr;
    // With one page frame_ stays null, and init and turnBy test for that.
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
    cancels(*cancel);
    Items bottom;
    if (arrows_) {
        bottom.emplace_back(arrow("Image1", "left", runtime().text("上一頁", "Previous page"), -1));
        bottom.emplace_back(arrow("Image2", "right", runtime().text("下一頁", "Next page"), 1));
    }
    bottom.insert(bottom.end(), {stretch, saving, accept, cancel});
    setLayout(column({title, content, row(bottom)}));
    return {};
}

PictureButton* PagedForm::arrow(const QString& name, const QString& picture, const QString& caption, int pages) {
    PictureButton* button =
        this->picture(name, picture + ".png", [this, pages] { turnBy(pages); })->setCaption(caption);
    // The lit picture is the plain name with a 2, so left.png goes with left2.png. Nothing keeps
    // the pointer, because the button owns the Highlight.
    new Highlight{*button, pictureIcon(runtime().paths(), picture + ".png"),
                  pictureIcon(runtime().paths(), picture + "2.png")};
    return button;
}

Result<> PagedForm::init(const Arguments& arguments) {
    TRY(SettingsForm::init(arguments));
    // A form of one page opens in its first setting, not wherever the window's focus chain happens to begin.
    if (!frame_ && firstSetting_)
        focus(firstSetting_);
    return {};
}

void PagedForm::added(const page::Entry& entry, QWidget& control) {
    if (!firstSetting_ && entry.holdsSetting())
        firstSetting_ = &control;
    // A box that is no target leaves the keyboard on the last one that was.
    if (!entry.takesKeyboard)
        keyboard_->passOver(&control);
}

void PagedForm::turnBy(int pages) {
    if (!frame_)
        return;
    const int count = frame_->count();
    // Wraps round at both ends. Adding count keeps the left side of % from going negative: of 6
    // pages, a step of -1 from page 1 gives (0 - 1 + 6) % 6 + 1 = 6, and a step of 1 from page 6
    // gives (5 + 1 + 6) % 6 + 1 = 1.
    frame_->turnTo((frame_->current() - 1 + pages + count) % count + 1);
}

} // namespace qn
