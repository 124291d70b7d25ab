/*
 * Runs whole maintenance jobs over the databases that the fixture builds and judges them by the
 * rows, the table layout and the files left behind. `makeOldInvoices` gives outp an extra column
 * and a deleted row; `invoices` then tells whether the live rows survived and whether the layout
 * is still the old one. The tests cover a table in use, a failing file operation, links in the
 * back-up's way, the codes that can be typed and the order of the tables. Prompts are answered in
 * advance through `prompts.answers`.
 */
#include "settings/maintenance_fixture.h"

#include "settings/maintenance.h"
#include "settings/maintenance_codes.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

namespace qn {
namespace {

TEST_F(MaintenanceTest, AnUpdateIsRefusedWhileTheSchedulerHoldsATableInAnotherProcess) {
    makeOldInvoices();
    const auto before = folder.files("data");
    // The table is held by a child process through a workspace of its own. The file `holding` is
    // written only after the open, so the parent goes on once the table is really in use.
    Child scheduler{[&] {
        Workspace other{runtime.paths()};
        const auto held = must(other.open("data\\outp"));
        folder.write("holding", "");
        QThread::sleep(60);
    }};
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists("holding"); }, 30'000));
    runtime.tables().setPatience({});
    Maintenance maintenance{runtime, sharedDatabasesPlan()};
    EXPECT_EQ(must(maintenance.updateStructure("BAK\\")), MaintenanceEnd::Refused);
    EXPECT_EQ(prompts.messages().last(), "資料庫:TAX使用中,請離線後,確認無使用者正在使用");
    MaintenancePlan panelsOwn = sharedDatabasesPlan();
    panelsOwn.panelsOwn = true;
    EXPECT_EQ(must(Maintenance{runtime, panelsOwn}.updateStructure("BAK\\")), MaintenanceEnd::Refused);
    EXPECT_EQ(prompts.messages().last(), "本系統目前有使用使用中,請使用者離線後,再執行");
    // A refused update must have changed nothing: the same files, and no back-up begun.
    EXPECT_EQ(folder.files("data"), before);
    EXPECT_FALSE(folder.exists("bak/OUTP.DBF"));
    // The maintain does the databases before it as it goes, and stops at the one in use.
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(must(maintenance.maintain("ZAP")), MaintenanceEnd::Refused);
    // outp is the table in use, so neither its rows nor its layout have changed, although the
    // prompt was answered with Yes.
    EXPECT_EQ(invoices(), std::pair(kept, true));
}

TEST_F(MaintenanceTest, ThePanelOfItsOwnBacksUpWhateverTheCodeWithoutADatedCopyAndInItsOwnWords) {
    makeOldInvoices();
    settings.set(setting::english, u'!');
    MaintenancePlan plan = sharedDatabasesPlan();
    plan.panelsOwn = true;
    Maintenance panel{runtime, plan};
    // Only the upper-case code names the back-up; any other is a folder under `data`, and here an empty one.
    EXPECT_FALSE(panel.updateStructure("bak\\"));
    EXPECT_FALSE(panel.updateStructure("NEW"));
    EXPECT_EQ(invoices(), std::pair(kept, true));

    // Old-layout copies in data/smp turn the typed code into a folder with data to read; the
    // result has the new layout while bak keeps the old one.
    folder.write("data/smp/OUTP.DBF", folder.read("data/OUTP.DBF"));
    folder.write("data/smp/OUTP.FPT", folder.read("data/OUTP.FPT"));
    EXPECT_EQ(must(panel.updateStructure("smp\\")), MaintenanceEnd::Done);
    EXPECT_EQ(invoices(), std::pair(kept, false));
    EXPECT_EQ(invoices("bak\\outp"), std::pair(kept, true)) << "backed up before the rebuild";
    EXPECT_EQ(QDir{folder.path("bak")}.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ(prompts.waits.mid(prompts.waits.indexOf("Data compilation, please wait!"), 2),
              QStringList({"Data compilation, please wait!", "Please wait data reply!"}));
    EXPECT_EQ(prompts.messages().last(), "Data structure update is complete");
}

TEST_F(MaintenanceTest, AFailingFileOperationAtAnyPointLosesNoRow) {
    // Two tables of one database keep the run short; the mechanism is that of the three databases.
    DatabaseDefinition invoicesOnly = taxDatabase();
    std::erase_if(invoicesOnly.tables,
                  [](const TableDefinition& table) { return table.name != "outp" && table.name != "opitem"; });
    invoicesOnly.views.clear();
    MaintenancePlan plan{.databases = {{"TAX", {"OUTP", "OPITEM"}}},
                         .build = [&](Runtime& owner, const BuildHooks& hooks) {
                             return buildDatabases(owner.tables(), "data", {&invoicesOnly, 1}, hooks);
                         }};
    for (const QFileInfo& file : QDir{folder.path("data")}.entryInfoList(QDir::Files)) {
        if (!file.baseName().startsWith("OUTP") && !file.baseName().startsWith("OPITEM"))
            QFile::remove(file.filePath());
    }
    // Turn n lets the n-th file operation fail. The loop has no upper bound of its own: it ends
    // with the first turn whose fault never struck, since the run then had fewer than n operations
    // and went through undisturbed.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        makeOldInvoices();
        clock.time = clock.time.addSecs(1);
        prompts.boxes.clear();
        bool struck = false;
        // The lambda ends the fault's life before the checks, so reading the table back cannot be
        // struck; `struck` has to be read while the fault still exists.
        const Result<MaintenanceEnd> ended = [&] {
            const Fault fault{Fault::Once, operation};
            Result<MaintenanceEnd> result = Maintenance{runtime, plan}.updateStructure("BAK\\");
            struck = fault.struck();
            return result;
        }();
        const auto [found, oldLayout] = invoices();
        ASSERT_EQ(found, kept);
        // After a failure either layout is allowed, but a reported success requires the new one.
        EXPECT_TRUE(!ended || !oldLayout);
        EXPECT_EQ(prompts.messages().contains("資料結構更新完成"), ended.has_value());
        if (!struck)
            break;
    }
}

TEST_F(MaintenanceTest, TheMaintainGoesThroughTheFormsListInItsOrder) {
    QStringList done;
    Maintenance maintenance{runtime, sharedDatabasesPlan(), [&](int count, int total, const QString& table) {
                                done << table + Maintenance::percentage(count, total);
                            }};
    EXPECT_EQ(must(maintenance.maintain("BAK\\")), MaintenanceEnd::Done);
    // One call more than the 37 listed tables: the last has an empty name and stands at 100%.
    ASSERT_EQ(done.size(), listed.size() + 1);
    // The blank keeps RPFMT from matching RPFMT2.
    for (qsizetype n = 0; n < listed.size(); ++n)
        EXPECT_TRUE(done[n].startsWith(listed[n] + ' ')) << n << ' ' << done[n].toStdString();
    // 1 of 37 is 2.7 percent, cut to 2 and padded to four characters before the sign.
    EXPECT_EQ(done.front(), "ADDR   2%");
    EXPECT_EQ(done[listed.size() - 1], "SCHEDULE 100%");
    EXPECT_EQ(done.back(), " 100%");
}

TEST_F(MaintenanceTest, MaintainCodes) {
    makeOldInvoices();
    Maintenance maintenance{runtime, sharedDatabasesPlan()};
    EXPECT_EQ(must(maintenance.maintain("@quit")), MaintenanceEnd::Stays);
    EXPECT_EQ(prompts.messages().last(), "結束資料維護");
    EXPECT_FALSE(maintenance.maintain("@sql SELECT nothing FROM nowhere"));
    EXPECT_NE(prompts.messages().last().left(2), "完成");
    EXPECT_EQ(must(maintenance.maintain("@reindex outp")), MaintenanceEnd::Stays);
    EXPECT_EQ(prompts.messages().last(), "完成reindex outp指令,請繼續<@QUIT結束>");

    // pack on one table removes the deleted row, 3 rows becoming 2, but does not rebuild the
    // table, so the extra column remains.
    EXPECT_EQ(must(maintenance.maintain("#OUTP@pack")), MaintenanceEnd::Done);
    EXPECT_EQ(invoices(), std::pair(kept, true));
    EXPECT_EQ(must(runtime.tables().open("data\\outp"))->rowCount().value(), 2) << "packed";
    EXPECT_EQ(must(maintenance.maintain("zap")), MaintenanceEnd::Done);
    EXPECT_EQ(invoices().first, kept);
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(must(maintenance.maintain("ZAP")), MaintenanceEnd::Done);
    EXPECT_TRUE(invoices().first.isEmpty());
    EXPECT_EQ(Maintenance::percentage(1, 37), "   2%");
    EXPECT_EQ(Maintenance::percentage(37, 37), " 100%");
}

TEST_F(MaintenanceTest, TheBackUpOfAStructureUpdateNeverFollowsALink) {
    makeOldInvoices();
    const TestFolder outside;
    outside.write("keep.txt", "mine");
    outside.write("secret.txt", "private");
    const auto untouched = outside.files();
    QDir{folder.path()}.mkpath("bak");
    // Three links lie in the way: a folder link named .new inside bak, one among the files to be
    // copied and one under the name of a file to be written. Following them would change or copy
    // what is outside.
    QFile::link(outside.path(), folder.path("bak/.new"));
    QFile::link(outside.path("secret.txt"), folder.path("data/secret.txt"));
    QFile::link(outside.path("keep.txt"), folder.path("bak/OUTP.DBF"));
    Maintenance maintenance{runtime, sharedDatabasesPlan()};
    EXPECT_EQ(must(maintenance.updateStructure("BAK\\")), MaintenanceEnd::Done);
    EXPECT_EQ(outside.files(), untouched);
    EXPECT_EQ(invoices("bak\\outp"), std::pair(kept, true));
    // A link can be reported as missing when its target is, so the link itself is looked for as
    // well.
    EXPECT_FALSE(folder.exists("bak/.new") || QFileInfo{folder.path("bak/.new")}.isSymLink());
    EXPECT_FALSE(folder.exists("bak/secret.txt"));
}

// Only 'BAK\' and '@QUIT' are taken in any letter case, the bare panel takes 'BAK\' only in upper case and 'NEW' as a
// folder; the documentation's table is made from the table of codes, as the help of the code box is.
TEST_F(MaintenanceTest, TheTableOfCodesDecidesTheLettersAndTheDocumentation) {
    // `onThePanel` is the answer of isCode with its third argument true. One text can match
    // several kinds: @QUIT is a Command and, by the rule above, Quit too, so the order in which a
    // caller asks matters.
    const struct {
        QString typed;
        CodeWork work;
        bool onTheForm, onThePanel;
    } cases[] = {
        {"BAK\\", CodeWork::BackUp, true, true},
        {"bak\\", CodeWork::BackUp, true, false},
        {"BAK", CodeWork::BackUp, false, false},
        {"@quit", CodeWork::Quit, true, true},
        {"@QUIT", CodeWork::Command, true, true},
        {"ZAP", CodeWork::Empty, true, true},
        {"zap", CodeWork::Empty, false, false},
        {"ZAP ", CodeWork::Empty, false, false},
        {"DEMO", CodeWork::Samples, true, true},
        {"Demo", CodeWork::Samples, false, false},
        {"SMP\\", CodeWork::SampleFolder, true, true},
        {"smp\\", CodeWork::SampleFolder, false, false},
        {"NEW", CodeWork::Fresh, true, false},
        {"new", CodeWork::Fresh, false, false},
        {"#OUTP@pack", CodeWork::TableCommand, true, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(isCode(each.work, each.typed), each.onTheForm) << each.typed.toStdString();
        EXPECT_EQ(isCode(each.work, each.typed, true), each.onThePanel) << each.typed.toStdString();
    }

    QFile docs{QN_SOURCES "/docs/settings.md"};
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    const QString table = maintenanceCodesTable();
    // The table must stand in the document word for word, so a change to the codes needs the same
    // change there.
    EXPECT_TRUE(QString::fromUtf8(docs.readAll()).contains(table)) << "docs/settings.md lacks:\n"
                                                                   << table.toStdString();
}

// The run takes its databases and tables from the catalogue: one that the form's list does not name is maintained
// too, after those that it names.
TEST_F(MaintenanceTest, ATableOrADatabaseAddedToTheCatalogueIsMaintained) {
    std::vector<DatabaseDefinition> catalogue = allDatabases();
    TableDefinition added = catalogue[2].tables.back();
    added.name = "added";
    // Both additions go to the front of their lists, yet must be maintained after the 37 named
    // tables. The table has to be added first, since a database put at the front moves index 2 to
    // another database.
    catalogue[2].tables.insert(catalogue[2].tables.begin(), added);
    added.name = "another";
    catalogue.insert(catalogue.begin(), DatabaseDefinition{"more", {added}, {}});
    must(buildDatabases(runtime.tables(), "data", catalogue));

    QStringList done;
    Maintenance maintenance{runtime, maintenancePlan(catalogue),
                            [&](int, int, const QString& table) { done << table; }};
    EXPECT_EQ(must(maintenance.maintain("BAK\\")), MaintenanceEnd::Done);
    EXPECT_EQ(done, (listed + QStringList{"ADDED", "ANOTHER", ""}));
}

} // namespace
} // namespace qn
