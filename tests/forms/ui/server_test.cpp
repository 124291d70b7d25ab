/*
 * Runs forms and entry boxes against a real test server. The fixture connects first and stores the
 * connection in a variable, where the forms find it. One test checks which record a form opens on
 * under a company and a condition, the other that code checks and phrase lists query the server
 * correctly. Names and codes with an apostrophe run through both, so a value put into a statement
 * unquoted would fail.
 */
#include "forms/positions.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/lookup/cursor_grid.h"
#include "platform/sql/remote_view.h"
#include "support/forms/test_forms.h"
#include "support/test_server.h"

#include <QBoxLayout>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OverTheServer : public FormTest {
protected:
    OverTheServer() {
        settings.setVariable("_xconnectionid", must(runtime.links().connect(connectionString(server.login()))));
    }

    TestServer server;
};

TEST_F(OverTheServer, AFormOpensOnItsCompanysLastRecord) {
    server.sql("create table outp (tradeno varchar(10), titleno varchar(10), kind int);"
               "insert into outp values ('T1', 'A''s', 1), ('T2', 'A''s', 2), ('T3', 'A''s', 3), ('T4', 'B', 1);"
               "create table opitem (tradeno varchar(10)); insert into opitem values ('T2'), ('T3'), ('T4')");
    // Gives the line's key, an empty text if the form opened without a record, or "closed" if it
    // did not open.
    const auto opensOn = [&](const QString& where) -> QString {
        BlankForm form{runtime};
        form.pSqlQuery = true;
        form.pSqlwhere = where;
        form.pSqlItem3table = "opitem_v";
        // The key functions run when a view is queried, not here. The head asks for the form's key
        // and the lines for the head's, so the head has to be filled first.
        const auto view = [&](const QString& table, const std::function<Parameters()>& key) {
            const QString select = "select * from " + table + " where tradeno = ?";
            return form.keep(table + "_v", must(remoteView(must(runtime.server()), {select, table, {"tradeno"}}, key)));
        };
        const auto head = view("outp", [&] { return Parameters{form.pDispkey}; });
        const auto lines = view("opitem", [&] { return Parameters{head->value("tradeno")}; });
        show(form);
        return form.isVisible() ? lines->value("tradeno").text() : "closed";
    };
    // No company is set yet, so B's record counts too.
    EXPECT_EQ(opensOn(""), "T4");
    EXPECT_EQ(opensOn("where kind = 9"), "");
    settings.setVariable("_xcpymk", 1);
    settings.setVariable("_xStitleno", "A's");
    EXPECT_EQ(opensOn(""), "T3");
    // T4 is of kind 1 but belongs to B. The condition must therefore stay together as one: kind =
    // 1 or (kind = 2 and the company) would let T4 in and open on it.
    EXPECT_EQ(opensOn(" WHERE kind = 1 or kind = 2"), "T2");
    EXPECT_THAT(prompts.messages(), IsEmpty());

    // The company cannot be joined to a condition that ends in a group by, so the form stays
    // closed. Without the company, further down, the same text works and opens an empty form.
    EXPECT_EQ(opensOn("where kind = 9 group by kind"), "closed");
    settings.setVariable("_xStitleno", {});
    EXPECT_EQ(opensOn(""), "closed");
    settings.setVariable("_xcpymk", 0);
    EXPECT_EQ(opensOn("where kind = 9 group by kind"), "");
    // A company that is not chosen is no fault of the connection.
    EXPECT_THAT(prompts.messages(),
                ElementsAre("通道無法建立,請重新進入",
                            "No company is chosen (_xStitleno); choose one, then open the form again",
                            "檔內無任何資料"));
}

TEST_F(OverTheServer, BoxesCheckCodesAndOfferPhrasesOfEqualGroups) {
    server.sql("create table ctm (ctmno varchar(10), closed int); insert into ctm values ('C''1', 0), ('C2', 1);"
               "create table pub_phrase (phmstno varchar(40), phrasename varchar(60), phrefdata varchar(10));"
               "insert into pub_phrase values ('it''s', 'b', 'C''1'), ('共用片語', 'a', 'C''1'), ('it''s', 'c', 'C2'),"
               "('it''s more', 'd', 'C''1'), ('COMMDATA', 'e', 'C''1')");
    BlankForm form{runtime};
    settings.set(setting::phraseSource, '2');
    auto* key = form.add<FGetKey>("fgetkey1");
    key->pSqlview = true;
    key->psqlwhere = "and closed = 0";
    auto* note = form.add<GetKey>("getkey1", "it's");
    note->penablephrase = true;
    // Ties the phrases to the code in the first box: their phrefdata must equal its value at the
    // time of the double-click.
    note->prefdata = "ooKey.fgetkey1.text1.value";
    form.setLayout(layout::column({key, note}));
    form.setCondflag(Mode::Edit);
    show(form);

    // C2 exists but is closed, so it is refused and the focus stays; C'1 is then typed into the
    // same box and accepted.
    for (const char* code : {"C2", "C'1"}) {
        user::type(code);
        user::press(Qt::Key_Tab);
    }
    EXPECT_THAT(prompts.messages(), ElementsAre("此資料不在檔內"));

    whenOpen("lookphrase", [](StdForms& list) {
        // Only a and b remain: c belongs to C2, and the groups of d and e equal neither it's nor
        // 共用片語. In order a comes first, so one Down reaches b.
        EXPECT_EQ(list.control<CursorGrid>("grid1")->model().rowCount(), 2);
        user::press(Qt::Key_Down);
        user::press(Qt::Key_Return);
    });
    user::doubleClick(note->Text1);
    EXPECT_EQ(note->Text1->value(), Value{"b"});
}

} // namespace
} // namespace qn
