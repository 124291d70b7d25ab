/*
 * Puts prepared journals, links and oversized files into a company folder, starts a program on it
 * and checks its exit status, its output and the files left behind. The fixture lays out the
 * company with one row and the user's files beside it; each test then alters the company and runs
 * the launcher. A refused run exits with 1 and names the offending path. Acceptable journals and
 * settings are run too, so a program that refused everything would fail.
 */
#include "apps/fixture.h"
#include "apps/planted_journal.h"

#include <QDir>
#include <QFile>

namespace qn {
namespace {

/// A company in `company/`, with a file and a folder of the user's beside it that nothing may touch.
struct BesideVictims : Programs {
    // The insert leaves the one row behind the `n\n1\n` that later counts expect.
    BesideVictims() {
        company = "company";
        QDir{folder.path()}.mkpath(company);
        folder.write("victim.txt", "mine");
        folder.write("victim/keep", "mine");
        launch({"sql", "insert into outp (recpno, recpdate) values ('AB1', '2024-05-17')"});
    }

    QString inCompany(const QString& name) const { return company + u'/' + name; }

    // The whole content of `victim` is compared, so an added file fails as a changed one does.
    // `moved` is where one journal tries to put `evil.txt`.
    void expectVictimsUntouched() const {
        EXPECT_EQ(folder.files().value("victim.txt"), "mine");
        EXPECT_EQ(folder.files("victim"), (QMap<QString, QByteArray>{{"keep", "mine"}}));
        EXPECT_FALSE(folder.exists("moved"));
    }

    /// The rows, as a program that opens the folder first sees them.
    ProgramRun count() const { return run("launcher", {"sql", "select count(*) as n from outp"}); }
};

TEST_F(BesideVictims, APlantedJournalActsOnlyOnFilesOfItsOwnFolder) {
    folder.write("victim.dbf", tableLike(33, 10, "mine"));
    folder.write("other/keep.dbf", tableLike(33, 10, "mine"));
    // The link's name lies in `data` and has no `..`, so only where it leads tells that a write
    // would land in `victim.dbf`.
    QFile::link(folder.path("victim.dbf"), folder.path(inCompany("data/linked.dbf")));
    // Names in a journal count from `company/data`: `../../victim.txt` climbs past `company` to
    // the file beside it. An empty first name in a rename stands for a removal. The last case
    // pairs one byte with four.
    const std::pair<const char*, PlantedJournal> cases[] = {
        {"removes a file outside", {.renames = {{QString{}, "../../victim.txt"}}}},
        {"moves a planted file outside", {.renames = {{"evil.txt", "../../moved"}}}},
        {"moves an outside file in", {.renames = {{"../../victim.txt", "outp.bak"}}}},
        {"removes an outside folder's file", {.renames = {{QString{}, "../../victim/keep"}}}},
        {"writes into an outside table",
         {.table = "../../victim.dbf", .headerLength = 33, .rowLength = 10, .changed = {{100, "EVIL", "mine"}}}},
        {"writes into a table of a folder that does not point here",
         {.table = "../../other/keep.dbf", .headerLength = 33, .rowLength = 10, .changed = {{100, "EVIL", "mine"}}}},
        {"writes through a link",
         {.table = "linked.dbf", .headerLength = 33, .rowLength = 10, .changed = {{100, "EVIL", "mine"}}}},
        {"has rows of no length", {.table = "outp.dbf", .headerLength = 33, .rowLength = 0}},
        {"gives a count that takes all memory",
         {.table = "outp.dbf", .headerLength = 33, .rowLength = 10, .forgedCount = 0xfffffff0}},
        {"gives spans of unequal lengths",
         {.table = "outp.dbf", .headerLength = 33, .rowLength = 10, .changed = {{100, "E", "mine"}}}},
    };
    for (const auto& [name, journal] : cases) {
        folder.write(inCompany("data/evil.txt"), "planted");
        folder.write(inCompany("data/tables.jnl"), journal.bytes());
        // The second run meets the journal that the first one refused: a refusal must not use it
        // up and let the next start pass.
        for (int time = 0; time < 2; ++time) {
            const ProgramRun refused = count();
            EXPECT_EQ(refused.status, 1) << name;
            EXPECT_TRUE(refused.errors.contains(folder.path(inCompany("data/tables.jnl"))))
                << name << ": " << refused.errors.toStdString();
        }
        expectVictimsUntouched();
        EXPECT_EQ(folder.read("victim.dbf"), tableLike(33, 10, "mine")) << name;
        EXPECT_EQ(folder.read("other/keep.dbf"), tableLike(33, 10, "mine")) << name;
        EXPECT_EQ(folder.read(inCompany("data/evil.txt")), "planted") << name;
        EXPECT_EQ(folder.read(inCompany("data/tables.jnl")), journal.bytes()) << name;
    }
    // Once it is moved aside, the folder serves again.
    QFile::remove(folder.path(inCompany("data/tables.jnl")));
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");
}

TEST_F(BesideVictims, AJournalOfItsOwnFolderIsStillCarriedOut) {
    // What a build killed before its rename leaves.
    folder.write(inCompany("data/.x.dbf.new"), "new");
    folder.write(inCompany("data/tables.jnl"), PlantedJournal{.renames = {{".x.dbf.new", "x.dbf"}}}.bytes());
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");
    EXPECT_EQ(folder.read(inCompany("data/x.dbf")), "new");
    EXPECT_EQ(folder.read(inCompany("data/tables.jnl")), "");
}

TEST_F(BesideVictims, TheJournalIsNeverReachedThroughALink) {
    const QString journal = folder.path(inCompany("data/tables.jnl"));
    // An empty journal holds nothing to carry out, so with `victim/empty` only the link itself can
    // be the reason to refuse.
    for (const char* target : {"victim.txt", "victim/empty"}) {
        folder.write(target, target == QString{"victim.txt"} ? "mine" : "");
        // `QFile::link` replaces no existing entry, so the journal or the previous round's link
        // goes first. Removing a link leaves its target alone.
        QFile::remove(journal);
        QFile::link(folder.path(target), journal);
        const ProgramRun refused =
            run("launcher", {"sql", "insert into outp (recpno, recpdate) values ('AB2', '2024-05-17')"});
        EXPECT_EQ(refused.status, 1) << target;
        EXPECT_TRUE(refused.errors.contains(journal) && refused.errors.contains("連結"))
            << refused.errors.toStdString();
        EXPECT_TRUE(QFileInfo{journal}.isSymLink());
    }
    // `expectVictimsUntouched` would fail here, since `victim` now holds `empty` beside `keep`.
    EXPECT_EQ(folder.read("victim.txt"), "mine");
    EXPECT_EQ(folder.read("victim/empty"), "");
}

TEST_F(BesideVictims, ASettingsFileLargerThanAnyRealOneIsRefusedUnread) {
    const QString settings = inCompany("sysinit.ovl");
    // Still a valid settings file: the padding is white space.
    const QByteArray padded = folder.read(settings) + QByteArray(20 << 20, ' ');
    folder.write(settings, padded);
    const ProgramRun refused = count();
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains(folder.path(settings))) << refused.errors.toStdString();
    EXPECT_EQ(folder.read(settings).size(), padded.size());
    // Cutting 16 MiB of the 20 leaves the same settings with 4 MiB of spaces, which must be
    // accepted: the size alone caused the refusal.
    folder.write(settings, padded.left(padded.size() - (16 << 20)));
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");

    // The scripts of prg/ likewise.
    folder.write(inCompany("prg/big.js"), "1;" + QByteArray(20 << 20, ' '));
    const ProgramRun script = run("launcher", {"do", "big"});
    EXPECT_EQ(script.status, 1);
    EXPECT_TRUE(script.errors.contains(folder.path(inCompany("prg/big.js")))) << script.errors.toStdString();
}
} // namespace
} // namespace qn
