#include "settings_fixture.h"

#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/stext_box.h"
#include "platform/table/transaction.h"
#include "schema/builders.h"
#include "settings/maintenance.h"
#include "settings/maintenance_codes.h"
#include "settings/ui/maintenance_form.h"
#include "settings/ui/maintenance_panel.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QDir>
#include <QProgressBar>
#include <QRegularExpression>
#include <QThread>

namespace qn {
namespace {

/// The maintenance form's list, in the order of every run.
const QStringList listed{"ADDR",     "CTM",      "GOODS",     "POSGSET",    "SALES",    "SEQNO",    "COMPANY",
                         "PHMST",    "PHRASE",   "RECPSEQ",   "RPHEAD",     "RPHITEM",  "TAXSEQNO", "USERMARK",
                         "WORDSET",  "WORDSET8", "BLANKRECP", "BLANKRECPI", "LOVECODE", "OBRECP",   "OBRITEM",
                         "OBRSEQNO", "OPITEM",   "OUTP",      "SERSEQNO",   "DATYPE",   "ELSRECP",  "ELSRITEM",
                         "RPFMT",    "RPFMT2",   "SALETYPE",  "STAX",       "TAX",      "TAXMARK",  "TRECP",
                         "TRECITEM", "SCHEDULE"};

const QStringList memos{"中文備註一：許功蓋", "已刪除的列", "第三張發票\n兩行"};

class MaintenanceTest : public SettingsTest {
public:
    MaintenanceTest() { must(buildDatabases(runtime.tables(), "data", allDatabases())); }

    /// `outp` as an older program left it: a column more, three rows with memos, the second deleted.
    void makeOldInvoices() {
        Workspace& tables = runtime.tables();
        TableDefinition old = *tables.declaredTable("outp");
        std::vector<Field> fields = old.structure.fields();
        fields.push_back(must(Field::parse("oldcol C(5)")));
        old.structure = Structure{fields};
        const auto table = must(tables.create("data\\outp", old));
        Transaction transaction{tables};
        for (int n = 0; n < memos.size(); ++n)
            must(table->append(
                {{"recpno", QString{"AB%1"}.arg(n + 1, 8, 10, QChar{u'0'})}, {"remark", memos[n]}, {"oldcol", "x"}}));
        must(table->setDeleted(2));
        must(transaction.commit());
    }

    /// The live rows' memos, and whether the extra column is there.
    std::pair<QStringList, bool> invoices(const QString& path = "data\\outp") {
        const auto table = must(runtime.tables().open(path));
        QStringList found;
        must(table->scan([&](const Record& record) -> Result<bool> {
            if (!record.isDeleted())
                found << must(table->value(record, *must(table->field("remark")))).text();
            return true;
        }));
        return {found, table->structure().has("oldcol")};
    }
};

const QStringList kept{memos[0], memos[2]};

TEST_F(MaintenanceTest, AStructureUpdateKeepsRowsAndMemosDropsDeletedRowsAndOldColumnsAndBacksUpTwice) {
    makeOldInvoices();
    MaintenanceForm form{runtime};
    show(form);
    EXPECT_EQ(form.panel().code(), "BAK\\");
    user::click(form.control("Image6"));
    ASSERT_TRUE(form.isReleased()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(prompts.messages().last(), "資料結構更新完成");
    EXPECT_EQ(form.panel().Stextbox1->value().text(), " 100%");
    // The tables are made and filled in the order of the form's list.
    // Below the wait text, which stays shown meanwhile.
    QStringList made = prompts.waits.filter(QRegularExpression{"Creating table "});
    made.replaceInStrings(QRegularExpression{"^資料回覆中請稍後!\rCreating table (\\w+)\\.\\.\\.$"}, "\\1");
    EXPECT_EQ(made, listed);

    EXPECT_EQ(invoices(), std::pair(kept, false));
    EXPECT_EQ(invoices("bak\\outp").second, true);
    EXPECT_TRUE(folder.exists("bak/20240517_093000/OUTP.DBF"));
    EXPECT_EQ(folder.read("bak/20240517_093000/OUTP.DBF"), folder.read("bak/OUTP.DBF"));
    const QString read = runPython("import dbfread\n"
                                   "rows = list(dbfread.DBF('data/OUTP.DBF', encoding='cp950'))\n"
                                   "print(len(rows), 'OLDCOL' in rows[0], rows[0]['REMARK'])\n",
                                   folder.path());
    EXPECT_EQ(read.trimmed(), "2 False " + memos[0]);
}

TEST_F(MaintenanceTest, ACodeWhoseFolderHoldsNoTableStopsBeforeTheRebuildAndSaysWhy) {
    makeOldInvoices();
    const QByteArray before = folder.read("data/OUTP.DBF");
    MaintenanceForm form{runtime};
    show(form);
    // A code without its backslash names files in the data folder; 'S' would even fill TAX from STAX.
    const std::pair<QString, QString> refusals[] = {
        {"BAK", "The code 'BAK' does not end in a backslash, so it names files such as data\\BAKADDR.DBF"},
        {"ZAP", "The code 'ZAP' does not end in a backslash, so it names files such as data\\ZAPADDR.DBF"},
        {"BA", "The code 'BA' does not end in a backslash"},
        {"S", "The code 'S' would fill the table TAX with the rows of the table STAX."},
        {"nothing\\", "The folder 'nothing\\' holds none of the tables."},
        {".\\", "The code '.\\' names the data folder itself"},
        {"SMP\\", "The folder 'SMP\\' holds none of the tables."},
    };
    for (const auto& [code, reason] : refusals) {
        SCOPED_TRACE(code.toStdString());
        form.focus(form.panel().Getkey1->Text1);
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::type(code);
        user::click(form.control("Image6"));
        ASSERT_FALSE(form.isReleased());
        EXPECT_TRUE(prompts.messages().last().startsWith(reason)) << prompts.messages().last().toStdString();
        EXPECT_FALSE(prompts.messages().last().contains("資料目錄本身"));
        EXPECT_EQ(folder.read("data/OUTP.DBF"), before);
    }
    EXPECT_FALSE(folder.exists("bak/OUTP.DBF"));
    // An empty code is refused as well, and nothing changed for another program either.
    EXPECT_FALSE((Maintenance{runtime, sharedDatabasesPlan()}.updateStructure("")));
    EXPECT_EQ(invoices(), std::pair(kept, true));
    const QString read = runPython("import dbfread\n"
                                   "rows = list(dbfread.DBF('data/OUTP.DBF', encoding='cp950'))\n"
                                   "print(len(rows), 'OLDCOL' in rows[0])\n",
                                   folder.path());
    EXPECT_EQ(read.trimmed(), "2 True");
}

TEST_F(MaintenanceTest, AFolderCodeWhoseFolderLacksTablesThatHoldRowsChangesNothingAndNamesThem) {
    makeOldInvoices();
    {
        const auto company = must(runtime.tables().open("data\\company"));
        Transaction transaction{runtime.tables()};
        must(company->append({{"titleno", "A01"}, {"titlename", "青山茶行"}}));
        must(transaction.commit());
    }
    // An older copy under the prefix OLD, of every table but COMPANY and OUTP; ADDR is missing too, and empty now.
    for (const QFileInfo& file : QDir{folder.path("data")}.entryInfoList(QDir::Files))
        if (const QString name = file.baseName().toUpper();
            listed.contains(name) && name != "COMPANY" && name != "OUTP" && name != "ADDR") {
            ASSERT_TRUE(QFile::copy(file.filePath(), folder.path("data/OLD" + file.fileName())));
        }
    const auto before = folder.files("data");
    MaintenanceForm form{runtime};
    show(form);
    form.focus(form.panel().Getkey1->Text1);
    user::press(Qt::Key_A, Qt::ControlModifier);
    user::type("OLD");
    user::click(form.control("Image6"));
    ASSERT_FALSE(form.isReleased());
    EXPECT_EQ(prompts.messages().last(),
              "The code 'OLD' has no rows for the tables COMPANY (no data\\OLDCOMPANY.DBF), OUTP (no "
              "data\\OLDOUTP.DBF), which hold rows now: the update would leave them empty. The data was not updated.");
    EXPECT_TRUE(folder.files("data") == before);
    EXPECT_FALSE(folder.exists("bak/OUTP.DBF"));

    // With the two tables there as well, the update takes their rows.
    for (const QFileInfo& file : QDir{folder.path("data")}.entryInfoList(QDir::Files))
        if (const QString name = file.baseName().toUpper(); name == "COMPANY" || name == "OUTP") {
            ASSERT_TRUE(QFile::copy(file.filePath(), folder.path("data/OLD" + file.fileName())));
        }
    user::click(form.control("Image6"));
    ASSERT_TRUE(form.isReleased()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(invoices(), std::pair(kept, false));
    EXPECT_EQ(runPython("import dbfread\n"
                        "print([r['TITLENAME'] for r in dbfread.DBF('data/COMPANY.DBF', encoding='cp950')])\n",
                        folder.path())
                  .trimmed(),
              "['青山茶行']");
}

TEST_F(MaintenanceTest, AMaintainWhoseTableCommandCannotRunStopsBeforeTheFirstTable) {
    makeOldInvoices();
    const auto before = folder.files("data");
    MaintenanceForm form{runtime};
    show(form);
    const std::pair<QString, QString> codes[] = {
        {"#OUTP@", "The code '#OUTP@' gives the table OUTP the command '', which cannot run: \"\": not a command"},
        {"#OUTP@frob outp",
         "The code '#OUTP@frob outp' gives the table OUTP the command 'frob outp', which cannot run: \"frob\": not"},
        {"#OPITEM@pack \"outp",
         "The code '#OPITEM@pack \"outp' gives the table OPITEM the command 'pack \"outp', which cannot run:"},
    };
    for (const auto& [code, reason] : codes) {
        SCOPED_TRACE(code.toStdString());
        form.focus(form.panel().Getkey1->Text1);
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::type(code);
        user::click(form.control("Image7"));
        ASSERT_FALSE(form.isReleased());
        EXPECT_TRUE(prompts.messages().last().startsWith(reason)) << prompts.messages().last().toStdString();
        EXPECT_TRUE(prompts.messages().last().endsWith("No table was maintained."));
        EXPECT_EQ(form.panel().Stextbox1->value().text().trimmed(), "");
        EXPECT_TRUE(folder.files("data") == before) << "not one table was packed";
    }
}

TEST_F(MaintenanceTest, ZapAndDemoAskOnceAndDoWhatTheAnswerSays) {
    makeOldInvoices();
    // The sample tables: the invoices as they are now.
    for (const char* file : {"OUTP.DBF", "OUTP.FPT"})
        folder.write(QString{"SMP/"} + file, folder.read(QString{"data/"} + file));
    const auto before = folder.files("data");
    const auto run = [&](const QString& code, Answer answer) {
        auto form = std::make_unique<MaintenanceForm>(runtime);
        show(*form);
        form->focus(form->panel().Getkey1->Text1);
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::type(code);
        prompts.boxes.clear();
        prompts.answers = {answer};
        user::click(form->control("Image7"));
        EXPECT_TRUE(prompts.answers.empty());
        QStringList questions;
        for (const Box& box : prompts.boxes)
            if (box.icon == Box::Icon::Question)
                questions << box.text;
        EXPECT_EQ(questions.size(), 1) << questions.join('\n').toStdString();
        EXPECT_EQ(form->isReleased(), answer == Answer::Yes);
        return questions.value(0);
    };

    const QString zap = run("ZAP", Answer::No);
    EXPECT_TRUE(zap.startsWith("Empty every table? ZAP removes all the rows of the 37 tables of ST, GA, TAX"));
    for (const QString& table : listed)
        EXPECT_TRUE(zap.contains(table)) << table.toStdString();
    EXPECT_TRUE(folder.files("data") == before) << "nothing packed or emptied";
    EXPECT_TRUE(run("DEMO", Answer::No).startsWith("Load the sample data?"));
    EXPECT_TRUE(folder.files("data") == before);

    run("ZAP", Answer::Yes);
    EXPECT_TRUE(invoices().first.isEmpty());
    EXPECT_EQ(prompts.messages().last(), "資料索引完成");
    run("DEMO", Answer::Yes);
    EXPECT_EQ(invoices(), std::pair(kept, false)) << "the sample's rows, in the new layout";
    EXPECT_EQ(prompts.messages().last(), "資料結構更新完成");
}

TEST_F(MaintenanceTest, AStatementThatCannotRunIsRefusedBeforeTheFirstTableAndAFailureMidwaySaysWhereItStopped) {
    makeOldInvoices();
    const auto before = folder.files("data");
    MaintenanceForm form{runtime};
    show(form);
    const auto maintain = [&](const QString& code) {
        form.focus(form.panel().Getkey1->Text1);
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::type(code);
        user::click(form.control("Image7"));
        return prompts.messages().last();
    };
    // Stopped at OUTP by a value too wide for its field: 23 tables done, OUTP unfinished, 13 untouched.
    const QString midway = maintain("#OUTP@sql update outp set amount = 12345678901234");
    ASSERT_FALSE(form.isReleased());
    EXPECT_TRUE(midway.startsWith("The maintenance stopped at the table OUTP: ")) << midway.toStdString();
    EXPECT_TRUE(midway.endsWith("The 23 tables before it were maintained; OUTP was not finished, and these 13 were "
                                "not touched: SERSEQNO, DATYPE, ELSRECP, ELSRITEM, RPFMT, RPFMT2, SALETYPE, STAX, "
                                "TAX, TAXMARK, TRECP, TRECITEM, SCHEDULE."))
        << midway.toStdString();
    EXPECT_EQ(form.panel().Stextbox1->value().text(), "  62%");
    EXPECT_EQ(invoices(), std::pair(kept, true));

    // Every statement is prepared first: a quote left open in the second stops the run before the first runs.
    const QString refused = maintain("#OUTP@sql delete from outp; update outp set remark = 'x");
    EXPECT_EQ(refused, "The code '#OUTP@sql delete from outp; update outp set remark = 'x' gives the table OUTP the "
                       "command 'sql delete from outp; update outp set remark = 'x', which cannot run: statement 2 "
                       "(update outp set remark = 'x): the statement cannot be read from 'x on: a quote is not "
                       "closed, or a character is out of place\nNo table was maintained.");
    EXPECT_EQ(form.panel().Stextbox1->value().text().trimmed(), "") << "the earlier run's progress is gone";
    EXPECT_EQ(form.panel().Shape2->value(), form.panel().Shape2->minimum() - 1);
    for (const QString& code : {QString{"#OUTP@sql update outp set nosuch = 1"}, QString{"#OUTP@do nosuchscript"},
                                QString{"#OUTP@pack nosuch"}})
        EXPECT_TRUE(maintain(code).endsWith("No table was maintained.")) << code.toStdString();
    EXPECT_EQ(invoices(), std::pair(kept, true));
}

TEST_F(MaintenanceTest, AnUpdateIsRefusedWhileTheSchedulerHoldsATableInAnotherProcess) {
    makeOldInvoices();
    const auto before = folder.files("data");
    Child scheduler{[&] {
        Workspace other{runtime.paths()};
        const auto held = must(other.open("data\\outp"));
        folder.write("holding", "");
        QThread::sleep(60);
    }};
    ASSERT_TRUE(user::waitUntil([&] { return folder.exists("holding"); }));
    runtime.tables().setPatience({});
    Maintenance maintenance{runtime, sharedDatabasesPlan()};
    EXPECT_EQ(must(maintenance.updateStructure("BAK\\")), MaintenanceEnd::Refused);
    EXPECT_EQ(prompts.messages().last(), "資料庫:TAX使用中,請離線後,確認無使用者正在使用");
    MaintenancePlan panelsOwn = sharedDatabasesPlan();
    panelsOwn.panelsOwn = true;
    EXPECT_EQ(must(Maintenance{runtime, panelsOwn}.updateStructure("BAK\\")), MaintenanceEnd::Refused);
    EXPECT_EQ(prompts.messages().last(), "本系統目前有使用使用中,請使用者離線後,再執行");
    EXPECT_EQ(folder.files("data"), before);
    EXPECT_FALSE(folder.exists("bak/OUTP.DBF"));
    // The maintain does the databases before it as it goes, and stops at the one in use.
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(must(maintenance.maintain("ZAP")), MaintenanceEnd::Refused);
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
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        makeOldInvoices();
        clock.time = clock.time.addSecs(1);
        prompts.boxes.clear();
        bool struck = false;
        const Result<MaintenanceEnd> ended = [&] {
            const Fault fault{Fault::Once, operation};
            Result<MaintenanceEnd> result = Maintenance{runtime, plan}.updateStructure("BAK\\");
            struck = fault.struck();
            return result;
        }();
        const auto [found, oldLayout] = invoices();
        ASSERT_EQ(found, kept);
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
    ASSERT_EQ(done.size(), listed.size() + 1);
    for (qsizetype n = 0; n < listed.size(); ++n)
        EXPECT_TRUE(done[n].startsWith(listed[n] + ' ')) << n << ' ' << done[n].toStdString();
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
    QFile::link(outside.path(), folder.path("bak/.new"));
    QFile::link(outside.path("secret.txt"), folder.path("data/secret.txt"));
    QFile::link(outside.path("keep.txt"), folder.path("bak/OUTP.DBF"));
    Maintenance maintenance{runtime, sharedDatabasesPlan()};
    EXPECT_EQ(must(maintenance.updateStructure("BAK\\")), MaintenanceEnd::Done);
    EXPECT_EQ(outside.files(), untouched);
    EXPECT_EQ(invoices("bak\\outp"), std::pair(kept, true));
    EXPECT_FALSE(folder.exists("bak/.new") || QFileInfo{folder.path("bak/.new")}.isSymLink());
    EXPECT_FALSE(folder.exists("bak/secret.txt"));
}

// Only 'BAK\' and '@QUIT' are taken in any letter case, the bare panel takes 'BAK\' only in upper case and 'NEW' as a
// folder; the help of the code box and the documentation's table are made from the same table of codes.
TEST_F(MaintenanceTest, TheTableOfCodesDecidesTheLettersTheHelpAndTheDocumentation) {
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

    MaintenanceForm form{runtime};
    show(form);
    const QStringList help = form.panel().Getkey1->Text1->toolTip().split('\n');
    ASSERT_EQ(help.size(), std::ssize(maintenanceCodes()));
    EXPECT_TRUE(help[5].startsWith("BAK\\ (in any letter case; on the bare panel: exactly) — Maintain: packs and"))
        << help[5].toStdString();

    QFile docs{QN_SOURCES "/docs/settings.md"};
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    const QString table = maintenanceCodesTable();
    EXPECT_TRUE(QString::fromUtf8(docs.readAll()).contains(table)) << "docs/settings.md lacks:\n"
                                                                   << table.toStdString();
}

// The run takes its databases and tables from the catalogue: one that the form's list does not name is maintained
// too, after those that it names.
TEST_F(MaintenanceTest, ATableOrADatabaseAddedToTheCatalogueIsMaintained) {
    std::vector<DatabaseDefinition> catalogue = allDatabases();
    TableDefinition added = catalogue[2].tables.back();
    added.name = "added";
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
