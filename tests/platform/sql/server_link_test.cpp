/*
 * Runs the link to an SQL server, and the remote views built on it, against a server that the
 * tests start, stop and restart. The fixture holds the server, one link and the document number
 * that the views take as their parameter. Writes go through the link or a view, while results are
 * mostly read back with `server.sql`, which does not see what the link has yet to commit. A view
 * keeps its changes until `update()`, so the tests alter the server's rows in between to bring
 * about conflicts and refusals.
 */
#include "platform/sql/remote_view.h"
#include "platform/sql/server_browser.h"
#include "support/checks.h"
#include "support/test_server.h"

namespace qn {
namespace {

// A value with a semicolon or a brace is put between braces, and a closing brace inside it is
// doubled: `a;b}c` becomes `{a;b}}c}`. Unbraced, the database name `x;UID=y` would set another
// user.
TEST(ConnectionString, NoValueCanAddASetting) {
    EXPECT_EQ(connectionString({"shop\\pos", "{sa", "a;b}c", "x;UID=y"}),
              "DRIVER=SQL SERVER;SERVER=shop\\pos;UID={{sa};PWD={a;b}}c};DATABASE={x;UID=y}");
}

TEST(ServerBrowser, ReadsTheFirstListOfAnAnswer) {
    EXPECT_EQ(serversInAnswer("SERVER:Server={(local), shop ,,b};UID={x}"), (QStringList{"(local)", "shop", "b"}));
    // Without its closing brace the list may end in half a name, such as `sho`, so no name is
    // taken from it.
    EXPECT_EQ(serversInAnswer("SERVER:Server={cut,sho"), QStringList{});
    EXPECT_EQ(browseServers("DRIVER={No such driver};"), QStringList{});
}

class Server : public testing::Test {
protected:
    Server() {
        server.sql("create table line (no char(10), pos int, name varchar(20) default 'new', amount numeric(20,4) "
                   "check (amount >= 0), day date, stamp timestamp, paid boolean, rem text, primary key (no, pos))");
    }

    // `pos` is fixed at 1, so adding the same `no` twice breaks the primary key.
    Result<std::int64_t> add(const QString& no) { return link->execute("insert into line values (?, 1)", {no}); }
    QString stored() const { return server.sql("select rtrim(no), pos, name, amount from line order by 1, 2"); }

    // The lambda reads `document` at each query, so assigning it and then calling `requery()`
    // shows another document. Under table buffering, changes to several rows wait for one
    // `update()`.
    Cursor view(const QStringList& uniqueKey = {}) {
        Cursor lines =
            must(remoteView(link, {"select * from line where no = ? order by pos", "line", {"no", "pos"}, uniqueKey},
                            [this] { return Parameters{document}; }));
        must(lines.setBuffering(Buffering::Table));
        return lines;
    }

    TestServer server;
    // Declared after `server` because its initialiser needs the login; it is also destroyed first.
    std::shared_ptr<ServerLink> link = must(ServerLink::connect(connectionString(server.login())));
    QString document = "A";
};

TEST_F(Server, ValuesTravelExactly) {
    const QDate day{2024, 2, 29};
    // In Big5 each of these three characters ends in the byte of a backslash. With the parameter
    // mark, the quote and a length of 18,000 they expose a value that is spliced into the
    // statement or cut.
    const QString longText = QString{"許功蓋?'\\"}.repeated(3000);
    // The amount has 16 + 4 digits, which fills `numeric(20,4)` and is more than a double can
    // hold.
    const Parameters full{"許'", -7, "x", 1234567890123456.7891_d, day, day, true, longText};
    const Parameters blank{"B", 0, QString{}, 0, Value{}, Value{}, false, Value{}};
    for (const Parameters& values : {full, blank}) {
        EXPECT_EQ(must(link->execute("insert into line values (?, ?, ?, ?, ?, ?, ?, ?)", values)), 1);
        const Cursor row = must(link->query("select * from line where no = ? and amount = ?", {values[0], values[3]}));
        for (const Field& field : row.structure().fields())
            EXPECT_EQ(row.value(field), values[field.index]) << field.name.toStdString();
    }
    // An empty date must arrive as null: both rows are updated, yet the next statement finds none
    // whose day is not null.
    EXPECT_EQ(must(link->execute("update line set day = ?", {QDate{}})), 2);
    EXPECT_EQ(must(link->execute("delete from line where day is not null")), 0);
    EXPECT_EQ(must(link->query("select sum(amount) as exp from line"))["exp"], 1234567890123456.7891_d);
    EXPECT_TRUE(failed(link->query("select * from nowhere"), Error::Failed, "nowhere"));

    ServerLogin wrong = server.login();
    wrong.password = "guessed";
    const auto refused = ServerLink::connect(connectionString(wrong));
    ASSERT_TRUE(failed(refused, Error::Failed, "password"));
    EXPECT_FALSE(refused.error().message.contains("guessed"));
}

TEST_F(Server, ATransactionIsWholeOrAbsent) {
    const auto commits = [&](const QString& no, const std::function<void()>& inBetween) {
        Transaction transaction{link->store()};
        must(add(no));
        inBetween();
        return transaction.commit().has_value();
    };
    // The refused second insert spoils the whole transaction, even though the caller has dealt
    // with the error.
    EXPECT_FALSE(commits("A", [&] { EXPECT_TRUE(failed(add("A"), Error::Duplicate)); }));
    EXPECT_FALSE(commits("B", [&] {
        // An inner transaction that ends without a commit makes the outer commit fail, so "B" is
        // lost along with "B2".
        const Transaction dropped{*link};
        must(add("B2"));
    }));
    EXPECT_FALSE(commits("C", [&] {
        server.stop();
        server.start();
    }));
    EXPECT_TRUE(commits("D", [&] {
        Transaction inner{*link};
        must(add("D2"));
        must(inner.commit());
        // The inner commit publishes nothing; both rows wait for the outer one.
        EXPECT_EQ(stored(), "");
    }));
    must(add("E"));
    EXPECT_EQ(server.sql("select rtrim(no) from line order by 1"), "D\nD2\nE");
}

TEST_F(Server, ARemoteViewWritesItsChangesBack) {
    server.sql("insert into line values ('A', 1, 'tea', 1), ('A', 2, 'rice', 2), ('B', 1, 'salt', 3)");
    Cursor lines = view();
    must(lines.remove());
    must(lines.next());
    // 2.00005 is rounded to the four decimals of the column, giving 2.0001 below.
    must(lines.set({{"pos", 3}, {"amount", 2.00005_d}}));
    must(lines.append({{"no", "A"}, {"pos", 1}, {"amount", -1}}));

    // The negative amount breaks the table's check, and the removal and the change in the same
    // update are held back with it. Once the amount is 5, the removal of A 1 has to reach the
    // server before the new row that takes its key.
    EXPECT_TRUE(failed(lines.update(), Error::Failed, "amount"));
    EXPECT_EQ(stored(), "A|1|tea|1.0000\nA|2|rice|2.0000\nB|1|salt|3.0000");
    must(lines.set("amount", 5));
    must(lines.update());
    EXPECT_EQ(stored(), "A|1|new|5.0000\nA|3|rice|2.0001\nB|1|salt|3.0000");

    must(lines.set("name", "十個中文字十個中文字十個中文字"));
    must(lines.update());
    EXPECT_EQ(server.sql("select length(name) from line where amount = 5"), "15");

    document = "B";
    must(lines.requery());
    EXPECT_EQ(lines["name"], "salt");
    EXPECT_TRUE(failed(remoteView(link, {"select * from line", "line; drop table line", {"no"}}), Error::Invalid));
}

TEST_F(Server, ARemoteViewNoticesAConflict) {
    server.sql("insert into line (no, pos, amount, stamp) values ('A', 1, 1, '2024-05-17 09:30')");
    Cursor lines = view();
    server.sql("update line set name = 'theirs'");
    must(lines.set({{"amount", 2}, {"stamp", QDate{2024, 5, 18}}}));
    // The other user's new name is no conflict, since this view changed only the amount and the
    // stamp. The stamp's time of day, 09:30, must not look like a change either.
    must(lines.update());
    EXPECT_EQ(stored(), "A|1|theirs|2.0000");

    server.sql("update line set amount = 3");
    must(lines.set("amount", 4));
    EXPECT_TRUE(failed(lines.update(), Error::Conflict, "line A 1"));
    EXPECT_EQ(stored(), "A|1|theirs|3.0000");
    must(lines.update(Scope::AllRows, OnConflict::Overwrite));
    EXPECT_EQ(stored(), "A|1|theirs|4.0000");

    server.sql("delete from line");
    must(lines.set("amount", 5));
    // Overwriting needs a row to write to, so a deleted one is a conflict even here.
    EXPECT_TRUE(failed(lines.update(Scope::AllRows, OnConflict::Overwrite), Error::Conflict));
}

TEST_F(Server, ARowRefusedByTheServersKeyIsNamedByTheKeysFields) {
    server.sql("insert into line (no, pos, amount) values ('A', 1, 1), ('A', 2, 2)");
    // A key that the view cannot show is as good as none.
    for (const auto& [uniqueKey, named] : {std::pair{QStringList{"no", "pos"}, "with no 'A' and pos 1."},
                                           {QStringList{}, "with the same key."},
                                           {QStringList{"no", "nowhere"}, "with the same key."}}) {
        const QString refusal = QString{"The table line on the server has another row "} + named;
        Cursor lines = view(uniqueKey);
        must(lines.append({{"no", "A"}, {"pos", 1}, {"amount", 9}}));
        EXPECT_TRUE(failed(lines.update(), Error::Duplicate, refusal));
        // Drops the refused new row, so that the second attempt, moving row 2 onto `pos` 1, is
        // refused for its own sake.
        lines.revert(Scope::AllRows);
        must(lines.last());
        must(lines.set("pos", 1));
        EXPECT_TRUE(failed(lines.update(), Error::Duplicate, refusal));
    }
    EXPECT_EQ(stored(), "A|1|new|1.0000\nA|2|new|2.0000");
}

TEST_F(Server, AKeyThatIsNotUniqueChangesNothing) {
    server.sql("insert into line (no, pos) values ('A', 1), ('A', 2)");
    Cursor lines = must(remoteView(link, {"select * from line", "line", {"no"}}));
    must(lines.remove());
    // The key `no` alone fits both rows, so removing one would delete two.
    EXPECT_TRUE(failed(lines.update(), Error::Duplicate));
    EXPECT_EQ(server.sql("select count(*) from line"), "2");
}

TEST_F(Server, AFailedCommitLeavesTheChangesPendingAndNeverSucceedsLater) {
    Cursor lines = view();
    must(lines.append({{"no", "A"}, {"pos", 1}}));
    must(link->setManual(true));
    must(lines.update());
    server.stop();
    server.start();
    EXPECT_FALSE(link->commit());
    // Asked again, the link must not report success for a transaction whose rows were lost with
    // the connection. After `rollBack()` the pending row can be sent anew.
    EXPECT_FALSE(link->commit());
    EXPECT_TRUE(lines.hasChanges());

    link->rollBack();
    must(lines.update());
    must(link->commit());
    EXPECT_EQ(stored(), "A|1|new|");
}

} // namespace
} // namespace qn
