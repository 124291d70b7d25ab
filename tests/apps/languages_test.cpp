#include "apps/fixture.h"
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
#include "platform/base/paths.h"
#include "platform/table/workspace.h"
#include "schema/routines.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <thread>

namespace qn {
namespace {

bool hasChinese(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

/// A failure that a user can meet, the command that meets it, and what its text must say in each language.
struct FailurePath {
    const char* what;
    QStringList command;
    QString subject;
    QString chinese; ///< a part of the Chinese text
    QString english; ///< a part of the English one
    std::function<void()> damage = [] {};
    std::function<void()> repair = [] {};
    /// How the launcher runs: in the fixture's way, or with the arguments in a shell of its own.
    std::function<ProgramRun(const QStringList&)> launcher = {};
    bool readsSwitch = true; ///< false where the settings themselves cannot be read
};

/// The settings as the earlier Windows program stored them: one variable of 32 bytes' header and its value, and
/// the closing 0x1A.
QByteArray earlierSettings() {
    QByteArray header(32, '\0');
    header.replace(0, 9, "_XSYSMARK");
    header[11] = static_cast<char>(0xC3);
    header[16] = 4;
    return header + "0000" + '\x1a';
}

struct Languages : Programs {
    /// The launcher in a mount namespace of its own, where the message folder is a disk that is full.
    ProgramRun onFullDisk(const QStringList& arguments) const {
        const QString script = "mount -t tmpfs -o size=4k tmpfs xml/C0401 && head -c 4096 /dev/zero > xml/C0401/filler "
                               "&& exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QN_KEY_FILE=\"$0\" \"$@\"";
        return runProgram("unshare",
                          QStringList{"--mount", "--map-root-user", "sh", "-c", script, folder.path("secrets.key"),
                                      QN_PROGRAMS "/launcher"} +
                              arguments,
                          folder.path());
    }

    ProgramRun withoutOpeners(const QStringList& arguments) const {
        return runProgram("env",
                          QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                      "QN_KEY_FILE=" + folder.path("secrets.key"), "PATH=/nowhere",
                                      QN_PROGRAMS "/launcher"} +
                              arguments,
                          folder.path());
    }

    void damage(const QString& file, qint64 at, const QByteArray& bytes) const {
        QFile opened{folder.path(file)};
        ASSERT_TRUE(opened.open(QIODevice::ReadWrite));
        opened.seek(at);
        opened.write(bytes);
    }

    /// A file as it was before a case damaged it.
    std::function<void()> restorer(const QString& file) const {
        return [this, file, kept = folder.read(file)] { folder.write(file, kept); };
    }
};

TEST_F(Languages, EachFailureSpeaksChineseOrEnglishAndNamesItsSubject) {
    launch({"sql", "insert into outp (recpno, recpdate) values ('AB1', '2024-05-17');"
                   "insert into goods (goodno, goodname, rem) values ('G1', '茶', 'a long note');"
                   "insert into company (titleno, idno, titlename) values ('01', '12345678', 'Shop')"});
    folder.write("note.xls", "");
    std::optional<Child> holder;

    const std::vector<FailurePath> cases{
        {"missing table", {"reindex", "notable"}, "notable", "找不到這個資料表", "there is no such table"},
        {"missing field", {"sql", "select nofield from outp"}, "nofield", "沒有欄位", "there is no field"},
        {"missing record", {"do", "recptranxml", "FIN", "C0401"}, "FIN", "找不到這筆記錄", "there is no such record"},
        {"damaged table",
         {"sql", "select goodname from goods"},
         "GOODS.DBF",
         "表頭修復",
         "repair the table's header",
         [&] { damage("data/GOODS.DBF", 4, QByteArray(4, '\xff')); },
         restorer("data/GOODS.DBF")},
        {"damaged memo",
         {"sql", "select rem from goods"},
         "GOODS.FPT",
         "備註檔已損壞",
         "the memo file is damaged",
         [&] { damage("data/GOODS.FPT", 512, QByteArray(8, '\xff')); },
         restorer("data/GOODS.FPT")},
        {"damaged index of another program's table",
         {"reindex", "xcomp"},
         "XCOMP.DBF",
         "本系統無法重建",
         "cannot be rebuilt here",
         [&] {
             folder.write("data/XCOMP.DBF", folder.read("data/COMPANY.DBF"));
             folder.write("data/XCOMP.CDX", folder.read("data/COMPANY.CDX"));
             damage("data/XCOMP.CDX", 0, QByteArray(4, '\xff'));
         },
         [&] {
             QFile::remove(folder.path("data/XCOMP.DBF"));
             QFile::remove(folder.path("data/XCOMP.CDX"));
         }},
        {"full disk",
         {"do", "recptranxml", "AB1", "C0401"},
         "C0401_v31_AB1.xml",
         "磁碟空間不足",
         "the disk is full",
         [] {},
         [] {},
         [&](const QStringList& arguments) { return onFullDisk(arguments); }},
        {"table held by another process",
         {"reindex", "goods"},
         "GOODS.DBF",
         "使用中",
         "in use",
         [&] {
             holder.emplace([&] {
                 const Paths paths{folder.path()};
                 Workspace tables{paths};
                 const auto held = tables.open(folder.path("data/GOODS.DBF"), Access::Exclusive);
                 EXPECT_TRUE(held.has_value());
                 std::this_thread::sleep_for(std::chrono::minutes{1});
             });
             std::this_thread::sleep_for(std::chrono::seconds{1});
         },
         [&] { holder.reset(); }},
        {"message that cannot be written",
         {"do", "recptranxml", "AB1", "C0401"},
         "C0401_v31_AB1.xml",
         "這是資料夾，不是檔案",
         "it is a folder, not a file",
         [&] { QDir{folder.path("xml/C0401")}.mkdir("C0401_v31_AB1.xml"); },
         [&] { QDir{folder.path("xml/C0401")}.rmdir("C0401_v31_AB1.xml"); }},
        {"missing outside program",
         {"do", "excelopen", "note.xls"},
         "xdg-open",
         "安裝",
         "installed",
         [] {},
         [] {},
         [&](const QStringList& arguments) { return withoutOpeners(arguments); }},
        {"damaged settings file",
         {"sql", "select 1"},
         "sysinit.ovl",
         "",
         "",
         [&] { folder.write("sysinit.ovl", "{"); },
         restorer("sysinit.ovl"),
         {},
         false},
        {"settings of the earlier binary format",
         {"sql", "select 1"},
         "sysinit.ovl",
         "launcher do advmark",
         "",
         [&] { folder.write("sysinit.ovl", earlierSettings()); },
         restorer("sysinit.ovl"),
         {},
         false},
    };

    for (const FailurePath& path : cases)
        for (const bool english : {false, true}) {
            setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
            path.damage();
            const ProgramRun failed = path.launcher ? path.launcher(path.command) : run("launcher", path.command);
            path.repair();
            const QString& text = failed.errors;
            const bool inEnglish = english && path.readsSwitch;
            const std::string said = path.what + std::string{english ? " (English): " : ": "} + text.toStdString();
            EXPECT_EQ(failed.status, 1) << said;
            EXPECT_TRUE(text.contains(path.subject)) << said;
            // A message is named by the file the user knows, not also by the folder that it was written in.
            for (const QString colon : {": ", "："})
                EXPECT_FALSE(text.contains(folder.path("xml/C0401") + colon)) << said;
            EXPECT_EQ(hasChinese(text), !inEnglish) << said;
            EXPECT_TRUE(text.contains(inEnglish ? path.english : path.chinese)) << said;
        }
}

/// The sample company in this process, as the launcher opens a form: its boxes, its look and its translator.
struct LanguagesInForms : testing::Test {
    LanguagesInForms() {
        applyLook();
        QApplication::installTranslator(&translations);
        must(Init(runtime, startUpWithSchema()));
        applyProgramValues(runtime);
    }
    ~LanguagesInForms() override {
        QApplication::removeTranslator(&translations);
        Init(runtime, LoadType::ShutDown);
    }

    TestFolder folder;
    bool made = makeSampleCompany(folder.path());
    Clock clock;
    WindowPrompts prompts;
    TestDesktop desktop;
    Registry registry = allRoutines();
    Runtime runtime{folder.path(), {clock, prompts, desktop, registry, folder.path("key/secrets.key")}};
    Translations translations{runtime};
};

/// Plays a user of the invoice upload form who loads its list, previews its report and exports it as PDF once for
/// each of the exports, and writes down the boxes that come up; then closes the windows.
class ExportingUser {
public:
    struct Export {
        QString file;
        QString pages; ///< blank for all
    };

    ExportingUser(std::vector<Export> exports, QString name) : exports_(std::move(exports)), name_(std::move(name)) {
        QObject::connect(&ticks_, &QTimer::timeout, [this] { act(); });
        ticks_.start(20);
    }

    QStringList boxes;

private:
    static void later(const std::function<void()>& action) { QTimer::singleShot(0, action); }

    void act() {
        // A window that was just closed leaves its own event loop only later, so nothing is done until it has.
        if (lastAction_.isValid() && lastAction_.elapsed() < 100)
            return;
        // The export waits for a key once its wait text shows, and not before: a key pressed earlier would be lost.
        if (keyAwaited_) {
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->objectName() == "waitWindow" && widget->isVisible()) {
                    keyAwaited_ = false;
                    return QTest::keyClick(widget->window(), Qt::Key_Space);
                }
        }
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window || !window->isVisible() || dynamic_cast<MainWindow*>(window) || window == acted_)
            return;
        acted_ = window;
        lastAction_.start();
        if (auto* box = dynamic_cast<MessageWindow*>(window)) {
            boxes << box->text();
            if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
                box->grab().save(QString{"%1/box_%2_%3.png"}.arg(shots, name_).arg(shot_++));
            QAbstractButton* button = box->escapeButton();
            if (!button)
                button = box->defaultButton();
            later([button] { button->click(); });
        } else if (window->objectName() == "frmoptions") {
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
            if (done_ < exports_.size())
                later([window] { window->findChild<QAbstractButton*>("Command3")->click(); });
            else
                later([window] { window->findChild<QAbstractButton*>("cmdQuit")->click(); });
        } else if (auto* form = qobject_cast<StdForms*>(window); form && form->objectName() == "erecpup1") {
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
    QTimer ticks_;
};

TEST_F(LanguagesInForms, AnExportIntoAMissingFolderAndARangeBeyondTheReportSayWhatAndWhere) {
    for (const bool english : {false, true}) {
        runtime.settings().set(setting::english, english ? u'!' : u' ');
        ExportingUser user{{{folder.path("nofolder/list.PDF"), {}}, {folder.path("list.PDF"), "098-099"}},
                           english ? "english" : "chinese"};
        {
            const MainWindow backdrop{runtime};
            must(runtime.run("erecpup1"));
        }
        const std::string said = (english ? "English: " : "Chinese: ") + user.boxes.join(" | ").toStdString();
        ASSERT_EQ(user.boxes.size(), 2) << said;
        EXPECT_TRUE(user.boxes[0].contains("nofolder/list.PDF")) << said;
        EXPECT_TRUE(user.boxes[1].contains("rpchkrecp")) << said;
        for (const QString& box : user.boxes)
            EXPECT_EQ(hasChinese(box), !english) << said;
    }
}

} // namespace
} // namespace qn
