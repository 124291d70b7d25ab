/*
 * Checks, once in Chinese and once in English, that messages raised inside the test's own process
 * name what they are about. One test lets the launcher, as a second process, change a record that
 * a cursor here has already read. The other runs the invoice upload form, which holds the test in
 * an event loop until its window closes; meanwhile a timer plays the user, answers whatever window
 * is active and collects the texts of the boxes. The test examines these texts after the form has
 * ended.
 */
#include "apps/sample_in_process.h"
#include "common/routines.h"
#include "core/init.h"
#include "core/positions.h"
#include "core/ui/main_window.h"
#include "core/ui/message_window.h"
#include "core/ui/translations.h"
#include "core/ui/window_prompts.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"
#include "output/ui/print_bar.h"
#include "platform/table/workspace.h"
#include "schema/ui/routines.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qn {
namespace {

// Only the ideographs from U+4E00 to U+9FFF count. Full-width punctuation such as the colon U+FF1A
// lies outside, so a text with nothing else of Chinese in it gives false.
bool hasChinese(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

struct LanguagesInForms : testing::Test, SampleInProcess {
    LanguagesInForms() : SampleInProcess{allRoutines()} {}
};

TEST_F(LanguagesInForms, AChangeThatAnotherStationMadeMeanwhileIsNamedByTheCaptionsOfItsFieldAndKey) {
    const auto otherStation = [&](const QString& statement) {
        const ProgramRun run = runProgram(QN_PROGRAMS "/launcher", {"sql", statement}, folder.path());
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    };
    // The sample company holds this invoice.
    for (const bool english : {false, true}) {
        runtime.settings().set(setting::english, english ? u'!' : u' ');
        // Each language gets a new cursor, which reads the record as the round before left it.
        Cursor invoices = must(runtime.tables().cursor("outp_v"));
        ASSERT_TRUE(must(invoices.seek({Value{"AB00000001"}})));
        // The value waits in the cursor until update() writes it, which leaves room for the other
        // station to write first.
        must(invoices.set("imaxno", 2));
        // Adding one changes the field in both rounds; a fixed number would already be stored in
        // the second, and there would be no conflict to report.
        otherStation("update outp set imaxno = imaxno + 1 where recpno = 'AB00000001'");
        const Result<> written = invoices.update(Scope::CurrentRow);
        ASSERT_FALSE(written);
        const QString& said = written.error().message;
        EXPECT_EQ(written.error().kind, Error::Conflict);
        EXPECT_TRUE(said.endsWith(english ? "OUTP.DBF: another program or station has changed the field highest line "
                                            "serial of the record with invoice number 'AB00000001'; read the record "
                                            "again"
                                          : "OUTP.DBF：記錄（發票號碼 'AB00000001'）的欄位「明細最大序號」已被其他程式"
                                            "或工作站修改，請重新讀取"))
            << said.toStdString();
        // Drops the refused value, so that no change is still waiting when the cursor goes.
        invoices.revert(Scope::CurrentRow);
    }
}

/// Plays a user of the invoice upload form who loads its list, previews its report and exports it as PDF once for
/// each of the exports, and writes down the boxes that come up; then closes the windows.
class ExportingUser {
public:
    struct Export {
        QString file;
        QString pages; ///< blank for all
    };

    ExportingUser(std::vector<Export> exports, QString name) : exports_(std::move(exports)), name_(std::move(name)) {
        // The timer calls back through this object's address, so the object must stay where it was
        // made. Its ticks also arrive in the event loops that modal windows run, which is how
        // act() reaches windows opened by its own clicks.
        QObject::connect(&ticks_, &QTimer::timeout, [this] { act(); });
        ticks_.start(20);
    }

    QStringList boxes;

private:
    // Runs the action from the event loop after act() has returned. A click that opens a modal
    // window comes back only when that window closes, and act() must be free by then to serve it.
    static void later(const std::function<void()>& action) { QTimer::singleShot(0, action); }

    void act() {
        // A window that was just closed leaves its own event loop only later, so nothing is done until it has.
        if (lastAction_.isValid() && lastAction_.elapsed() < 100)
            return;
        // The export waits for a key once its wait text shows, and not before: a key pressed earlier would be lost.
        if (keyAwaited_) {
            // All widgets are searched, because the wait text need not be the active window that
            // the code below looks for.
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->objectName() == "waitWindow" && widget->isVisible()) {
                    keyAwaited_ = false;
                    return QTest::keyClick(widget->window(), Qt::Key_Space);
                }
        }
        // A modal window blocks the others, so it is served first.
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        // The main window is only the backdrop. A window already acted on is passed over until the
        // timer at the end of act() forgets it, or each tick would click it again.
        if (!window || !window->isVisible() || dynamic_cast<MainWindow*>(window) || window == acted_)
            return;
        acted_ = window;
        lastAction_.start();
        if (auto* box = dynamic_cast<MessageWindow*>(window)) {
            boxes << box->text();
            if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
                box->grab().save(QString{"%1/box_%2_%3.png"}.arg(shots, name_).arg(shot_++));
            // The escape button is preferred, so a box that asks something is declined rather than
            // agreed to.
            QAbstractButton* button = box->escapeButton();
            if (!button)
                button = box->defaultButton();
            later([button] { button->click(); });
        } else if (window->objectName() == "frmoptions") {
            // Counts the export as it starts; at() throws if the options come up more often than
            // there are exports.
            const Export wanted = exports_.at(done_++);
            window->findChild<QLineEdit*>("txtFile")->setText(wanted.file);
            if (!wanted.pages.isEmpty()) {
                window->findChild<QRadioButton*>("optPages")->setChecked(true);
                window->findChild<QLineEdit*>("txtPages")->setText(wanted.pages);
                // The export shows the pages and waits for a key.
                keyAwaited_ = true;
            }
            later([window] { window->findChild<QAbstractButton*>("cmdOk")->click(); });
        } else if (window->objectName() == "qnpreview") {
            if (keyAwaited_)
                return;
            // With two exports, the preview finds 0 and then 1 started and opens the options each
            // time; at 2 it quits, which leads back to the upload form.
            if (done_ < exports_.size())
                later([window] { window->findChild<QAbstractButton*>("Command3")->click(); });
            else
                later([window] { window->findChild<QAbstractButton*>("cmdQuit")->click(); });
        } else if (auto* form = qobject_cast<StdForms*>(window); form && form->objectName() == "erecpup1") {
            // The form is met twice: first to load the list and preview it, then, with the preview
            // closed, to be released, which lets runtime.run return.
            if (previewed_)
                return later([form] { form->release(); });
            previewed_ = true;
            later([form] {
                form->findChild<QAbstractButton*>("Image9")->click();
                form->findChild<PrtSeter*>("prtseter1")->trsbtn->click();
            });
        }
        // The same window comes up again once what it opened has closed.
        QTimer::singleShot(200, [this] { acted_ = nullptr; });
    }

    std::vector<Export> exports_;
    QString name_; ///< of its screenshots
    std::size_t done_ = 0;
    int shot_ = 0;
    bool previewed_ = false;
    bool keyAwaited_ = false;
    QPointer<QWidget> acted_;
    QElapsedTimer lastAction_;
    // Declared last and so destroyed first: no tick can reach the other members once they are
    // gone.
    QTimer ticks_;
};

TEST_F(LanguagesInForms, AnExportIntoAMissingFolderAndARangeBeyondTheReportSayWhatAndWhere) {
    for (const bool english : {false, true}) {
        runtime.settings().set(setting::english, english ? u'!' : u' ');
        // The first export has no folder to go to, and the second asks for pages 98 to 99, beyond
        // the end of the report. The user must exist before the form runs, since nothing after
        // that call executes until the form is closed.
        ExportingUser user{{{folder.path("nofolder/list.PDF"), {}}, {folder.path("list.PDF"), "098-099"}},
                           english ? "english" : "chinese"};
        {
            const MainWindow backdrop{runtime};
            must(runtime.run("erecpup1"));
        }
        const std::string said = (english ? "English: " : "Chinese: ") + user.boxes.join(" | ").toStdString();
        // Stops here on any other count, because the checks below index both boxes.
        ASSERT_EQ(user.boxes.size(), 2) << said;
        EXPECT_TRUE(user.boxes[0].contains("nofolder/list.PDF")) << said;
        EXPECT_TRUE(user.boxes[1].contains("rpchkrecp")) << said;
        for (const QString& box : user.boxes)
            EXPECT_EQ(hasChinese(box), !english) << said;
    }
}

} // namespace
} // namespace qn
