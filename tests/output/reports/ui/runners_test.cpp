/*
 * Runs reports through xReport2, xReport, printReport and bz_rpt2pdf and checks what reaches the
 * paper, the folder, the desktop and the user. The prompts and the desktop record messages and
 * calls, which the assertions read afterwards. Settings, answers and window handlers have to be in
 * place before the runner is called. Settings and files carry over from one run to the next within
 * a test, so the order of the steps matters.
 */
#include "core/messages.h"
#include "fixture.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/reports/positions.h"
#include "output/ui/print_bar.h"

#include <QBoxLayout>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Runners : public ReportFormTest {
protected:
    Result<> exportData() { return xReport2(runtime, run_code::exportData, job, 0, 0, "ex_form", nTotpage); }

    /// What the spreadsheet program was given last.
    QByteArray openedSheet() const {
        // With no calls the index is -1, for which value() gives an empty string. section() keeps
        // only what follows the folder path and its slash.
        return folder.read(desktop.calls.value(desktop.calls.size() - 1).section(folder.path() + u'/', 1));
    }
};

TEST_F(Runners, TheBarPrintsAllPagesUnlessBothBoundsAreGiven) {
    BlankForm form{runtime};
    PrtSeter* bar = nullptr;
    // bar stays null until the form is built by show(), so onRun can only be set after that.
    form.onBuild = [&] { form.setLayout(layout::column({bar = form.add<PrtSeter>("prtseter1")})); };
    show(form);
    bar->onRun = [&](const PrintRun& run) {
        succeeded(runtime, xReport2(runtime, run.lnPrint, job, run.lnBpageno, run.lnEpageno, {}, nTotpage));
    };
    // An open bound such as 5- prints all seven pages, and 6-99 is cut to 6 and 7. 8-9 starts past
    // the end, so nothing is printed and the message below appears.
    for (const auto& [typed, printed] : {std::pair{"5-", "1234567"}, {"3-3", "3"}, {"6-99", "67"}, {"8-9", ""}}) {
        whenOpen("getppage", choosingPages(typed));
        user::rightClick(bar->prtbtn);
        EXPECT_EQ(takePages(), printed) << typed;
    }
    EXPECT_THAT(prompts.messages(), ElementsAre("list: there are no pages 8-9; the report ends at page 7"));
    EXPECT_EQ(prompts.waits.front(), "報表資料整理中,請稍後!....");
    EXPECT_EQ(prompts.waitText, "");
}

TEST_F(Runners, PagesAreCountedAsTheModeSays) {
    saveForm("list", "detail 6\nsummary 6\nfield 0 0 90 6 | kind + nTotpage");
    job.variables = {{"kind", "total"}};
    // Each case holds the setting, the nTotpage passed in and the one expected back. Under '0' the
    // values 0, -1 and -2 become the counted 6 while -3 and 12 stay; '1' replaces even 12, and '2'
    // even -3.
    const std::tuple<char, int, int> cases[] = {{'0', 0, 6},   {'0', -1, 6}, {'0', -2, 6}, {'0', -3, -3},
                                                {'0', 12, 12}, {'1', 12, 6}, {'2', -3, 6}};
    for (const auto& [always, mode, total] : cases) {
        settings.set(setting::alwaysCountPages, QLatin1Char{always});
        // Starting from the last row lets the row number 1 below prove that the run went back to
        // the first.
        must(rows.last());
        must(xReport2(runtime, run_code::print, job, 0, 0, {}, nTotpage = mode));
        EXPECT_EQ(nTotpage, total);
        EXPECT_EQ(rows.rowNumber(), 1);
    }
    EXPECT_EQ(pdfText("paper.pdf").trimmed(), "total6");

    prompts.waits.clear();
    // The setting is still '2' from the last case, yet run code 4 neither counts nor shows a wait
    // text.
    must(xReport2(runtime, 4, job, 0, 0, {}, nTotpage = 0));
    EXPECT_EQ(nTotpage, 0);
    EXPECT_THAT(prompts.waits, IsEmpty());
}

TEST_F(Runners, WhatIsMissingIsAFailure) {
    EXPECT_TRUE(failed(printReport(runtime, {"nosuch", rows}), Error::Missing, "nosuch"));
    desktop.paperFile = folder.path("no/folder.pdf");
    EXPECT_TRUE(failed(printReport(runtime, job), Error::Failed, "cannot print"));
    EXPECT_TRUE(failed(xReport2(runtime, run_code::exportData, job, 0, 0, "../x", nTotpage), Error::Invalid));
}

TEST_F(Runners, WithoutAnExportProgramTheRowsOrTheTemplateAreOffered) {
    rows = Cursor::inMemory(must(Structure::parse({"name C(20)", "amount N(8,2)"})),
                            {{"=cmd|x", -1.5_d}, {"hidden", 0}, {"@許,a", 2}, {"\t+1", 3}, {"\r=1", 4}});
    rows.setFilter([](const Row& row) { return row["name"] != "hidden"; });
    // Text starting with =, @, a tab or a carriage return gets an apostrophe, so that a
    // spreadsheet takes it as text; the number -1.5 stays bare. A comma or carriage return also
    // puts the field in quotes.
    const QByteArray sheet = "\uFEFFname,amount\r\n'=cmd|x,-1.5\r\n\"'@許,a\",2\r\n'\t+1,3\r\n\"'\r=1\",4\r\n";

    // The first No declines the raw rows and leads to the second question. Declining that too is
    // still a success and writes nothing to prg.
    prompts.answers = {Answer::No, Answer::No};
    must(exportData());
    EXPECT_THAT(prompts.messages(),
                ElementsAre("匯出格式檔未製作,檔名:ex_form.js  !以原始資料匯出EXCEL", "自動產生匯出格式檔:ex_form.js"));
    EXPECT_THAT(folder.files("prg").keys(), IsEmpty());

    prompts.answers = {Answer::Yes};
    must(exportData());
    EXPECT_EQ(openedSheet(), sheet);

    folder.write("prg/stdrptexport.txt", "notes");
    // A link named like the template is not copied: what it points to may lie anywhere.
    folder.write("secret", "private");
    QFile::link(folder.path("secret"), folder.path("prg/stdrptexport.key"));
    prompts.answers = {Answer::No, Answer::Yes};
    must(exportData());
    EXPECT_EQ(prompts.messages().back(), "自生匯出格式檔:prg\\ex_form.* 已完成,修改格式請至調整功能修改");
    EXPECT_EQ(folder.read("prg/ex_form.txt"), "notes");
    EXPECT_FALSE(folder.exists("prg/ex_form.key"));

    desktop.calls.clear();
    must(exportData());
    EXPECT_EQ(openedSheet(), sheet);
}

TEST_F(Runners, TheOlderRunnerAsksForPagesAndExportsByType) {
    must(xReport(runtime, 1, job));
    EXPECT_EQ(takePages(), "1234567");
    settings.set(setting::askPageRange, '1');
    whenOpen("getpageno", [](StdForms&) {
        for (const char* page : {"2", "3"}) {
            user::type(page);
            user::press(Qt::Key_Return);
        }
    });
    must(xReport(runtime, 1, job));
    EXPECT_EQ(takePages(), "23");

    int lists = 0;
    for (const char type : {'1', '2', '0'}) {
        settings.set(setting::exportType, QLatin1Char{type});
        must(xReport(runtime, 3, job, 0, [&] {
            ++lists;
            return Result<>{};
        }));
    }
    EXPECT_EQ(lists, 1);
    ASSERT_EQ(prompts.boxes.size(), 1);
    const QString name = prompts.messages()[0].section(folder.path() + u'/', 1).section("  轉檔完成", 0, 0);
    EXPECT_TRUE(folder.read(name).contains("許功蓋商行250"));
}

TEST_F(Runners, APdfIsWrittenAsItsOptionsSay) {
    must(bz_rpt2pdf(runtime, job, "out.pdf"));
    EXPECT_THAT(desktop.calls, ElementsAre("use printer "));
    EXPECT_THAT(prompts.boxes, IsEmpty());
    // Refusing to overwrite counts as success and leaves the seven pages of the first run.
    prompts.answers = {Answer::No};
    must(bz_rpt2pdf(runtime, job, "out.pdf", {.userPassword = "secret", .confirmOverwrite = "yes"}));
    EXPECT_EQ(takePages("out.pdf"), "1234567");

    must(bz_rpt2pdf(runtime, job, "out.pdf", {.userPassword = "secret", .showPdf = "yes"}));
    // With this option qpdf exits with 0 if the file needs a password, so the options of this run
    // took effect.
    EXPECT_EQ(runProgram("qpdf", {"--requires-password", folder.path("out.pdf")}).status, 0);
    EXPECT_EQ(desktop.calls.back(), "open " + folder.path("out.pdf"));
}

} // namespace
} // namespace qn
