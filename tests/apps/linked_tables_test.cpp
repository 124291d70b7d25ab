#include "apps/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qn {
namespace {

/// A company in `company/`, one of whose table files lies outside it, reached through a link in `data/`.
struct LinkedTables : Programs {
    LinkedTables() {
        company = "company";
        QDir{folder.path()}.mkpath(company);
        QDir{folder.path()}.mkpath("outside");
        launch({"sql", "insert into outp (recpno, recpdate, remark) values ('AB1', '2024-05-17', 'note')"});
    }

    QString inData(const QString& name) const { return folder.path(company + "/data/" + name); }
};

TEST_F(LinkedTables, ATableReachedThroughALinkIsRefusedNamingTheLinkAndLeftAsItIs) {
    const std::vector<std::pair<const char*, QStringList>> programs{
        {"select", {"sql", "select count(*) as n from outp"}},
        {"insert", {"sql", "insert into outp (recpno, recpdate) values ('AB2', '2024-05-17')"}},
        {"pack", {"pack", "outp"}},
        {"reindex", {"reindex", "outp"}},
    };
    for (const char* file : {"OUTP.DBF", "OUTP.CDX", "OUTP.FPT"}) {
        const QString link = inData(file);
        const QString target = folder.path(QString{"outside/"} + file);
        ASSERT_TRUE(QFile::rename(link, target) && QFile::link(target, link)) << file;
        const QMap<QString, QByteArray> outside = folder.files("outside");
        for (const auto& [program, arguments] : programs) {
            const ProgramRun refused = run("launcher", arguments);
            EXPECT_EQ(refused.status, 1) << file << ", " << program;
            EXPECT_TRUE(refused.errors.contains(link) && refused.errors.contains("連結"))
                << file << ", " << program << ": " << refused.errors.toStdString();
            EXPECT_TRUE(QFileInfo{link}.isSymLink()) << file << ", " << program;
            EXPECT_EQ(folder.files("outside"), outside) << file << ", " << program;
        }
        ASSERT_TRUE(QFile::remove(link) && QFile::rename(target, link)) << file;
    }
    // With the files themselves in place, the table serves as before.
    EXPECT_EQ(launch({"sql", "select count(*) as n from outp"}), "n\n1\n");
}

} // namespace
} // namespace qn
