/*
 * Drives the page setup dialog, the shortcut writer and the report designer as a user would, then
 * checks what they leave behind: the csResult cursor, a desktop file or a stored form. PageSetUp
 * and Designer name the same fixture and only split the tests into two suites. A handler given to
 * whenShown or whenOpen is registered before the call that opens its window, and supplies the
 * input for it.
 */
#include "fixture.h"
#include "output/reports/ui/designer.h"
#include "output/reports/ui/desktop_shortcut.h"
#include "output/reports/ui/form_grid.h"
#include "output/reports/ui/page_set_up.h"
#include "output/reports/ui/page_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QScopeGuard>

namespace qn {
namespace {

using testing::IsSupersetOf;

using PageSetUp = ReportFormTest;
using Designer = ReportFormTest;

TEST_F(PageSetUp, SetprinterListsWhatWasConfirmed) {
    whenShown<QPageSetupDialog>([](QPageSetupDialog&) { user::press(Qt::Key_Escape); });
    setprinter(runtime);
    EXPECT_FALSE(runtime.cursors().has("csResult"));

    whenShown<QPageSetupDialog>([](QPageSetupDialog& dialog) {
        dialog.findChild<QComboBox*>("pageSizeCombo")->setCurrentText("A5");
        user::press(Qt::Key_Return);
    });
    setprinter(runtime);
    QStringList listed;
    for (const Row& row : must(must(runtime.cursors().get("csResult"))->rows()))
        listed << row["src"].text() + u' ' + row["name"].text() + u' ' + row["value"].text();
    EXPECT_EQ(listed.size(), 29);
    // A5 is 148 by 210 mm, so the length 2100.00 is in tenths of a millimetre.
    EXPECT_THAT(listed, IsSupersetOf({"PAGESETUPDLG 紙張寬(Paper width) 1480.00", "DEVMODE 頁號(Paper size) 11.00",
                                      "DEVMODE 紙張長(Paper length) 2100.00", "DEVMODE 紙張寬(Paper width) 148.00",
                                      "DEVMODE DEVMODE structure size 156.00"}));
    EXPECT_THAT(desktop.calls, testing::IsEmpty());
}

TEST_F(PageSetUp, AShortcutNamesItsProgramAndNothingElse) {
    // The old value is read when the guard is built, before the next line replaces it, and is put
    // back on any exit from the test.
    const auto restore = qScopeGuard([was = qgetenv("XDG_CONFIG_HOME")] { qputenv("XDG_CONFIG_HOME", was); });
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    folder.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + folder.path("desk").toUtf8() + "\"\n");
    must(genlnk(runtime, " 發票 ", "/opt/a \"$b%\nIcon=x", "/opt/i.ico", "/srv"));
    // The title loses its outer blanks. In the command the quote and the dollar are escaped and
    // the percent sign is doubled. The line break is written as a backslash and an n, so Icon=x
    // cannot become a line of its own.
    EXPECT_THAT(QString::fromUtf8(folder.read("desk/發票.desktop")).split(u'\n'),
                IsSupersetOf({"Name=發票", R"(Exec="/opt/a \\"\\$b%%\nIcon=x")", "Path=/srv", "Icon=/opt/i.ico"}));
    EXPECT_TRUE(failed(genlnk(runtime, "../up", "/bin/a", {}, {}), Error::Invalid));
}

TEST_F(Designer, AMissingFormOpensBlankAndIsWrittenOnlyWhenSaved) {
    whenOpen("reportdesigner", [](StdForms& form) { user::click(form.control("closebtn")); });
    must(designReport(runtime, "tags", report::FormKind::Label));
    EXPECT_FALSE(runtime.tables().locate(reportTable("tags")));

    whenOpen("reportdesigner", [&](StdForms& form) {
        auto& grid = *form.control<FormGrid>("grid");
        const auto enter = [&](FormGrid::Column column, const QString& text) {
            // Row index 2 is the third row, which the status message below calls row 3.
            grid.setCurrentCell(2, column);
            user::type(text);
            user::press(Qt::Key_Return);
        };
        user::click(form.control("insertbtn"));
        enter(FormGrid::Text, "Price");
        EXPECT_TRUE(form.control<PageView>("pageView")->findNext("Price"));
        enter(FormGrid::Options, "blod");
        EXPECT_EQ(form.control<QLabel>("status")->text(), "row 3: \"blod\" is not an option");
        // Even with two Yes answers queued, the form stays open while blod is in the grid.
        prompts.answers = {Answer::Yes, Answer::Yes};
        user::click(form.control("closebtn"));
        EXPECT_FALSE(form.isReleased());

        user::clickCell(grid, 2, FormGrid::Left);
        grid.setCurrentCell(2, FormGrid::Options);
        // No Return follows, so closing the form has to take in the text still being edited; the
        // bold style checked below depends on it.
        user::type("bold");
        form.close();
    });
    must(designReport(runtime, "tags", report::FormKind::Label));
    const report::Document labels = must(layOutReport(runtime, {"tags", rows}));
    EXPECT_EQ(labels.pageCount(), 250);
    EXPECT_EQ(labels.paper, QSizeF(50, 30));
    EXPECT_TRUE(labels.pages[0].at(0).style.bold);
}

TEST_F(Designer, RowsAreCopiedAndRemoved) {
    whenOpen("reportdesigner", [&](StdForms& form) {
        user::clickCell(*form.control<FormGrid>("grid"), 2, FormGrid::Left);
        screenshot(form, "report_designer");
        for (const char* button : {"copybtn", "copybtn", "deletebtn", "savebtn", "closebtn"})
            user::click(form.control(button));
    });
    must(designReport(runtime, "list"));
    // One original plus two copies less one deletion leaves two.
    EXPECT_EQ(std::ranges::count(must(openReportForm(runtime, "list")).bands[0].elements, QString{"發票明細表"},
                                 &report::Element::text),
              2);
}

} // namespace
} // namespace qn
