/*
 * Lays the settings forms out for a screen of 1366 by 768 and checks that pages, tabs and focused
 * controls fit and show, leaving screenshots to look at. The paged forms go through expectPagesFit
 * page by page, while the link forms and the maintenance form are measured whole by their size
 * hints. The second test puts the maintenance panel into a host of its own, to compare what it
 * shows there with what the maintenance form hides.
 */
#include "settings_fixture.h"

#include "forms/ui/look/layouts.h"
#include "settings/ui/maintenance_form.h"
#include "settings/ui/maintenance_panel.h"
#include "settings/ui/page_frame.h"
#include "settings/ui/settings_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>

namespace qn {
namespace {

using SettingsLookTest = SettingsTest;

constexpr QSize smallScreen{1366, 768};

/// Every page fits the screen's width, so that only its height may scroll; the tabs stay in sight above it.
void expectPagesFit(PagedForm& form, const QString& name) {
    PageFrame* frame = form.frame();
    ASSERT_TRUE(frame);
    for (int page = 1; page <= frame->count(); ++page) {
        frame->turnTo(page);
        // Pages count from 1 and the object names follow, so page 3 must have "Page3Content" and
        // "Tab3".
        QWidget* content = form.findChild<QWidget*>(QString{"Page%1Content"}.arg(page));
        ASSERT_TRUE(content);
        // With the 48 pixels added here, a page's content may ask for at most 1318.
        EXPECT_LE(content->sizeHint().width() + 2 * 14 + 20, smallScreen.width()) << name.toStdString() << page;
        EXPECT_TRUE(form.findChild<QWidget*>(QString{"Tab%1"}.arg(page))->isVisible());
        form.resize(smallScreen);
        QCoreApplication::processEvents();
        FormTest::screenshot(form, QString{"%1-%2"}.arg(name).arg(page, 2, 10, QChar{u'0'}));
    }
}

TEST_F(SettingsLookTest, EveryTabIsInSightAndEveryPageFitsTheWidthOfASmallScreen) {
    AdvancedSettingsForm advanced{runtime};
    show(advanced, {1, 2, 14});
    // Checked first, since expectPagesFit leaves the form on its last page.
    EXPECT_EQ(advanced.frame()->current(), 14);
    expectPagesFit(advanced, "advmark");
    SystemSettingsForm system{runtime};
    show(system);
    expectPagesFit(system, "setmark");
    for (const auto& [link, first] :
         {std::pair{LinkSettingsForm::Link::Import, "Stextbox1"}, {LinkSettingsForm::Link::Uni, "Opkey7"}}) {
        LinkSettingsForm form{runtime, link};
        show(form);
        const QWidget* focused = QApplication::focusWidget();
        // The focus may sit on a child, as when an option inside the group Opkey7 holds it.
        EXPECT_TRUE(focused && (form.control(first)->isAncestorOf(focused) || focused == form.control(first)))
            << first << " " << (focused ? focused->objectName().toStdString() : "none");
        EXPECT_LE(form.sizeHint().width(), smallScreen.width());
        EXPECT_LE(form.sizeHint().height(), smallScreen.height());
        FormTest::screenshot(form, form.objectName());
    }
    MaintenanceForm maintenance{runtime};
    show(maintenance);
    EXPECT_LE(maintenance.sizeHint().width(), smallScreen.width());
    EXPECT_LE(maintenance.sizeHint().height(), smallScreen.height());
    FormTest::screenshot(maintenance, "autondx");
}

/// A host of the panel other than the maintenance form, which hides the panel's notes.
class PanelHost : public StdForms {
public:
    explicit PanelHost(Runtime& runtime) : StdForms{runtime, "gendbchost", "資料維護"} {}

protected:
    Result<> build() override {
        MaintenancePlan plan = sharedDatabasesPlan();
        plan.panelsOwn = true;
        setLayout(layout::column({new MaintenancePanel{*this, std::move(plan)}}));
        return {};
    }
};

TEST_F(SettingsLookTest, TheBarePanelShowsItsNotesInTheirBorderAndTheMaintenanceFormHidesThem) {
    settings.set(setting::english, u'!');
    PanelHost host{runtime};
    show(host);
    for (const char* name : {"Shape1", "Slabel1", "Slabel4", "Getkey1", "Scmdbtn1", "Scmdbtn4"})
        EXPECT_TRUE(host.findChild<QWidget*>(name)->isVisible()) << name;
    // Being visible is not enough: the label must be a child of the box itself.
    EXPECT_EQ(host.findChild<QLabel*>("Slabel1")->parentWidget()->objectName(), "Shape1");
    EXPECT_FALSE(host.findChild<QWidget*>("Scmdbtn2")->isVisible()) << "the maintenance form's sample load";
    EXPECT_LE(host.sizeHint().width(), smallScreen.width());
    FormTest::screenshot(host, "gendbc");
    MaintenanceForm maintenance{runtime};
    show(maintenance);
    // The shape must still exist inside the form, merely hidden; findChild would give null for a
    // missing one.
    EXPECT_FALSE(maintenance.findChild<QWidget*>("Shape1")->isVisible());
}

} // namespace
} // namespace qn
