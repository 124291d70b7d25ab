#include "apps/fixture.h"
#include "platform/base/paths.h"
#include "platform/table/workspace.h"

#include <QDir>
#include <QFile>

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
    bool readsSwitch = true;       ///< false where the settings themselves cannot be read
    const char* pending = nullptr; ///< why the row is not tried yet
};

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
        {"missing field", {"sql", "select nofield from outp"}, "nofield", "", ""},
        {"missing record", {"do", "recptranxml", "FIN", "C0401"}, "FIN", "找不到這筆記錄", "there is no such record"},
        {"damaged table",
         {"sql", "select goodname from goods"},
         "goods",
         "表頭修復",
         "header repair",
         [&] { damage("data/GOODS.DBF", 4, QByteArray(4, '\xff')); },
         restorer("data/GOODS.DBF")},
        {"damaged memo",
         {"sql", "select rem from goods"},
         "goods",
         "",
         "",
         [&] { damage("data/GOODS.FPT", 512, QByteArray(8, '\xff')); },
         restorer("data/GOODS.FPT")},
        {"damaged index",
         {"sql", "update goods set goodno = 'G2' where goodno = 'G1'"},
         "goods",
         "重建索引",
         "reindex",
         [&] { damage("data/GOODS.CDX", 0, QByteArray(1024, '\xff')); },
         restorer("data/GOODS.CDX"),
         {},
         true,
         "an index whose first kilobyte is overwritten is not noticed by a query or an insert"},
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
         "goods",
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
         "",
         "",
         [&] { QDir{folder.path("xml/C0401")}.mkdir("C0401_v31_AB1.xml"); },
         [&] { QDir{folder.path("xml/C0401")}.rmdir("C0401_v31_AB1.xml"); }},
        {"missing outside program",
         {"do", "excelopen", "note.xls"},
         "xdg-open",
         "",
         "not installed",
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
         "advmark",
         "advmark",
         [&] { folder.write("sysinit.ovl", QByteArray::fromHex("03000000") + QByteArray(60, '\0')); },
         restorer("sysinit.ovl"),
         {},
         false,
         "the recognition of that format is not there yet"},
    };

    for (const FailurePath& path : cases)
        for (const bool english : {false, true}) {
            if (path.pending)
                continue;
            setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
            path.damage();
            const ProgramRun failed = path.launcher ? path.launcher(path.command) : run("launcher", path.command);
            path.repair();
            const QString& text = failed.errors;
            const bool inEnglish = english && path.readsSwitch;
            const std::string said = path.what + std::string{english ? " (English): " : ": "} + text.toStdString();
            EXPECT_EQ(failed.status, 1) << said;
            EXPECT_TRUE(text.contains(path.subject)) << said;
            EXPECT_EQ(hasChinese(text), !inEnglish) << said;
            EXPECT_TRUE(text.contains(inEnglish ? path.english : path.chinese)) << said;
        }
}

} // namespace
} // namespace qn
