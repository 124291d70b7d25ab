/*
 * Checks how stored paths become real ones, how a file is replaced without losing its old content,
 * and how a shared folder is handled when it holds links or odd names. The replacement tests
 * repeat one operation with a fault struck at step 1, 2, 3 and so on, until a pass completes
 * without being struck. Tests that need a process to die use child processes and look at the
 * folder from the parent. The link tests share PlantedLinks and end by checking that the files
 * beside the shared folder are unchanged.
 */
#include "platform/base/durable_file.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/work_files.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/folder.h"
#include "support/processes.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace qn {
namespace {

TEST(Paths, MapsStoredPathsToRealOnes) {
    const TestFolder folder;
    folder.write("Data/OutP.Dbf", "");
    const Paths paths{folder.path()};
    const std::pair<const char*, const char*> cases[] = {
        {R"(DATA\outp.dbf)", "Data/OutP.Dbf"},       {R"(data\New\)", "Data/New"},      {R"(d:\a\b)", "drives/D/a/b"},
        {R"(\qntools\jpg)", "drives/C/qntools/jpg"}, {R"(.\發票\x.xml)", "發票/x.xml"},
    };
    for (const auto& [stored, real] : cases)
        EXPECT_EQ(paths.real(stored), folder.path(real));
    EXPECT_EQ(paths.real(""), folder.path());
    EXPECT_EQ(paths.real(folder.path("data")), folder.path("Data"));
}

TEST(Paths, SearchesForBareNamesOnly) {
    const TestFolder folder;
    for (const char* name : {"a.set", "prg/a.set", "prg/b.set", "prg/sub/c.set"})
        folder.write(name, "");
    Paths paths{folder.path()};
    // A search folder that does not exist is passed over, and PRG matches prg.
    paths.setSearchPath({"missing", "PRG"});
    // The file exists in both places; the one in the main folder wins over the search path.
    EXPECT_EQ(paths.find("A.SET"), folder.path("a.set"));
    EXPECT_EQ(paths.find("b.set"), folder.path("prg/b.set"));
    EXPECT_FALSE(paths.find(R"(sub\c.set)"));
    // There is a prg/sub, but it is a folder and find gives files.
    EXPECT_FALSE(paths.find("sub"));
}

TEST(ReplaceFile, LeavesTheOldOrTheNewContentWhateverFails) {
    const QByteArray fresh(600'000, 'n');
    for (const Fault::Kind kind : {Fault::Once, Fault::DiskFull}) {
        bool struck = true;
        // Each pass lets the fault strike one operation later. The loop ends with the first pass
        // in which the fault had nothing left to strike.
        for (int operation = 1; struck; ++operation) {
            const TestFolder folder;
            folder.write("f", "old");
            const Fault fault{kind, operation};
            const Result<> result = replaceFile(folder.path("f"), fresh.toStdString());
            // Has to be read after replaceFile, which is what runs into the fault.
            struck = fault.struck();
            // No temporary file may stay behind, whether the replacement worked or not.
            EXPECT_EQ(folder.files().keys(), QStringList{"f"});
            EXPECT_TRUE(folder.read("f") == fresh || (!result && folder.read("f") == "old")) << operation;
            // A single fault must be reported as a failure, and a pass without one as a success. A
            // full disk is left out of this check.
            EXPECT_TRUE(kind != Fault::Once || result.has_value() != struck) << operation;
        }
    }
}

TEST(ReplaceFile, SurvivesAPowerCut) {
    const TestFolder folder;
    const QByteArray fresh(5000, 'n');
    bool finished = false;
    for (int operation = 1; !finished; ++operation) {
        folder.write("f", "old");
        // The cut ends the child, so the parent can look at what is on the disk. The child
        // succeeds only once the operation number lies beyond the last step.
        finished = Child{[&] {
                       const Fault fault{Fault::PowerCut, operation};
                       must(replaceFile(folder.path("f"), fresh.toStdString()));
                   }}.succeeded();
        EXPECT_TRUE(folder.read("f") == fresh || (!finished && folder.read("f") == "old")) << operation;
        // Ends the loop if the child keeps failing for some other reason.
        ASSERT_LT(operation, 20);
    }
}

TEST(ReplaceFile, KeepsOrSetsThePermissions) {
    const TestFolder folder;
    must(replaceFile(folder.path("f"), "secret", 0600));
    // No mode is given here, so the 0600 of the file being replaced must carry over.
    must(replaceFile(folder.path("f"), "more"));
    EXPECT_FALSE(QFile::permissions(folder.path("f")).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST(ReplaceFile, OnlyWhatAKilledWriterLeftIsTakenForAbandoned) {
    const TestFolder folder;
    folder.write("f", "old");
    // It ends in .new like a temporary file but does not fit the pattern .f.*.new, so cleaning has
    // to leave it alone.
    folder.write(".keep.new", "not a new file of ours");
    const auto hidden = [&] {
        QStringList names = QDir{folder.path()}.entryList({".f.*.new"}, QDir::Files | QDir::Hidden);
        return names;
    };

    // One writer is killed while it writes; the other keeps replacing the file while a third cleans the folder.
    Child killed{[&] {
        FileReplacement replacement = must(FileReplacement::begin(folder.path("f")));
        must(replacement.append("half"));
        must(replacement.flush());
        // Written after the flush, so the parent goes on only when the half-written file is there.
        // The child then pauses and stays alive as its owner.
        folder.write("started", "");
        ::pause();
    }};
    while (!folder.exists("started"))
        QThread::msleep(1);
    {
        Child writer{[&] {
            for (int i = 0; i < 300; ++i)
                must(replaceFile(folder.path("f"), "new " + std::to_string(i)));
        }};
        // If cleaning took the file of a running writer, a replacement would fail and the writer
        // would not succeed.
        Child cleaner{[&] {
            for (int i = 0; i < 3000; ++i)
                removeAbandoned(folder.path());
        }};
        EXPECT_TRUE(writer.succeeded());
        EXPECT_TRUE(cleaner.succeeded());
    }
    EXPECT_EQ(folder.read("f"), "new 299");
    // The one left belongs to the paused child, which is still alive, so 3000 cleanings have
    // spared it.
    ASSERT_EQ(hidden().size(), 1);

    // Nothing but the death of its owner changes here, and now the same file counts as abandoned.
    killed.kill();
    removeAbandoned(folder.path());
    EXPECT_THAT(hidden(), testing::IsEmpty());
    EXPECT_TRUE(folder.exists(".keep.new"));
    EXPECT_EQ(folder.read("f"), "new 299");
}

TEST(ReplaceFile, SaysWhatTheUserCanMend) {
    const TestFolder folder;
    EXPECT_TRUE(
        failed(replaceFile(folder.path("away/x.PDF"), "x"), Error::Missing,
               folder.path("away/x.PDF") + ": cannot create: the folder " + folder.path("away") + " does not exist"));
    // Must come after the first check, as the fault acts on the operations that follow it.
    const Fault full{Fault::DiskFull, 1};
    EXPECT_TRUE(failed(replaceFile(folder.path("x.PDF"), std::string(600'000, 'x')), Error::Failed,
                       folder.path("x.PDF") + ": cannot create: the disk is full; make room on it and try again"));
}

/// A company folder with a victim file and folder beside it, and links to both inside it.
struct PlantedLinks {
    // The link to-folder leads to a folder and to-file to a file, while own is the one real entry
    // in shared.
    PlantedLinks() {
        folder.write("victim/keep", "mine");
        folder.write("victim.txt", "mine");
        folder.write("shared/own", "ours");
        QFile::link(folder.path("victim"), folder.path("shared/to-folder"));
        QFile::link(folder.path("victim.txt"), folder.path("shared/to-file"));
    }

    // Compares contents and not mere presence, so a victim that was emptied or overwritten is
    // noticed too.
    void expectVictimsUntouched() const {
        EXPECT_EQ(folder.read("victim/keep"), "mine");
        EXPECT_EQ(folder.read("victim.txt"), "mine");
    }

    TestFolder folder;
};

TEST(SharedFolder, TakesOnlyPlainNamesFromAFile) {
    const std::pair<const char*, bool> cases[] = {
        {"OUTP.DBF", true}, {".OUTP.DBF.x1.new", true},
        {"發票.xml", true}, {"../victim", false},
        {"..", false},      {".", false},
        {"a/b", false},     {"a\\b", false},
        {"C:x", false},     {"", false},
    };
    // Folder takes no other name, so that a name from a file cannot reach outside the folder it opened.
    const TestFolder folder;
    const Folder data = must(Folder::open(folder.path()));
    for (const auto& [name, isTaken] : cases) {
        EXPECT_EQ(isPlainName(QString::fromUtf8(name)), isTaken) << name;
        if (!isTaken) {
            // The folder itself must refuse the name, not just the helper that judges it.
            EXPECT_TRUE(failed(data.status(QString::fromUtf8(name)), Error::Invalid, "not a plain name")) << name;
        }
    }
}

TEST(SharedFolder, RemovesLinksButNeverWhatTheyPointTo) {
    const PlantedLinks planted;
    const TestFolder& folder = planted.folder;
    // Here the path to remove is itself a link, not an entry inside the tree.
    QFile::link(folder.path("victim"), folder.path("top-link"));
    must(removeTree(folder.path("shared")));
    must(removeTree(folder.path("top-link")));
    // Removing what does not exist counts as success.
    must(removeTree(folder.path("missing")));
    // QFileInfo::exists follows a link to its target, so a leftover link has to be looked for with
    // isSymLink.
    EXPECT_FALSE(QFileInfo{folder.path("shared")}.exists() || QFileInfo{folder.path("top-link")}.isSymLink());
    planted.expectVictimsUntouched();
}

TEST(SharedFolder, ListsLinksAsLinks) {
    const PlantedLinks planted;
    const TestFolder& folder = planted.folder;
    std::vector<std::pair<QString, EntryKind>> found;
    for (const FolderEntry& entry : must(listFolder(folder.path("shared"))))
        found.emplace_back(entry.name, entry.kind);
    EXPECT_EQ(found, (std::vector<std::pair<QString, EntryKind>>{
                         {"own", EntryKind::File}, {"to-file", EntryKind::Link}, {"to-folder", EntryKind::Link}}));
    // With Links::Refuse the listing fails, instead of showing the content of the victim's folder.
    EXPECT_TRUE(failed(listFolder(folder.path("shared/to-folder"), Links::Refuse), Error::Damaged,
                       folder.path("shared/to-folder") + ": it is a link"));
    EXPECT_TRUE(must(isLink(folder.path("shared/to-file"))) && !must(isLink(folder.path("shared/own"))));
    EXPECT_TRUE(failed(refuseLink(folder.path("shared/to-file")), Error::Damaged, "it is a link"));
}

TEST(SharedFolder, NeverMakesOrEmptiesAFileThroughALink) {
    const PlantedLinks planted;
    const TestFolder& folder = planted.folder;
    for (const File::Mode mode : {File::Create, File::CreateNew})
        EXPECT_FALSE(File::open(folder.path("shared/to-file"), mode));
    // Update is refused here because Links::Refuse is given; the plain read that follows may go
    // through the link.
    EXPECT_FALSE(File::open(folder.path("shared/to-file"), File::Update, 0666, Links::Refuse));
    EXPECT_TRUE(File::open(folder.path("shared/to-file"), File::Read));
    planted.expectVictimsUntouched();
}

TEST(SharedFolder, ActsOnTheFolderItOpenedWhateverIsSwappedInForIt) {
    const PlantedLinks planted;
    const TestFolder& folder = planted.folder;
    // Opened before the swap: from here on shared stands for the folder itself, not for its path.
    const Folder shared = must(Folder::open(folder.path("shared")));
    // Once open, the folder's path is made a link to the victim's folder: every act still lands in the real one.
    QDir{}.rename(folder.path("shared"), folder.path("moved"));
    QFile::link(folder.path("victim"), folder.path("shared"));
    must(shared.removeFile("own"));
    File made = must(shared.openFile("made", File::CreateNew));
    must(made.write(0, "new"));
    must(shared.rename("made", shared, "renamed"));
    // The real folder is now called moved, so the effects of all the acts are looked for there.
    EXPECT_FALSE(folder.exists("moved/own"));
    EXPECT_EQ(folder.read("moved/renamed"), "new");
    planted.expectVictimsUntouched();
    EXPECT_FALSE(folder.exists("victim/renamed"));

    // Entries that are links, or that are no plain files, are neither followed nor waited for.
    ::mkfifo(folder.path("moved/fifo").toUtf8().constData(), 0600);
    for (const File::Mode mode : {File::Read, File::Update, File::Create})
        EXPECT_TRUE(failed(shared.openFile("to-file", mode), Error::Damaged, "to-file: it is a link"));
    // Opening a FIFO for reading normally waits for a writer; there is none here, so a plain open
    // would hang the test.
    EXPECT_TRUE(failed(shared.openFile("fifo", File::Read), Error::Damaged, "fifo: it is not a plain file"));
    EXPECT_TRUE(failed(shared.folder("to-folder"), Error::Damaged, "to-folder: it is a link"));
    EXPECT_TRUE(failed(shared.folder("renamed"), Error::Damaged, "renamed: it is a file where a folder belongs"));
    EXPECT_TRUE(failed(shared.makeFolder("renamed"), Error::Damaged, "renamed: it is a file where a folder belongs"));
    // Opening by path, unlike the folder already held, meets the link that took its place.
    EXPECT_TRUE(failed(Folder::open(folder.path("shared")), Error::Damaged, "shared: it is a link"));
    // On a link, removal takes away the link and leaves its target.
    must(shared.removeTree("to-folder"));
    must(shared.removeFile("to-file"));
    planted.expectVictimsUntouched();

    // Names from outside are plain names, and are shown with their control characters escaped.
    EXPECT_TRUE(failed(shared.removeFile("../victim.txt"), Error::Invalid, "not a plain name"));
    // The line feed in the name is shown as \x0a, which keeps the message on one line.
    EXPECT_TRUE(failed(shared.openFile(QString{"a\nb"}, File::Read), Error::Invalid, "\"a\\x0ab\""));
    // An existing target is refused, even when it is the very file being renamed.
    EXPECT_TRUE(failed(shared.renameNew("renamed", shared, "renamed"), Error::Failed, "the file already exists"));
    planted.expectVictimsUntouched();
}

TEST(SharedFolder, BoundsWhatItReads) {
    const TestFolder folder;
    folder.write("big", QByteArray(3000, 'x'));
    // The limit is inclusive: 3000 bytes pass with a limit of 3000 and fail with 2999.
    EXPECT_EQ(must(readBounded(folder.path("big"), 3000)).size(), 3000);
    EXPECT_TRUE(failed(readBounded(folder.path("big"), 2999), Error::Damaged, folder.path("big") + ": the file holds"));
    // A claimed size must be zero or more and exceed neither what is available nor the limit. Thus
    // 11 fails with 10 available under a limit of 100, and also with 100 available under a limit
    // of 10.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t, bool> cases[] = {
        {10, 10, 10, true}, {0, 0, 10, true}, {-1, 10, 10, false}, {11, 10, 100, false}, {11, 100, 10, false},
    };
    for (const auto& [claimed, available, limit, isTaken] : cases)
        EXPECT_EQ(checkSize("f", claimed, available, limit).has_value(), isTaken) << claimed << ' ' << limit;
}
} // namespace
} // namespace qn
