/*
 * Checks that set92pzno writes the printer's paper into a stored form's header, and that the
 * layout then has that paper's size in millimetres.
 */
#include "output/reports/fixture.h"
#include "output/reports/positions.h"
#include "output/reports/printer_paper.h"

namespace qn {
namespace {

using PageSetUp = ReportTest;

TEST_F(PageSetUp, AFormTakesThePrintersPaperIntoTheLinesThatItHas) {
    desktop.paper = {.size = 11, .width = 1480, .length = 2100, .copies = 2}; // A5
    settings.set(setting::paperIntoForms, '0');
    // Switched off by the setting, the call succeeds even for a form that does not exist.
    must(set92pzno(runtime, "nosuch"));
    settings.set(setting::paperIntoForms, '1');
    EXPECT_TRUE(failed(set92pzno(runtime, "nosuch"), Error::Missing));

    must(set92pzno(runtime, " list "));
    EXPECT_EQ(must(openReportForm(runtime, "list")).header, "PAPERSIZE=11\rMARGIN=10\rCOPIES=2\r");
    EXPECT_EQ(must(layOutReport(runtime, job)).paper, QSizeF(148, 210));

    saveForm("list", "detail 6");
    must(set92pzno(runtime, "list"));
    // This form has no header lines to fill, so none are added.
    EXPECT_EQ(must(openReportForm(runtime, "list")).header, "");
    EXPECT_EQ(must(layOutReport(runtime, job)).paper, QSizeF(148, 210));
}

} // namespace
} // namespace qn
