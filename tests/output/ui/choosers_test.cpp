/*
 * Checks how the choosers fill the two ends of a date, code or page range. A box is told through
 * its properties which source, column and end to use, and start() then fetches the value, so the
 * properties have to be set first. Sources are tables, named cursors or a server reached through
 * the connection in _xconnectionid. getpageno takes its range from typed input instead.
 */
#include "forms/ui/look/layouts.h"
#include "output/choosers/ui/output_chooser.h"
#include "output/choosers/ui/page_choosers.h"
#include "output/choosers/ui/range_choosers.h"
#include "support/forms/test_forms.h"
#include "support/test_server.h"

#include <QBoxLayout>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Choosers : public FormTest {
protected:
    Choosers() { form.setCondflag(Mode::Edit); }

    // Builds a fresh chooser on the shared form for each call; 1 asks for the start of the range
    // and 2 for its end. The boxes begin with "kept", so a lookup that stores nothing can be told
    // from one that finds an empty value.
    std::pair<Value, Value> codeRange(const QString& source, bool onServer = false, const QString& key = "ctmno") {
        PChoiceW codes{form};
        for (BGetKey* box : {codes.xbeginno, codes.xendno}) {
            box->pdispvalue = box == codes.xbeginno ? 1 : 2;
            box->pshowselect = source;
            box->pshowkey = key;
            box->pSqlview = onServer;
            box->setValue("kept");
        }
        must(codes.start());
        return {codes.xbeginno->value(), codes.xendno->value()};
    }

    BlankForm form{runtime};
};

TEST_F(Choosers, ADateRangeStartsAtItsColumnsEndsAndCopiesOnARightClick) {
    const QDate first{2023, 12, 31};
    const QDate last{2024, 3, 1};
    // The earliest date is in the last row and the latest in the middle one, so taking the ends by
    // position would fail.
    makeTable("outp", {{{"recpno", "1"}, {"recpdate", QDate{2024, 1, 5}}},
                       {{"recpno", "2"}, {"recpdate", last}},
                       {{"recpno", "3"}, {"recpdate", first}}});
    makeTable("obrecp");
    PChoiceX* dates = nullptr;
    form.onBuild = [&] {
        dates = form.add<PChoiceX>("Pchoice_x1");
        form.setLayout(layout::column({dates, form.add<PChoiceW>("codes"), form.add<PChoiceP>("output")}));
    };
    show(form);
    dates->xbeginno->pdispvalue = 1;
    dates->xendno->pdispvalue = 2;
    dates->xbeginno->pdispkey = dates->xendno->pdispkey = "recpdate";
    must(dates->start());
    EXPECT_EQ(dates->xbeginno->value(), first);
    screenshot(form, "choosers");
    for (QWidget* target : QWidgetList{dates->Slabel1, dates->Slabel2, dates->xendno}) {
        // Starting again restores the later date, so each target has to make the copy by itself.
        must(dates->start());
        EXPECT_EQ(dates->xendno->value(), last);
        EXPECT_EQ(user::rightClick(target), nullptr);
        EXPECT_EQ(dates->xendno->value(), first);
    }

    // obrecp has no rows, so there is no date to show.
    dates->xendno->pdispselect = "obrecp";
    must(dates->start());
    EXPECT_TRUE(dates->xendno->value().isNull());
    dates->xendno->pdispselect = "outp; delete from outp";
    EXPECT_TRUE(failed(dates->start(), Error::Invalid, "delete"));
}

TEST_F(Choosers, ACodeRangeStartsByValueOrByPosition) {
    makeTable("ctm", {{{"ctmno", "M"}}, {{"ctmno", "Z"}}, {{"ctmno", "A"}}, {{"ctmno", "K"}}});
    const Structure codes = must(Structure::parse({"ctmno C(5)"}));
    runtime.cursors().add("none", Cursor::inMemory(codes));
    runtime.cursors().add("listed", Cursor::inMemory(codes, {{"C"}, {"D"}, {"B"}}));
    settings.set(setting::lookUpByQuery, '1');
    EXPECT_THAT(codeRange("ctm"), Pair("A", "Z"));
    EXPECT_THAT(codeRange("listed"), Pair("B", "D"));
    EXPECT_EQ(codeRange("none").first.text(), " ");
    // With '0' the first and last rows count instead of the smallest and largest codes: C, D, B
    // gives C to B, not B to D.
    settings.set(setting::lookUpByQuery, '0');
    EXPECT_THAT(codeRange("listed"), Pair("C", "B"));
}

TEST_F(Choosers, ACodeRangeAsksTheServer) {
    TestServer server;
    server.sql("create table ctm (ctmno varchar(10)); insert into ctm values ('M'), ('A'), ('Z')");
    settings.setVariable("_xconnectionid", must(runtime.links().connect(connectionString(server.login()))));
    EXPECT_THAT(codeRange("ctm", true), Pair("A", "Z"));
    // An expression is not accepted as the key: both boxes keep their value and two messages
    // appear, while start() itself still succeeds.
    EXPECT_THAT(codeRange("ctm", true, "ctmno || 'x'"), Pair("kept", "kept"));
    EXPECT_THAT(prompts.messages(), ElementsAre("通道無法建立,請重新進入", "通道無法建立,請重新進入"));
}

TEST_F(Choosers, ReversedPageNumbersAreTurnedRound) {
    whenOpen("getpageno", [](StdForms& window) {
        EXPECT_EQ(window.control<EntryBox>("lnEndpageno")->value(), 12);
        screenshot(window, "getpageno");
        for (const char* page : {"9", "3"}) {
            user::type(page);
            user::press(Qt::Key_Return);
        }
    });
    const report::PageRange pages = getpageno(runtime, 12);
    EXPECT_THAT(std::pair(pages.first, pages.last), Pair(3, 9));
    EXPECT_THAT(prompts.messages(), ElementsAre("頁數起迄輸入錯誤,電腦自動調整為從    3 至     9"));
}

} // namespace
} // namespace qn
