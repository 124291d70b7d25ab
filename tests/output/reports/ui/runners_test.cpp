#include "core/messages.h"
#include "fixture.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/reports/positions.h"
#include "output/ui/print_bar.h"

#include <QBoxLayout>
#include <QDirIterator>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Runners : public ReportFormTest {
protected:
    Result<> exportData() { return xReport2(runtime, run_code::exportData, job, 0, 0, "ex_form", nTotpage); }

    /// What the spreadsheet program was given last.
    QByteArray openedSheet() const {
        return folder.read(desktop.calls.value(desktop.calls.size() - 1).section(folder.path() + u'/', 1));
    }
};

TEST_F(Runners, TheBarPrintsAllPagesUnlessBothBoundsAreGiven) {
    BlankForm form{runtime};
    PrtSeter* bar = nullptr;
    form.onBuild = [&] { form.setLayout(layout::column({bar = form.add<PrtSeter>("prtseter1")})); };
    show(form);
    bar->onRun = [&](const PrintRun& run) {
        succeeded(runtime, xReport2(runtime, run.lnPrint, job, run.lnBpageno, run.lnEpageno, {}, nTotpage));
    };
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
    const std::tuple<char, int, int> cases[] = {{'0', 0, 6},   {'0', -1, 6}, {'0', -2, 6}, {'0', -3, -3},
                                                {'0', 12, 12}, {'1', 12, 6}, {'2', -3, 6}};
    for (const auto& [always, mode, total] : cases) {
        settings.set(setting::alwaysCountPages, QLatin1Char{always});
        must(rows.last());
        must(xReport2(runtime, run_code::print, job, 0, 0, {}, nTotpage = mode));
        EXPECT_EQ(nTotpage, total);
        EXPECT_EQ(rows.rowNumber(), 1);
    }
    EXPECT_EQ(pdfText("paper.pdf").trimmed(), "total6");

    prompts.waits.clear();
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

TEST_F(Runners, EveryShippedFormIsWrittenWhenMissingAndThenLeftAlone) {
    must(printReport(runtime, {"Greeting", rows}));
    EXPECT_EQ(pdfText("paper.pdf").trimmed(), "您好");
    for (QDirIterator shipped{":/shipped/rpt"}; shipped.hasNext();) {
        const QString name = shipped.nextFileInfo().baseName();
        EXPECT_FALSE(must(openReportForm(runtime, name)).bands.empty());
        saveForm(name, "");
        EXPECT_TRUE(must(openReportForm(runtime, name)).bands.empty());
    }
}

TEST_F(Runners, TheTurnListPrintsEveryRowWithItsSums) {
    Cursor list = Cursor::inMemory(
        *Structure::parse({"chkmk I", "recpdate D", "tradeno C(10)", "recpno C(10)", "idno C(8)", "amount N(14,4)",
                           "tax N(14,4)", "tamount N(14,4)", "uptmark I", "prtmark I"}),
        {{1, QDate{2024, 5, 2}, "", "AB00000001", "12345675", 1000.5_d, 50_d, 1050.5_d, 1, 0},
         {0, QDate{2024, 5, 3}, "", "AB00000002", "", 200_d, 10_d, 210_d, 0, 0}});
    must(printReport(runtime, {"rpchkrecp",
                               list,
                               {{"ldBdate", QDate{2024, 5, 1}},
                                {"ldEdate", QDate{2024, 5, 31}},
                                {"lcRecptype", "發票開立"},
                                {"camopic", ""}}}));
    const QString text = pdfText("paper.pdf").simplified().remove(u' ');
    for (const char* shown : {"發票開立", "2024.05.01", "2024.05.31", "AB00000001", "12345675", "1000.5", "1050.5",
                              "AB00000002", "共2筆", "1200.5", "1260.5", "第1頁,共1頁"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << '\n' << text.toStdString();
}

TEST_F(Runners, TheTurnListKeepsTenDigitAmountsApart) {
    Cursor list = Cursor::inMemory(
        *Structure::parse({"chkmk I", "recpdate D", "tradeno C(10)", "recpno C(10)", "idno C(8)", "amount N(14,4)",
                           "tax N(14,4)", "tamount N(14,4)", "uptmark I", "prtmark I"}),
        {{1, QDate{2024, 5, 2}, "AB00000001", "AB00000001", "12345675", 8888888888_d, 1111111111_d, 9999999999_d, 1, 1},
         {0, QDate{2024, 5, 3}, "AB00000002", "AB00000002", "12345675", 8888888888_d, 1111111111_d, 9999999999_d, 1,
          1}});
    // The pictures that the settings give for no decimals and for two.
    for (const QString& picture : {QString{"99999999999999"}, QString{"99999999999.99"}}) {
        SCOPED_TRACE(picture.toStdString());
        QFile::remove(folder.path("paper.pdf"));
        must(printReport(runtime, {"rpchkrecp",
                                   list,
                                   {{"ldBdate", QDate{2024, 5, 1}},
                                    {"ldEdate", QDate{2024, 5, 31}},
                                    {"lcRecptype", "發票開立"},
                                    {"camopic", picture}}}));
        // The words of each line as a reader of the file finds them, left to right.
        struct Word {
            double left, right;
            QString text;
        };
        std::map<int, std::vector<Word>> lines;
        static const QRegularExpression word{
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"};
        for (const auto& match :
             word.globalMatch(runProgram("pdftotext", {"-bbox", folder.path("paper.pdf"), "-"}).output))
            lines[qRound(match.captured(2).toDouble())].push_back(
                {match.captured(1).toDouble(), match.captured(3).toDouble(), match.captured(4)});
        const QString places = picture.contains(u'.') ? ".00" : "";
        const QStringList row{"9999999999" + places, "1111111111" + places, "8888888888" + places};
        const QStringList sums{"19999999998" + places, "2222222222" + places, "17777777776" + places};
        const QRegularExpression amount{"^\\d{10,}" + QRegularExpression::escape(places) + "$"};
        QList<QStringList> found;
        for (auto& [top, words] : lines) {
            std::ranges::sort(words, {}, &Word::left);
            QStringList amounts;
            for (std::size_t n = 0; n < words.size(); ++n) {
                if (amount.match(words[n].text).hasMatch())
                    amounts << words[n].text;
                if (n > 0) {
                    EXPECT_GE(words[n].left - words[n - 1].right, 2.0)
                        << words[n - 1].text.toStdString() << " and " << words[n].text.toStdString();
                }
            }
            if (!amounts.isEmpty())
                found << amounts;
        }
        EXPECT_EQ(found, QList<QStringList>({row, row, sums}));
    }
}

TEST_F(Runners, WithoutAnExportProgramTheRowsOrTheTemplateAreOffered) {
    rows = Cursor::inMemory(must(Structure::parse({"name C(20)", "amount N(8,2)"})),
                            {{"=cmd|x", -1.5_d}, {"hidden", 0}, {"@許,a", 2}, {"\t+1", 3}, {"\r=1", 4}});
    rows.setFilter([](const Row& row) { return row["name"] != "hidden"; });
    const QByteArray sheet = "\uFEFFname,amount\r\n'=cmd|x,-1.5\r\n\"'@許,a\",2\r\n'\t+1,3\r\n\"'\r=1\",4\r\n";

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
    prompts.answers = {Answer::No};
    must(bz_rpt2pdf(runtime, job, "out.pdf", {.userPassword = "secret", .confirmOverwrite = "yes"}));
    EXPECT_EQ(takePages("out.pdf"), "1234567");

    must(bz_rpt2pdf(runtime, job, "out.pdf", {.userPassword = "secret", .showPdf = "yes"}));
    EXPECT_EQ(runProgram("qpdf", {"--requires-password", folder.path("out.pdf")}).status, 0);
    EXPECT_EQ(desktop.calls.back(), "open " + folder.path("out.pdf"));
}

} // namespace
} // namespace qn
