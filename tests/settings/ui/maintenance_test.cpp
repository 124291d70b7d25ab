/*
 * Drives the maintenance form as a user would, by typing a code into its box and clicking Image6
 * for a structure update or Image7 for maintenance, and then checks the messages, the progress
 * display and the table files on disk. The cases start mostly from old invoice tables in the data
 * folder, so a run can be judged by whether their rows survive and whether their layout changes. A
 * form that is released has finished its work, while a refusal or a failure leaves it open, which
 * lets several cases try one code after another on the same form. Refused runs are compared with
 * file contents read beforehand, because they must not touch the data at all.
 */
#include "settings/maintenance_fixture.h"

#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/stext_box.h"
#include "settings/maintenance.h"
#include "settings/maintenance_codes.h"
#include "settings/ui/maintenance_form.h"
#include "settings/ui/maintenance_panel.h"
#include "settings/ui/settings_fixture.h"
#include "support/processes.h"

#include <QDir>
#include <QProgressBar>
#include <QRegularExpression>

namespace qn {
namespace {

/// The maintenance form over the tables of `MaintenanceTest`, with the routines of the settings forms.
class MaintenanceFormTest : public FormsOver<MaintenanceTest> {
public:
    MaintenanceFormTest() { addSettingsForms(registry); }
};

TEST_F(MaintenanceFormTest, AStructureUpdateKeepsRowsAndMemosDropsDeletedRowsAndOldColumnsAndBacksUpTwice) {
    makeOldInvoices();
    MaintenanceForm form{runtime};
    show(form);
    EXPECT_EQ(form.panel().code(), "BAK\\");
    user::click(form.control("Image6"));
    ASSERT_TRUE(form.isReleased()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(prompts.messages().last(), "資料結構更新完成");
    // The percentage is right-aligned in four places before the sign, which gives 100 one leading
    // blank and 62 two.
    EXPECT_EQ(form.panel().Stextbox1->value().text(), " 100%");
    // The tables are made and filled in the order of the form's list.
    // Below the wait text, which stays shown meanwhile.
    QStringList made = prompts.waits.filter(QRegularExpression{"Creating table "});
    // Reduces a wait text such as "Creating table ADDR..." under its first line to ADDR. A text
    // that differs anywhere from the pattern is left whole, so the comparison with the list fails
    // on a changed wording as well as on a changed order.
    made.replaceInStrings(QRegularExpression{"^資料回覆中請稍後!\rCreating table (\\w+)\\.\\.\\.$"}, "\\1");
    EXPECT_EQ(made, listed);

    // The flag in the pair tells the layouts apart: false for the rebuilt table, true for the
    // backup that still has the old one.
    EXPECT_EQ(invoices(), std::pair(kept, false));
    EXPECT_EQ(invoices("bak\\outp").second, true);
    EXPECT_TRUE(folder.exists("bak/20240517_093000/OUTP.DBF"));
    EXPECT_EQ(folder.read("bak/20240517_093000/OUTP.DBF"), folder.read("bak/OUTP.DBF"));
    // A reader outside the program opens the result, so the header, the code page and the memo
    // file have to be right for others too, not just for the code that wrote them.
    const QString read = runPython("import dbfread\n"
                                   "rows = list(dbfread.DBF('data/OUTP.DBF', encoding='cp950'))\n"
                                   "print(len(rows), 'OLDCOL' in rows[0], rows[0]['REMARK'])\n",
                                   folder.path());
    EXPECT_EQ(read.trimmed(), "2 False " + memos[0]);
}

TEST_F(MaintenanceFormTest, ACodeWhoseFolderHoldsNoTableStopsBeforeTheRebuildAndSaysWhy) {
    makeOldInvoices();
    // The raw bytes are kept, since a rebuild that happened to give the same rows would still
    // count as a change.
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
    // One form serves the whole list, because a refusal keeps it open. Selecting everything in the
    // box first makes the typed code replace the one before it instead of being added to it.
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
    // The refusal comes before the backup step too, so no copy may have appeared in bak.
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

// A table absent under the code matters only if the current one has rows to lose. COMPANY and OUTP
// have rows and are named; ADDR is absent as well but empty, so the message passes over it.
TEST_F(MaintenanceFormTest, AFolderCodeWhoseFolderLacksTablesThatHoldRowsChangesNothingAndNamesThem) {
    makeOldInvoices();
    {
        // Gives COMPANY a row, without which its missing copy would not be a reason to refuse. The
        // block ends the transaction and lets go of the table before the files are copied below.
        const auto company = must(runtime.tables().open("data\\company"));
        Transaction transaction{runtime.tables()};
        must(company->append({{"titleno", "A01"}, {"titlename", "青山茶行"}}));
        must(transaction.commit());
    }
    // An older copy under the prefix OLD, of every table but COMPANY and OUTP; ADDR is missing too, and empty now.
    for (const QFileInfo& file : QDir{folder.path("data")}.entryInfoList(QDir::Files))
        if (const QString name = file.baseName().toUpper();
            listed.contains(name) && name != "COMPANY" && name != "OUTP" && name != "ADDR") {
            // Copies ADDRESS-like pairs by base name, so a memo file goes along with its table.
            // The directory list was taken before the loop, so the new OLD files are not visited
            // in turn.
            ASSERT_TRUE(QFile::copy(file.filePath(), folder.path("data/OLD" + file.fileName())));
        }
    // Taken after the copying, so the OLD files belong to the state that the refused update must
    // leave alone.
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
            // QFile::copy does not overwrite an existing file and returns false instead; these two
            // names are still free because the first loop left them out.
            ASSERT_TRUE(QFile::copy(file.filePath(), folder.path("data/OLD" + file.fileName())));
        }
    // The box still holds OLD from the refused attempt, so the same code now succeeds purely
    // because the files are there.
    user::click(form.control("Image6"));
    ASSERT_TRUE(form.isReleased()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(invoices(), std::pair(kept, false));
    EXPECT_EQ(runPython("import dbfread\n"
                        "print([r['TITLENAME'] for r in dbfread.DBF('data/COMPANY.DBF', encoding='cp950')])\n",
                        folder.path())
                  .trimmed(),
              "['青山茶行']");
}

// A code of the form #TABLE@command gives one table its own command. That command is checked
// before the run begins, so a bad one for OUTP also spares the tables that come earlier in the
// list.
TEST_F(MaintenanceFormTest, AMaintainWhoseTableCommandCannotRunStopsBeforeTheFirstTable) {
    makeOldInvoices();
    const auto before = folder.files("data");
    MaintenanceForm form{runtime};
    show(form);
    // The cases are an empty command, an unknown word and a quote left open. The expected texts
    // are beginnings only, as the check below uses startsWith, and the end of the message is
    // tested separately.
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
        // No percentage may show, as the run has not reached its first table.
        EXPECT_EQ(form.panel().Stextbox1->value().text().trimmed(), "");
        EXPECT_TRUE(folder.files("data") == before) << "not one table was packed";
    }
}

TEST_F(MaintenanceFormTest, ZapAndDemoAskOnceAndDoWhatTheAnswerSays) {
    makeOldInvoices();
    // The sample tables: the invoices as they are now.
    for (const char* file : {"OUTP.DBF", "OUTP.FPT"})
        folder.write(QString{"SMP/"} + file, folder.read(QString{"data/"} + file));
    const auto before = folder.files("data");
    // Runs one code on a fresh form with a single prepared answer. The boxes are cleared first so
    // that the count covers this run alone, and the emptied answer list proves that the question
    // was really put. The form must close on Yes and stay open on No. The question text is
    // returned, or an empty string if none came, since value(0) tolerates an empty list.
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
    // The 37 tables agree with the failure case further down: 23 done, one unfinished and 13
    // untouched.
    EXPECT_TRUE(zap.startsWith("Empty every table? ZAP removes all the rows of the 37 tables of ST, GA, TAX"));
    for (const QString& table : listed)
        EXPECT_TRUE(zap.contains(table)) << table.toStdString();
    EXPECT_TRUE(folder.files("data") == before) << "nothing packed or emptied";
    EXPECT_TRUE(run("DEMO", Answer::No).startsWith("Load the sample data?"));
    EXPECT_TRUE(folder.files("data") == before);

    // ZAP runs before DEMO on purpose: with the invoices gone, the rows found after DEMO can have
    // come only from the sample folder.
    run("ZAP", Answer::Yes);
    EXPECT_TRUE(invoices().first.isEmpty());
    EXPECT_EQ(prompts.messages().last(), "資料索引完成");
    run("DEMO", Answer::Yes);
    EXPECT_EQ(invoices(), std::pair(kept, false)) << "the sample's rows, in the new layout";
    EXPECT_EQ(prompts.messages().last(), "資料結構更新完成");
}

TEST_F(MaintenanceFormTest, AStatementThatCannotRunIsRefusedBeforeTheFirstTableAndAFailureMidwaySaysWhereItStopped) {
    makeOldInvoices();
    const auto before = folder.files("data");
    MaintenanceForm form{runtime};
    show(form);
    // Types a code over the previous one, starts the maintenance and returns the last message. It
    // can be called repeatedly only while the form stays open, which holds for each code used
    // here.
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
    // The bar stops at the tables finished: 23 of 37 is 62.16 percent, shown as 62.
    EXPECT_EQ(form.panel().Stextbox1->value().text(), "  62%");
    // The failed statement has left the invoice rows as they were, and the old layout stands.
    EXPECT_EQ(invoices(), std::pair(kept, true));

    // Every statement is prepared first: a quote left open in the second stops the run before the first runs.
    const QString refused = maintain("#OUTP@sql delete from outp; update outp set remark = 'x");
    // The first statement is valid and would empty OUTP if statements ran as they were read. The
    // message counts them from 1 and quotes the rest of the text from the open quote on.
    EXPECT_EQ(refused, "The code '#OUTP@sql delete from outp; update outp set remark = 'x' gives the table OUTP the "
                       "command 'sql delete from outp; update outp set remark = 'x', which cannot run: statement 2 "
                       "(update outp set remark = 'x): the statement cannot be read from 'x on: a quote is not "
                       "closed, or a character is out of place\nNo table was maintained.");
    EXPECT_EQ(form.panel().Stextbox1->value().text().trimmed(), "") << "the earlier run's progress is gone";
    // One below the minimum is the value a QProgressBar has after reset, when it shows no progress
    // at all.
    EXPECT_EQ(form.panel().Shape2->value(), form.panel().Shape2->minimum() - 1);
    // An unknown column, a script that does not exist and an unknown name after pack are found in
    // the same check before the run.
    for (const QString& code : {QString{"#OUTP@sql update outp set nosuch = 1"}, QString{"#OUTP@do nosuchscript"},
                                QString{"#OUTP@pack nosuch"}})
        EXPECT_TRUE(maintain(code).endsWith("No table was maintained.")) << code.toStdString();
    EXPECT_EQ(invoices(), std::pair(kept, true));
}

// The help of the code box is made from the table of codes, a line for each.
TEST_F(MaintenanceFormTest, TheHelpOfTheCodeBoxIsTheTableOfCodes) {
    MaintenanceForm form{runtime};
    show(form);
    const QStringList help = form.panel().Getkey1->Text1->toolTip().split('\n');
    // The signed size matches the signed type of QStringList::size, and the assertion stops the
    // test before the line at index 5 is read from a list of the wrong length.
    ASSERT_EQ(help.size(), std::ssize(maintenanceCodes()));
    EXPECT_TRUE(help[5].startsWith("BAK\\ (in any letter case; on the bare panel: exactly) — Maintain: packs and"))
        << help[5].toStdString();
}

} // namespace
} // namespace qn
