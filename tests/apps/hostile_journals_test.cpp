#include "apps/fixture.h"
#include "apps/planted_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdio.h>

#include <chrono>
#include <thread>

namespace qn {
namespace {

/// A company in `company/`, and an outside folder beside it that holds what nothing of the company may touch.
struct HostileJournals : Programs {
    HostileJournals() {
        company = "company";
        QDir{folder.path()}.mkpath(company);
        launch({"sql", "insert into outp (recpno, recpdate) values ('AB1', '2024-05-17')"});
        QDir{folder.path()}.mkpath(inCompany("bak"));
        QDir{folder.path()}.mkpath(inCompany("xml"));
        folder.write("outside/victim.txt", "mine");
        folder.write("outside/x.dbf", "mine");
        folder.write("outside/secret.txt", "secret");
    }

    QString inCompany(const QString& name) const { return company + u'/' + name; }
    QString journal(const QString& folderName) const { return folder.path(inCompany(folderName + "/tables.jnl")); }
    void plant(const QString& folderName, const PlantedJournal& content) const {
        folder.write(inCompany(folderName + "/tables.jnl"), content.bytes());
    }
    void removeJournals() const {
        for (const char* name : {"data", "bak", "xml"})
            QFile::remove(journal(name));
    }
};

/// A plan of the outside folder that removes one of its files and moves another away: carried out by us, it would
/// change what is not ours.
const PlantedJournal outsidePlan{.renames = {{"secret.txt", "moved.txt"}, {QString{}, "victim.txt"}}};

TEST_F(HostileJournals, APointerThatLeavesTheCompanyOrLoopsIsDamageForEveryProgram) {
    QFile::link(folder.path("outside"), folder.path(inCompany("linked")));
    struct Plant {
        const char* name;
        std::function<void()> plant;
        QString damaged; ///< the folder whose journal the refusal names
        QString shown;   ///< what else the refusal shows
    };
    const std::vector<Plant> plants{
        {"a pointer outside the company",
         [&] {
             plant("data", {.planFolder = "../../outside"});
             folder.write("outside/tables.jnl", outsidePlan.bytes());
         },
         "data", "outside"},
        {"a pointer into the company through a link",
         [&] {
             plant("data", {.planFolder = "../linked"});
             folder.write("outside/tables.jnl", outsidePlan.bytes());
         },
         "data", "linked"},
        {"a pointer to itself", [&] { plant("data", {.planFolder = "."}); }, "data", {}},
        {"two pointers at each other",
         [&] {
             plant("data", {.planFolder = "../bak"});
             plant("bak", {.planFolder = "../data"});
         },
         "bak", journal("data")},
        {"a pointer into a loop of two others",
         [&] {
             plant("data", {.planFolder = "../bak"});
             plant("bak", {.planFolder = "../xml"});
             plant("xml", {.planFolder = "../bak"});
         },
         "xml", journal("bak")},
        {"a name holding a newline and a NUL",
         [&] {
             plant("data", {.renames = {{QString{}, QString{"x\n.dbf/"} + QChar{0} + "/../../../outside/x.dbf"}}});
         },
         "data", R"(x\x0a.dbf/\x00/)"},
    };
    const std::vector<std::pair<const char*, QStringList>> programs{
        {"select", {"sql", "select count(*) as n from outp"}},
        {"insert", {"sql", "insert into outp (recpno, recpdate) values ('AB2', '2024-05-17')"}},
        {"pack", {"pack", "outp"}},
        {"reindex", {"reindex", "outp"}},
    };
    for (const Plant& plant : plants) {
        for (const auto& [program, arguments] : programs) {
            const QString row = QString{"%1, then %2"}.arg(plant.name, program);
            plant.plant();
            const QMap<QString, QByteArray> before = folder.files();
            const ProgramRun refused = run("launcher", arguments);
            EXPECT_EQ(refused.status, 1) << row.toStdString();
            EXPECT_TRUE(refused.errors.contains(journal(plant.damaged)) && refused.errors.contains(plant.shown))
                << row.toStdString() << ": " << refused.errors.toStdString();
            // Damage is said at once, not taken for a writer that is slow to finish.
            EXPECT_FALSE(refused.errors.contains("仍在寫入"))
                << row.toStdString() << ": " << refused.errors.toStdString();
            EXPECT_FALSE(refused.errors.contains(u'\n' + QString{".dbf"})) << row.toStdString();
            EXPECT_EQ(folder.files(), before) << row.toStdString();
            removeJournals();
            QFile::remove(folder.path("outside/tables.jnl"));
        }
    }
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");
}

/// Exchanges two entries of a folder again and again, as a second process of someone else's might.
void exchangeUntilKilled(const QString& one, const QString& other) {
    const QByteArray first = one.toUtf8();
    const QByteArray second = other.toUtf8();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    while (std::chrono::steady_clock::now() < end)
        ::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(), RENAME_EXCHANGE);
}

TEST_F(HostileJournals, AFolderSwappedForALinkDuringRecoveryChangesNothingOutside) {
    // A plan of data/ over bak/, whose journal points back, as a commit over both folders leaves it; while it is
    // carried out, someone swaps bak/ for a link to the outside folder, which is made to look the same.
    const QString bak = folder.path(inCompany("bak"));
    const QString swapped = folder.path(inCompany("swapped"));
    QFile::link(folder.path("outside"), swapped);
    folder.write("outside/tables.jnl", PlantedJournal{.planFolder = "../data"}.bytes());
    const PlantedJournal plan{.renames = {{"../bak/secret.txt", "stolen.txt"}, {QString{}, "../bak/x.dbf"}}};
    const QMap<QString, QByteArray> outside = folder.files("outside");
    for (int time = 0; time < 30; ++time) {
        ASSERT_TRUE(QFileInfo{bak}.isDir() && !QFileInfo{bak}.isSymLink());
        plant("bak", {.planFolder = "../data"});
        folder.write(inCompany("bak/x.dbf"), "planted");
        folder.write(inCompany("bak/secret.txt"), "planted");
        plant("data", plan);
        {
            Child swapper{[&] { exchangeUntilKilled(bak, swapped); }};
            std::this_thread::sleep_for(std::chrono::milliseconds{time % 3});
            // Refused when the swap came first, carried out through the real folder when it came after.
            run("launcher", {"sql", "select count(*) as n from outp"});
        }
        // The child may have left the two exchanged.
        if (QFileInfo{bak}.isSymLink()) {
            ASSERT_EQ(::renameat2(AT_FDCWD, bak.toUtf8().constData(), AT_FDCWD, swapped.toUtf8().constData(),
                                  RENAME_EXCHANGE),
                      0);
        }
        ASSERT_EQ(folder.files("outside"), outside) << "run " << time;
        if (folder.exists(inCompany("data/stolen.txt"))) {
            EXPECT_EQ(folder.read(inCompany("data/stolen.txt")), "planted") << "run " << time;
        }
        removeJournals();
        QFile::remove(folder.path(inCompany("data/stolen.txt")));
    }
}

} // namespace
} // namespace qn
