/*
 * Plants files that look like the programs' own work inside and beside a company folder, runs the
 * programs, and compares the files before and after. The fixture builds the company through the
 * launcher, then adds the user's files. The first test crosses every plant with every program in
 * that one company, so later runs meet whatever earlier ones left. The other two tests cover the
 * weekday back-up alone: a user's file in the place of its folder, and a link that another process
 * keeps swapping into the data while the back-up reads it.
 */
#include "apps/fixture.h"
#include "platform/base/paths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>

namespace qn {
namespace {

/// A company in `company/`, a folder of the user's beside it, and the files that each folder of the company holds
/// although no program of ours made them.
struct HostilePlants : Programs {
    HostilePlants() {
        company = "company";
        QDir{folder.path()}.mkpath(company);
        // AB1 is the invoice that the message writer is later told to write, and the last check of
        // the first test counts this single row.
        launch({"sql", "insert into outp (recpno, recpdate, tradetime) values ('AB1', '2024-05-17', '10:30')"});
        launch({"sql", "insert into opitem (recpno) values ('AB1')"});
        launch({"sql", "insert into company (idno) values ('12345675')"});
        // The stored settings are read back and extended, so every other entry stays as it was.
        // The two values set here are what backUpRoot spells out as drives/C/QN_BACK.
        QJsonObject settings = QJsonDocument::fromJson(folder.read(inCompany("sysinit.ovl"))).object();
        settings["_xbkdisk"] = "C";
        settings["_xbkdir"] = "QN_BACK";
        folder.write(inCompany("sysinit.ovl"), QJsonDocument{settings}.toJson());
        // Qt numbers the weekdays from 1 for Monday to 7 for Sunday. With all seven folders in
        // place, the back-up finds an earlier copy of its weekday on whatever day the test runs.
        for (int day = 1; day <= 7; ++day)
            QDir{folder.path()}.mkpath(inCompany(backUpRoot + u'/' + QString::number(day)));
        // The registers planted later name these files without their extensions: "mine" stands for
        // mine.js in prg, mine.txt in tmp and mine.csv in exports. A sweep that matched names by
        // their stem alone would delete them.
        folder.write(inCompany("prg/mine.js"), "1;");
        folder.write(inCompany("upd/qnlog20240516_08.csv"), "the log's only copy");
        folder.write(inCompany("tmp/mine.txt"), "mine");
        folder.write(inCompany("exports/mine.csv"), "mine");
        folder.write("outside/mine.txt", "mine");
        folder.write("outside/secret.txt", "private");
        QFile::setPermissions(folder.path("outside/secret.txt"), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString inCompany(const QString& name) const { return company + u'/' + name; }

    void setTemporaryFolder(const QString& stored) const {
        QJsonObject settings = QJsonDocument::fromJson(folder.read(inCompany("sysinit.ovl"))).object();
        settings["_xtemppath"] = stored;
        folder.write(inCompany("sysinit.ovl"), QJsonDocument{settings}.toJson());
    }

    /// Every file but those that the programs make or rewrite as their work: the back-ups, the tables that they
    /// pack or reindex, the settings, and the registers of work files, whoever put them there.
    QMap<QString, QByteArray> notOurs() const {
        // For example, company/data/GOODS.DBF is left out because pack and reindex are given
        // goods, while company/data/OUTP.DBF stays in the comparison. The last alternative has no
        // company/ in front, so it also covers a register in outside/.
        static const QRegularExpression ours{
            R"(^company/(drives/C/QN_BACK/|data/GOODS\.|xml/C0401/|sysinit\.ovl$)|/\.[0-9a-z]+\.work$)"};
        QMap<QString, QByteArray> files = folder.files();
        files.removeIf([](const auto& file) { return ours.match(file.key()).hasMatch(); });
        return files;
    }

    QString weekdayFolder() const {
        return inCompany(backUpRoot + u'/' + QString::number(QDate::currentDate().dayOfWeek()));
    }

    // Members are initialized before the constructor's body runs, so the body can already use this
    // although it is declared last.
    const QString backUpRoot = "drives/C/QN_BACK";
};

struct Plant {
    const char* name;
    std::function<void(const HostilePlants&)> put;
};

/// A register of work files planted in a folder that a program sweeps, naming what is not a work file.
Plant registerIn(const char* name, const QString& stored, const QString& folder, const QByteArray& names) {
    return {name, [=](const HostilePlants& company) {
                company.setTemporaryFolder(stored.isEmpty() ? "tmp\\" : stored);
                company.folder.write(folder + "/.abc123.work", names);
            }};
}

TEST_F(HostilePlants, NoPlantMakesAnyProgramTouchAFileThatWeDidNotMake) {
    const QString outside = folder.path("outside");
    const Plant plants[] = {
        registerIn("tables in data", "", inCompany("data"), "OUTP\nopitem\n"),
        registerIn("a script", "prg\\", inCompany("prg"), "mine\n"),
        registerIn("the change-log archive", "", inCompany("upd"), "qnlog20240516_08\n"),
        registerIn("a user's file in the temporary folder", "", inCompany("tmp"), "mine\n"),
        registerIn("a user's file in an export folder", "exports\\", inCompany("exports"), "mine\n"),
        registerIn("a temporary folder outside the company", outside + u'\\', "outside", "mine\nsecret\n"),
        {"a plain file where the retired weekday copy goes",
         [](const HostilePlants& company) {
             // The name is the weekday's number between a dot and .old, beside the folder itself:
             // on a Friday, .5.old next to 5.
             company.folder.write(company.inCompany(company.backUpRoot) + u'/' + u'.' +
                                      fileNameOf(company.weekdayFolder()) + ".old",
                                  "junk");
         }},
    };
    const std::pair<const char*, QStringList> programs[] = {
        {"the main program's start", {}}, {"a select", {"sql", "select count(*) as n from outp"}},
        {"pack", {"pack", "goods"}},      {"reindex", {"reindex", "goods"}},
        {"backup7", {"do", "backup7"}},   {"the message writer", {"do", "recptranxml", "AB1", "C0401"}},
    };
    for (const Plant& plant : plants) {
        for (const auto& [program, arguments] : programs) {
            SCOPED_TRACE(std::string{plant.name} + ", " + program);
            // The plant is put back before each program, as the one before may have removed or
            // replaced it. The snapshot comes after it, so that planting does not count as a
            // change.
            plant.put(*this);
            const auto before = notOurs();
            // An empty argument list stands for the main program; every other entry goes to the
            // launcher.
            const ProgramRun done = run(arguments.isEmpty() ? "auturnrecp" : "launcher", arguments);
            EXPECT_EQ(done.status, 0) << done.errors.toStdString();
            EXPECT_EQ(notOurs(), before);
        }
    }
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");
    // Each run made a whole copy and none failed for the plain file that stood in the way.
    EXPECT_EQ(folder.read(weekdayFolder() + "/data/OUTP.DBF"), folder.read(inCompany("data/OUTP.DBF")));
}

TEST_F(HostilePlants, AUsersFileWhereTheWeekdayCopyGoesIsRefusedAndKept) {
    // The fixture made this folder, and a plain file can take its name only once the folder is
    // gone.
    QDir{folder.path(weekdayFolder())}.removeRecursively();
    folder.write(weekdayFolder(), "mine");
    const auto before = folder.files(inCompany(backUpRoot));
    // The second run shows that the first refusal left nothing behind that would let the next one
    // through.
    for (int time = 0; time < 2; ++time) {
        const ProgramRun refused = run("launcher", {"do", "backup7"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.errors.contains(folder.path(weekdayFolder()))) << refused.errors.toStdString();
        auto after = folder.files(inCompany(backUpRoot));
        // The snapshot before was taken when no back-up had run yet, so it holds no lock file; the
        // comparison is about the rest.
        after.remove(".lock");
        EXPECT_EQ(after, before);
    }
}

TEST_F(HostilePlants, ALinkSwappedInDuringTheBackUpIsNeverCopied) {
    folder.write(inCompany("data/notes.txt"), "notes");
    // This text differs from the "private" of the outside file, so that copying this one, which is
    // right, cannot be taken for a leak. Its owner-only mode serves the permission check at the
    // end.
    folder.write(inCompany("data/private.txt"), "the shop's own");
    QFile::setPermissions(folder.path(inCompany("data/private.txt")), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray notes = folder.path(inCompany("data/notes.txt")).toUtf8();
    const QByteArray swap = folder.path(inCompany("data/.swap")).toUtf8();
    ASSERT_TRUE(QFile::link(folder.path("outside/secret.txt"), swap));
    // RENAME_EXCHANGE swaps the two names in one step, so notes.txt exists at every moment, now as
    // the plain file and now as the link to the secret. The paths are converted beforehand, which
    // leaves the loop nothing but the system call and makes the swaps as frequent as possible.
    const Child swapper{[&] {
        for (int time = 0; time < 20'000'000; ++time)
            ::renameat2(AT_FDCWD, notes.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE);
    }};
    const QString copy = weekdayFolder() + "/data";
    // Whether a swap falls between the back-up's look at a file and its reading is chance, so one
    // clean run would prove little.
    for (int time = 0; time < 20; ++time) {
        const ProgramRun done = run("launcher", {"do", "backup7"});
        ASSERT_EQ(done.status, 0) << done.errors.toStdString();
        for (const auto& [name, content] : folder.files(copy).asKeyValueRange())
            EXPECT_NE(content, "private") << name.toStdString();
        EXPECT_EQ(QFile::permissions(folder.path(copy + "/private.txt")),
                  QFile::permissions(folder.path(inCompany("data/private.txt"))));
    }
}

} // namespace
} // namespace qn
