/*
 * Prints reports into a PDF file and reads that file back with pdftotext, so the checks see what a
 * reader of the paper would. The first test goes through the shipped forms, the other two print
 * "rpchkrecp" from rows in memory: one looks for its texts and sums, the other measures where its
 * widest amounts stand.
 */
#include "output/reports/fixture.h"

#include <QDirIterator>

#include <map>

namespace qn {
namespace {

using Reports = ReportTest;

TEST_F(Reports, EveryShippedFormIsWrittenWhenMissingAndThenLeftAlone) {
    must(printReport(runtime, {"Greeting", rows}));
    EXPECT_EQ(pdfText("paper.pdf").trimmed(), "您好");
    // Opening a form that was not saved yet must yield bands. Once an empty form is saved under
    // its name, opening must yield that one and not the shipped form again.
    for (QDirIterator shipped{":/shipped/rpt"}; shipped.hasNext();) {
        const QString name = shipped.nextFileInfo().baseName();
        EXPECT_FALSE(must(openReportForm(runtime, name)).bands.empty());
        saveForm(name, "");
        EXPECT_TRUE(must(openReportForm(runtime, name)).bands.empty());
    }
}

TEST_F(Reports, TheTurnListPrintsEveryRowWithItsSums) {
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
    // All blanks go, so the comparison does not depend on how pdftotext spaces the columns. The
    // sums expected below are 1000.5 + 200 = 1200.5 and 1050.5 + 210 = 1260.5.
    const QString text = pdfText("paper.pdf").simplified().remove(u' ');
    for (const char* shown : {"發票開立", "2024.05.01", "2024.05.31", "AB00000001", "12345675", "1000.5", "1050.5",
                              "AB00000002", "共2筆", "1200.5", "1260.5", "第1頁,共1頁"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << '\n' << text.toStdString();
}

TEST_F(Reports, TheTurnListKeepsTenDigitAmountsApart) {
    Cursor list = Cursor::inMemory(
        *Structure::parse({"chkmk I", "recpdate D", "tradeno C(10)", "recpno C(10)", "idno C(8)", "amount N(14,4)",
                           "tax N(14,4)", "tamount N(14,4)", "uptmark I", "prtmark I"}),
        {{1, QDate{2024, 5, 2}, "AB00000001", "AB00000001", "12345675", 8888888888_d, 1111111111_d, 9999999999_d, 1, 1},
         {0, QDate{2024, 5, 3}, "AB00000002", "AB00000002", "12345675", 8888888888_d, 1111111111_d, 9999999999_d, 1,
          1}});
    // The pictures that the settings give for no decimals and for two.
    for (const QString& picture : {QString{"99999999999999"}, QString{"99999999999.99"}}) {
        SCOPED_TRACE(picture.toStdString());
        // Otherwise the second round could read the paper of the first.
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
        // Keyed by the top edge rounded to a whole point, so words at nearly the same height share
        // a line, and the lines come out from top to bottom.
        std::map<int, std::vector<Word>> lines;
        static const QRegularExpression word{
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"};
        for (const auto& match :
             word.globalMatch(runProgram("pdftotext", {"-bbox", folder.path("paper.pdf"), "-"}).output))
            lines[qRound(match.captured(2).toDouble())].push_back(
                {match.captured(1).toDouble(), match.captured(3).toDouble(), match.captured(4)});
        const QString places = picture.contains(u'.') ? ".00" : "";
        // In the order of the columns on paper: total, tax, amount. Both rows hold the same
        // values, so each sum is twice the row's, as 2 x 9999999999 = 19999999998.
        const QStringList row{"9999999999" + places, "1111111111" + places, "8888888888" + places};
        const QStringList sums{"19999999998" + places, "2222222222" + places, "17777777776" + places};
        // Ten digits or more over the whole word leave out the eight-digit 12345675 and the
        // numbers that begin with AB. Two amounts run together would not give the expected list
        // either.
        const QRegularExpression amount{"^\\d{10,}" + QRegularExpression::escape(places) + "$"};
        QList<QStringList> found;
        for (auto& [top, words] : lines) {
            // pdftotext need not list words from left to right, and both the gaps and the order of
            // the amounts depend on it.
            std::ranges::sort(words, {}, &Word::left);
            QStringList amounts;
            for (std::size_t n = 0; n < words.size(); ++n) {
                if (amount.match(words[n].text).hasMatch())
                    amounts << words[n].text;
                if (n > 0) {
                    // At least two points must lie between neighbours; words that overlap give a
                    // negative gap.
                    EXPECT_GE(words[n].left - words[n - 1].right, 2.0)
                        << words[n - 1].text.toStdString() << " and " << words[n].text.toStdString();
                }
            }
            // Headings and other lines without amounts are left out, so exactly two rows and the
            // sums remain.
            if (!amounts.isEmpty())
                found << amounts;
        }
        EXPECT_EQ(found, QList<QStringList>({row, row, sums}));
    }
}

} // namespace
} // namespace qn
