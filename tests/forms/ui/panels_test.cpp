/*
 * Puts the entry panels on one blank form and works them by clicks, wheel and typing. Faked
 * prompts and a faked desktop supply the files and record what was asked for or opened. The panels
 * take input only after a test has put the form into an editing mode, so several tests act once
 * before and once after that switch. Pictures are plain one-coloured files, and a single pixel
 * tells which one a view shows.
 */
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/panels/entry_panels.h"
#include "forms/ui/panels/fhelp.h"
#include "forms/ui/panels/get_image.h"
#include "forms/ui/panels/get_photo.h"
#include "forms/ui/panels/picture_view.h"
#include "support/forms/test_forms.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QPlainTextEdit>
#include <QSlider>

namespace qn {
namespace {

class Panels : public FormTest {
protected:
    Panels() {
        using namespace layout;
        form.setLayout(column({help, form.add<DbGetKey>("db"), form.add<Db3GetKey>("db3"), form.add<DbfGetKey>("dbf"),
                               form.add<DbwGetKey>("dbw"), slider, row({photo, image, form.add<LBox>("lbox")})}));
        show(form);
    }

    // The content is BMP whatever the name says, so the colour survives exactly, also in a file
    // called red.jpg.
    QString paint(const QString& path, QColor color) const {
        QImage picture{4, 3, QImage::Format_RGB32};
        picture.fill(color);
        picture.save(path, "BMP");
        return path;
    }

    // An invalid colour stands for an empty view and equals none of the painted ones.
    static QColor colorOf(const PictureView* view) {
        return view->picture().isNull() ? QColor{} : view->picture().pixelColor(0, 0);
    }

    void click(const QString& path) const { user::click(form.control(path)); }

    /// The caption and the text of the window that the click opens.
    QString lookAt(const QString& path) {
        QString seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The form itself can be the active modal window and must not be closed. A window
            // without a text box gives its caption alone, and if none opens the answer is empty.
            if (QWidget* window = QApplication::activeModalWidget(); window && window != &form) {
                const auto* text = window->findChild<QPlainTextEdit*>();
                seen = window->windowTitle() + (text ? ':' + text->toPlainText() : "");
                screenshot(*window, path);
                window->close();
            }
        });
        // The timer has to run before the click, because the click returns only when the modal
        // window is closed, and the timer is what closes it.
        watch.start(1);
        click(path);
        return seen;
    }

    // Stands before the panels, since their initialisers add them to it and members are built in
    // the order of declaration.
    BlankForm form{runtime};
    FHelp* help = form.add<FHelp>("help");
    GetSlider* slider = form.add<GetSlider>("slider");
    GetPhoto* photo = form.add<GetPhoto>("photo");
    GetImage* image = form.add<GetImage>("image");
};

TEST_F(Panels, HelpPanel) {
    click("help.image1");
    // No topic is set yet, so this click must stay silent: the list of messages below holds only
    // the one for Sales.
    click("help.qnhelp");
    EXPECT_EQ(desktop.calls, QStringList{"start calculator"});
    EXPECT_EQ(lookAt("help.cale"), "萬年曆");
    help->ptopic = "Sales";
    click("help.qnhelp");
    EXPECT_EQ(prompts.messages(), QStringList{"There is no help topic Sales"});

    const TableDefinition topics{.name = "helpqn", .structure = must(Structure::parse({"topic C(30)", "details M"}))};
    must(must(runtime.tables().create("helpqn", topics))->append({{"topic", "SALES"}, {"details", "按F3存檔"}}));
    Init(runtime, LoadType::Refresh);
    // The row says SALES and the panel asks for Sales, so the search ignores case, while the
    // caption keeps the panel's spelling.
    EXPECT_EQ(lookAt("help.image3"), "Sales:按F3存檔");
}

TEST_F(Panels, TheBoxesOfTheDatePanelTakeOnlyDates) {
    form.setCondflag(Mode::Edit);
    const QWidget& panel = *form.findChild<QWidget*>("dbw");
    // The boxes are still empty here, and even so their values have to be of type Date.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(panel.findChild<STextBox*>("Stextbox" + QString::number(n))->value().type(), Value::Type::Date) << n;
    auto* box = panel.findChild<STextBox*>("Stextbox1");
    user::click(box);
    // The click leaves the cursor where the mouse hit, and typing has to begin at the first digit.
    // The letters are dropped, so x2024y0315 fills in 2024, 03 and 15.
    box->home(false);
    user::type("x2024y0315");
    user::press(Qt::Key_Tab);
    EXPECT_EQ(box->value(), Value{QDate(2024, 3, 15)});
    screenshot(form, "date_panel");
}

TEST_F(Panels, SliderAndImageChangeOnlyWhileTheFormTakesInput) {
    prompts.files = {paint(folder.path("red.jpg"), Qt::red)};
    user::roll(slider->Olecontrol1, 1);
    click("image.scmdbtn1");
    EXPECT_EQ(slider->Getkey1->Text1->value(), 0);
    EXPECT_TRUE(prompts.fileRequests.empty());

    form.setCondflag(Mode::Edit);
    user::roll(slider->Olecontrol1, 1);
    EXPECT_EQ(slider->Getkey1->Text1->value(), slider->Olecontrol1->value());
    click("image.scmdbtn1");
    // One file was queued and the first click used it, so this request brings none and the red
    // picture has to stay.
    click("image.scmdbtn1");
    EXPECT_EQ(colorOf(image->Image1), QColor{Qt::red});
    screenshot(form, "panels");
    image->Getkey1->Text1->setValue("");
    form.refresh();
    EXPECT_EQ(colorOf(image->Image1), QColor{});
}

TEST_F(Panels, APhotoIsStoredAndOpenedOnlyAsAPicture) {
    const auto record = form.keep("goods", Cursor::inMemory(must(Structure::parse({"gphoto G"}))));
    must(photo->bind("goods"));
    form.setCondflag(Mode::New);
    // The cursor has no row yet, so there is nowhere to store a photo and no file may be asked
    // for.
    click("photo.scmdbtn1");
    // These bytes are no picture, so the next click must not hand them to the desktop.
    must(record->append({{"gphoto", QByteArray{"#!/bin/sh"}}}));
    click("photo.scmdbtn2");
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_TRUE(desktop.calls.isEmpty());

    folder.write("text.bmp", "no picture");
    // The second file holds text and the third does not exist. Both are asked for, but neither may
    // replace the red photo.
    prompts.files = {paint(folder.path("red.bmp"), Qt::red), folder.path("text.bmp"), folder.path("gone.bmp")};
    for (int i = 0; i < 3; ++i)
        click("photo.scmdbtn1");
    EXPECT_EQ(colorOf(photo->photokey), QColor{Qt::red});
    // Nothing clears the messages in this test, so the count covers the clicks further up as well.
    EXPECT_EQ(prompts.messages().size(), 3);

    click("photo.scmdbtn2");
    // Plays the outside program that changes the opened file. The path is everything behind the
    // first blank of the recorded call, so blanks within it do no harm.
    paint(desktop.calls.value(0).section(' ', 1), Qt::blue);
    EXPECT_EQ(lookAt("photo.scmdbtn3"), "照片處理");
    form.activateWindow();
    // The panel takes the changed file back once the form is active again, which may need a few
    // rounds of events.
    EXPECT_TRUE(user::waitUntil([&] { return colorOf(photo->photokey) == QColor{Qt::blue}; }));

    form.setCondflag(Mode::Browse);
    click("photo.scmdbtn1");
    EXPECT_EQ(prompts.fileRequests.size(), 3);
}

TEST_F(Panels, ShowPhotoAnswersThePath) {
    paint(folder.path("jpg/tea.jpg"), Qt::darkGreen);
    // The file lies in jpg and is asked for as JPG with a backslash. It has to be found all the
    // same, and the answer repeats the path as it was given.
    for (const auto& row : {std::pair{"Command1", "JPG\\tea.jpg"}, {"Command2", "NOSHOW"}}) {
        whenOpen("showphoto", [&](StdForms& opened) {
            EXPECT_EQ(colorOf(opened.control<PictureView>("image1")), QColor{Qt::darkGreen});
            screenshot(opened, "showphoto");
            user::click(opened.control(row.first));
        });
        EXPECT_EQ(must(runtime.run("showphoto", {"JPG\\tea.jpg", 5, 20, 1})), row.second);
    }
}

} // namespace
} // namespace qn
