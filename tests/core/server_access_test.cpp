/*
 * Tests the calls that reach the database server: look-ups, transactions, the copy of the
 * settings, the change log and the list of servers. The fixture starts a server, opens a
 * connection with getcnt and leaves its handle in _xconnectionid, since sqlrun and the look-ups
 * are given no handle. Tests look at the result from two sides: through the runtime's own
 * connection, and through server.sql, which sees just what was committed. Stopping and starting
 * the server in the middle of a call brings on the retries, whose wait lines the prompts record.
 */
#include "core/server_access.h"

#include "core/change_log.h"
#include "core/look_ups.h"
#include "core/server_settings.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/test_server.h"

namespace qn {
namespace {

const QString noConnection = "通道無法建立,請重新進入";

class ServerAccess : public testing::Test, public TestRuntime {
protected:
    // The login has to be in the settings before getcnt runs, because getcnt is passed only the
    // server and the database. Both values carry trailing blanks, so the connection is made from
    // padded settings.
    ServerAccess() {
        const ServerLogin login = server.login();
        settings.setVariable("_xnowuser", login.user + "  ");
        settings.setVariable("_xnowpwd", login.password + "  ");
        handle = getcnt(runtime, login.server, login.database);
        settings.setVariable("_xconnectionid", handle);
        server.sql("create table goods (no char(8), size char(1), name varchar(20), price numeric(14,4), day date);"
                   "insert into goods values ('A1', 'S', '茶', 1.2346, null), ('A1', 'L', 'large', 2, '2024-05-17')");
    }

    Result<Value> nameOf(const Value& no) { return getsqlname(runtime, no, "goods", "no", "name", "name"); }

    TestServer server;
    int handle = 0;
};

TEST_F(ServerAccess, LookUpsGiveAValueOrATypedBlank) {
    EXPECT_EQ(must(nameOf("A1")), "茶");
    // The quotes in the key are compared as plain text and match no row. The blank for a text is
    // one space, not an empty string.
    EXPECT_EQ(must(nameOf("' or ''='")).text(), " ");
    // An empty key gives the blank without an error, although the table does not exist.
    EXPECT_EQ(must(getsqlname(runtime, {}, "nowhere", "no", "name", "name")).text(), " ");
    EXPECT_EQ(must(getsqlname(runtime, "B", "goods", "no", "name, price", "price")), 0);
    // The column keeps four decimals, so the key 1.23455 finds the row only once it is rounded to
    // 1.2346.
    EXPECT_EQ(must(get2sqlname(runtime, "A1", 1.23455_d, "goods", "no", "price", "*", "price")), 1.2346_d);
    // The row is found but its day is null, which comes back as an empty date, the same blank that
    // a missing row would give.
    EXPECT_EQ(must(get2sqlname(runtime, "A1", "S", "public.goods", "no", "size", "day", "day")), Value{QDate{}});
    EXPECT_EQ(must(get3sqlname(runtime, "A1", "L", "large", "goods", "no", "size", "name", "price", "price")), 2);

    // Table, key and field must be plain names. Anything else is refused as Invalid at once, so no
    // wait line appears.
    EXPECT_TRUE(failed(getsqlname(runtime, "A1", "goods --", "no", "name", "name"), Error::Invalid));
    EXPECT_TRUE(failed(getsqlname(runtime, "A1", "goods", "1=1 or no", "name", "name"), Error::Invalid));
    EXPECT_TRUE(failed(getsqlname(runtime, "A1", "goods", "no", "version() as name", "name"), Error::Invalid));
    EXPECT_EQ(prompts.waits, QStringList{});

    settings.set(setting::lookUpTries, "1");
    // The field asked for is not among those selected. That counts as a failed try, and with a
    // limit of 1 the look-up ends after one wait.
    EXPECT_TRUE(failed(getsqlname(runtime, "A1", "goods", "no", "name", "price"), Error::Missing));
    EXPECT_EQ(prompts.waits, QStringList{"遠端存取中.........#1"});
}

TEST_F(ServerAccess, ALookUpRetriesUntilTheLimitTabOrSuccess) {
    settings.set(setting::lookUpTries, "003");
    // The first try reaches the server and fails because price is not selected. The wait line it
    // causes stops the server, so the later tries fail for want of a connection.
    prompts.whileShown = [&](const QString&) { server.stop(); };
    EXPECT_FALSE(getsqlname(runtime, "A1", "goods", "no", "name", "price"));
    EXPECT_EQ(prompts.waits, (QStringList{"遠端存取中.........#1", "遠端存取中.........#3", "遠端存取中.........#3"}));
    EXPECT_EQ(getcnt(runtime, server.login().server, "postgres"), -1);

    settings.set(setting::lookUpTries, "");
    // The count includes the three waits above. At the eighth wait x is ignored and Tab gives the
    // look-up up; the next look-up waits twice, and the server started at the tenth wait lets it
    // succeed.
    prompts.whileShown = [&](const QString&) {
        if (prompts.waits.size() == 8)
            prompts.keys = {'x', tabKey};
        if (prompts.waits.size() == 10)
            server.start();
    };
    EXPECT_FALSE(nameOf("A1"));
    EXPECT_EQ(prompts.waits.size(), 8);
    EXPECT_EQ(must(nameOf("A1")), "茶");
    EXPECT_EQ(prompts.waitText, "");
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(ServerAccess, OnlyACommittedTransactionLasts) {
    EXPECT_EQ(sqlsettrans(runtime, handle, TransactionMode::Manual), 1);
    EXPECT_TRUE(sqlrun(runtime, "delete from goods where size = ?", {"S"}));
    // server.sql still counts two rows, because the delete is not committed yet.
    EXPECT_EQ(server.sql("select count(*) from goods"), "2");
    EXPECT_EQ(sqlsetcomi(runtime, handle), 1);
    EXPECT_TRUE(sqlrun(runtime, "delete from goods"));
    // Going back to automatic mode drops the open transaction, so the second delete is undone and
    // the row 'large' remains.
    EXPECT_EQ(sqlsettrans(runtime, handle, TransactionMode::Automatic), 1);

    EXPECT_TRUE(sqlrun(runtime, "select name from goods", {}, "left"));
    EXPECT_EQ(must(runtime.cursors().get("left"))->value("name"), "large");
    EXPECT_EQ(server.sql("select name from goods"), "large");
}

TEST_F(ServerAccess, TransactionCallsGiveUpWithAMessage) {
    settings.set(setting::transactionTries, "003");
    sqlsettrans(runtime, handle, TransactionMode::Manual);
    EXPECT_TRUE(sqlrun(runtime, "delete from goods"));
    EXPECT_FALSE(sqlrun(runtime, "delete from nowhere"));
    EXPECT_EQ(sqlsetcomi(runtime, handle), -1);
    // The failed statement spoilt the transaction: no retry is sent, and none is waited for.
    EXPECT_EQ(prompts.waits, QStringList{});
    // The first delete went with the failed transaction, and the connection can be used again
    // straight away.
    EXPECT_EQ(must(nameOf("A1")), "茶");

    settings.set(setting::transactionTries, "");
    // No connection has this handle. With a blank limit the tries end at 20, whereas a look-up
    // with a blank limit goes on until Tab or success.
    EXPECT_EQ(sqlsettrans(runtime, handle + 1, TransactionMode::Manual), -1);
    EXPECT_EQ(prompts.waits.last(), "通道品質不良,請檢查通道<trans error>.....#   20");
    EXPECT_EQ(prompts.messages(), (QStringList{noConnection, "存檔通道連結不成功(Set Commit. Error),請重存",
                                               "通道連結不成功(Set Trans. Error),請重存"}));
}

TEST_F(ServerAccess, ASaveThatLosesTheServerWhileRetryingIsNeverReportedDone) {
    settings.set(setting::transactionTries, "004");
    EXPECT_EQ(sqlsettrans(runtime, handle, TransactionMode::Manual), 1);
    EXPECT_TRUE(sqlrun(runtime, "delete from goods where size = ?", {"S"}));
    server.stop();
    // The transaction died with its connection. A commit retried on a new connection would have
    // nothing to save and could still succeed, so the call fails without a single wait.
    EXPECT_EQ(sqlsetcomi(runtime, handle), -1);
    EXPECT_EQ(prompts.waits.size(), 0);
    server.start();
    EXPECT_EQ(prompts.messages(), QStringList{"存檔通道連結不成功(Set Commit. Error),請重存"});
    // The same handle works again once the server is back.
    EXPECT_EQ(sqlsettrans(runtime, handle, TransactionMode::Automatic), 1);

    EXPECT_EQ(server.sql("select count(*) from goods"), "2");
    EXPECT_TRUE(sqlrun(runtime, "delete from goods where size = ?", {"S"}));
    EXPECT_EQ(server.sql("select name from goods"), "large");
}

TEST_F(ServerAccess, TheSettingsAreCopiedWithoutTheirSecrets) {
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmark2"), -1);
    EXPECT_EQ(getsqlmark(runtime, "pos"), -1);
    server.sql("create table sysinit (prgname char(10), sysmark char(500), sysmark1 char(500), sysmark5 char(500), "
               "sysmarka char(500))");
    EXPECT_EQ(getsqlmark(runtime, "pos"), -2);
    // The table has this column and still the answer is -4. For sysmark2, which has no column, the
    // answer is -3 now and -2 below, once the row for pos exists.
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmark1"), -4);
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmark2"), -3);

    settings.setVariable("_xsysmark5", "發票");
    settings.set(setting::mailPassword, "secret");
    settings.setVariable("_xsysmarka", QString(600, 'a'));
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmark5"), 1);
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmarka"), 1);
    EXPECT_EQ(savesqlmark(runtime, "pos", "sysmark2"), -2);
    // The column holds nothing but the text, so the mail password set before the save did not
    // reach the server. The 600 characters were cut to the column's 500.
    EXPECT_EQ(server.sql("select rtrim(sysmark5), length(sysmarka) from sysinit"), "發票|500");

    const Settings saved = settings;
    settings.set(Switch{Mark::Five, 1}, 'x');
    settings.setVariable("_xsysmarka", "");
    settings.setVariable("_xsysmarkb", {});
    EXPECT_EQ(getsqlmark(runtime, "pos"), 1);
    EXPECT_EQ(settings.string(Mark::One), saved.string(Mark::One));
    // The string has to equal the local one from before, so whatever the server's copy leaves out
    // must be kept from the local string.
    EXPECT_EQ(settings.string(Mark::Five), saved.string(Mark::Five).leftJustified(500));
    EXPECT_EQ(settings.string(Mark::A), QString(500, 'a'));
    // The table has no column for this string and the local value was emptied, so it gets its
    // default of 500 zeros.
    EXPECT_EQ(settings.string(Mark::B), QString(500, '0'));
}

TEST_F(ServerAccess, TheChangeLogGoesToTheTableOfItsSuffix) {
    server.sql(
        "create table sysqnlog_shop (datadate char(8), sysname text, tradeno text, starttime text, cmdname text, "
        "hostid text, osuser text, dbuser text, okmark text, transnote text)");
    settings.set(setting::changeLog, '1');
    settings.setVariable("_xlog_head", "shop ");
    LogEntry entry{.sysname = "銷貨", .tradeno = "A'1", .cmdname = "savebtn", .target = LogTarget::Server};
    insertlog(runtime, entry);
    EXPECT_EQ(server.sql("select datadate, sysname, tradeno, starttime, cmdname, okmark = '' from sysqnlog_shop"),
              "20240517|銷貨|A'1|09:30:00|存檔|t");

    // A suffix in the entry goes before the one in the settings. The first names a table that does
    // not exist and fails on the server; the second is no plain name and adds just the log
    // message, with no failed statement before it.
    for (const char* suffix : {"other", "shop (datadate) values ('x') --"}) {
        entry.suffix = suffix;
        insertlog(runtime, entry);
    }
    EXPECT_EQ(prompts.messages(), (QStringList{noConnection, "LOG通道無法建立", "LOG通道無法建立"}));
    EXPECT_EQ(server.sql("select count(*) from sysqnlog_shop"), "1");
}

TEST(ServerList, NamesEachServerOnceAndInOrder) {
    // The own name comes first and absorbs pos1, SHOP counts as shop because case is ignored, and
    // (LOCAL) is dropped. An empty list gives one empty name, not the own one.
    EXPECT_EQ(serverList({"shop", "(LOCAL)", "SHOP", "back", "pos1"}, "POS1"), (QStringList{"POS1", "back", "shop"}));
    EXPECT_EQ(serverList({}, "POS1"), QStringList{""});
}

} // namespace
} // namespace qn
