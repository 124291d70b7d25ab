/*
 * Checks the manual viewer against PDF files written into the folder DOC. show() is given a
 * manual's name, and the list opened from the viewer picks another one. The outcome is read as the
 * page count of a visible PDF view or the text of a visible notice. Missing and unreadable manuals
 * raise no message box.
 */
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/lookup/cursor_grid.h"
#include "output/manuals/ui/manual_viewer.h"
#include "support/forms/test_forms.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QTableView>
#include <QTest>

namespace qn {
namespace {

class Manuals : public FormTest {
protected:
    void writeManual(const QString& file, int pages) {
        folder.write("DOC/" + file, {});
        // QPdfWriter creates no folders, so the empty file has to be written first. The writer
        // starts with one page, so 3 takes two newPage() calls. The painter is declared later and
        // so destroyed first, which finishes the document.
        QPdfWriter writer{folder.path("DOC/" + file)};
        QPainter painter{&writer};
        painter.drawText(1000, 1000, file);
        while (--pages > 0)
            writer.newPage();
    }

    int pagesShown() const {
        const auto* view = viewer.control<QPdfView>("Browser");
        return view->isVisible() ? view->document()->pageCount() : 0;
    }
    QString notice() const {
        const auto* label = viewer.control<SLabel>("Notice");
        return label->isVisible() ? label->text() : "";
    }
    // The handler refers to pick, so the list has to open and be answered within the click, before
    // this method returns.
    void choose(const std::function<void(QTableView&)>& pick) {
        whenOpen("lookpdf", [&](StdForms& list) {
            screenshot(list, "lookpdf");
            pick(list.control<CursorGrid>("Grid1")->table());
        });
        user::click(viewer.control("ebook5"));
    }

    ManualViewer viewer{runtime};
};

TEST_F(Manuals, TheViewerShowsTheNamedManualAndThenTheChosenOne) {
    writeManual("發票上傳作業.pdf", 3);
    writeManual("B.PDF", 2);
    folder.write("DOC/a.pdf", "no PDF");
    folder.write("DOC/a.txt", {});
    show(viewer, {" 發票上傳作業 "});
    EXPECT_EQ(viewer.control<EntryBox>("Text1")->text(), folder.path("DOC/發票上傳作業.pdf"));
    EXPECT_EQ(pagesShown(), 3);

    choose([](QTableView&) { user::press(Qt::Key_Escape); });
    EXPECT_EQ(pagesShown(), 3);
    screenshot(viewer, "ebook");
    // Row 0 is a.pdf and the row below it B.PDF, so the list is sorted without regard to case.
    choose([](QTableView& table) { user::clickCell(table, 0, 0); });
    EXPECT_EQ(notice(), "無法顯示這本手冊\na.pdf");
    choose([](QTableView&) {
        user::press(Qt::Key_Down);
        user::press(Qt::Key_Return);
    });
    EXPECT_EQ(pagesShown(), 2);
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(Manuals, WithoutTheFolderTheManualIsMissingAndTheListEmpty) {
    show(viewer, {"Form1"});
    screenshot(viewer, "ebook_missing");
    choose([](QTableView& table) {
        EXPECT_EQ(table.model()->rowCount(), 0);
        user::press(Qt::Key_Return);
    });
    EXPECT_EQ(notice(), "找不到這本手冊\nForm1.pdf");
    EXPECT_TRUE(prompts.boxes.empty());
    user::click(viewer.control("ebook3"));
    EXPECT_TRUE(viewer.isReleased());
}

TEST_F(Manuals, TheWindowWidensNarrowsAndComesBack) {
    settings.setVariable("_helpwidth", 1366);
    show(viewer, {"Form1"});
    QWidget* narrow = viewer.control("ebook1");
    user::click(viewer.control("ebook4"));
    EXPECT_EQ(viewer.width(), 1334);
    user::click(viewer.control("ebook2"));
    EXPECT_EQ(viewer.width(), 320);

    viewer.resize(400, viewer.height());
    QTest::mousePress(narrow, Qt::LeftButton);
    EXPECT_TRUE(user::waitUntil([&] { return viewer.width() == 320; }));
    // The held button narrows the window from 400 to 320 by itself, and the release takes one more
    // step to 319.
    QTest::mouseRelease(narrow, Qt::LeftButton);
    EXPECT_EQ(viewer.width(), 319);
}

} // namespace
} // namespace qn
