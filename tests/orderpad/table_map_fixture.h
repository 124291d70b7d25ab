/*
 * Puts a table map to work against a small restaurant of two areas, with a scripted host standing
 * in for the screen. The fixture's parameter picks the storage: false keeps the tables in local
 * files, true starts a test server and connects the runtime to it. A touch on a map reads and
 * writes through a PadStore and reports back to the host, which records what it was told and
 * returns the answers a test has set. Further stations can be built on the same folder and server,
 * so that several of them compete for one table.
 */
#pragma once

#include "core/runtime.h"
#include "einvoice/positions.h"
#include "orderpad/pad_store.h"
#include "orderpad/table_map.h"
#include "platform/base/text.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

#include <QFile>
#include <QThread>

#include <functional>
#include <map>

namespace qn::orderpad::map_tests {

inline const QString tableColumns =
    "areano C(10), tableno C(20), tablename C(20), pkno I, line_no N(6,1), tbtype N(2), tbpamt N(3), tbcolor N(10), "
    "tbfont C(30), tbtop N(10,4), tbleft N(10,4), tbwidth N(10,4), tbheight N(10,4), acttop N(10,4), "
    "actleft N(10,4), actwidth N(10,4), actheight N(10,4), nowcond C(10), intime C(5), inpeople I, "
    "tamount N(14,4), prncond N(1), usetime N(5), opmark N(1), opuser C(30), paylock N(1), tablebind N(1), "
    "btableno C(20), savemark N(1), qnmark N(1), sonmark N(1), mpkno I, mtableno C(20)";

// The state text decides the rest of the seating: a non-empty one gives 3 people seated at 12:05,
// an empty one gives 0 people and no time. The key also serves as line_no. Keys are unique only
// within an area, as A1 and B1 both have 1.
inline Changes table(const QString& area, const QString& number, std::int64_t pkno, const QString& now = {},
                     Decimal amount = {}) {
    return {{"areano", area},
            {"tableno", number},
            {"pkno", pkno},
            {"line_no", pkno},
            {"nowcond", now},
            {"tamount", amount},
            {"inpeople", now.isEmpty() ? 0 : 3},
            {"intime", now.isEmpty() ? QString{} : "12:05"},
            {"tbwidth", 80},
            {"tbheight", 60},
            {"opmark", 0},
            {"tablebind", 0},
            {"qnmark", 0},
            {"sonmark", 0},
            {"mpkno", 0},
            {"paylock", 0},
            {"usetime", 90},
            {"prncond", 0}};
}

/// A table-map screen whose forms answer as the test says.
class ScriptedMap final : public TableMapHost {
public:
    Operator checkOperator(bool) override { return {"S01", ""}; }
    // The request is stored before the callback runs, so the callback can read it from ordered.
    // The callback stands for the time the order form is open: what it sees in the store is the
    // state during an order, and the form counts as closed once it returns.
    void takeOrder(const OrderRequest& request) override {
        orders << request.area + u'/' + request.tableno;
        ordered = request;
        if (whileOrdering)
            whileOrdering();
    }
    std::optional<std::vector<SplitTable>> splitTable(const QString&, const QString&, std::int64_t) override {
        return split;
    }
    void setTimer(bool on) override {
        timerOn = on;
        ++timerSwitches;
    }
    void mark(std::int64_t pkno, TableMark how) override { marks[pkno] = how; }
    void tablesChanged() override { ++redrawn; }
    // Answers from the rows a test put into editorRows, and with nothing for a key that is absent;
    // the store is not consulted.
    std::optional<Row> layoutRow(std::int64_t pkno) override {
        const auto found = editorRows.find(pkno);
        return found == editorRows.end() ? std::nullopt : std::optional{found->second};
    }
    void showLayout(const Row& table) override {
        shown << sales::textOf(table, "tableno") + u' ' + table["tbleft"].number().toString();
    }
    QString computerName() const override { return "till"; }
    bool isHandlingLocks() const override { return handlingLocks; }
    void endLockHandling() override { handlingLocks = false; }

    QStringList orders;
    OrderRequest ordered;
    std::function<void()> whileOrdering;
    std::optional<std::vector<SplitTable>> split;
    std::map<std::int64_t, TableMark> marks;
    std::map<std::int64_t, Row> editorRows;
    QStringList shown;
    bool timerOn = true, handlingLocks = false;
    int redrawn = 0, timerSwitches = 0;
};

// The server has to be connected before the first make, because make writes through the runtime to
// wherever the parameter points. The user amy is given salesno S01, the same operator that the
// scripted host returns.
struct TableMapTest : testing::TestWithParam<bool>, TestRuntime {
    TableMapTest() {
        if (GetParam())
            connectTo(runtime, server.emplace());
        settings.setVariable("_xsysrunid", "_station1");
        settings.set(setting::posNumber, "櫃台1");
        settings.setVariable("_xnowuser", "amy");
        make("tstable", tableColumns,
             {table("A", "A1", 1, "用餐中", 480.5_d), table("A", "A2", 2), table("A", "A10", 10, "用餐中", 90),
              table("B", "B1", 1, "用餐中", 300), table("B", "B2", 2)});
        make("toutp", "tradeno C(16), deskno C(20)", {{{"tradeno", "T001"}, {"deskno", "A1"}}});
        make(GetParam() ? "usermark" : "psusermark", "logno C(20), salesno C(10)",
             {{{"logno", "amy"}, {"salesno", "S01"}}});
        make("tsarea", "areano C(10), imaxno I", {});
    }

    // On the server a table's name gets a prefix, ts_ for usermark and st_ for the others, so
    // tstable becomes st_tstable there; locally the name is used as given. Raw SQL in a test must
    // use the prefixed name or ask the store with nameOf.
    void make(const QString& name, const QString& clauses, const std::vector<Changes>& rows) {
        if (GetParam())
            makeServerTable(runtime, (name == "usermark" ? "ts_" : "st_") + name, clauses, rows);
        else
            makeHostTable(runtime, name, clauses, rows);
    }

    // Gives one line per table, ordered by area and then key, so tests may index it: entry 0 is
    // A1. A free table leaves its state and time empty, which shows as three blanks in a row, as
    // in "A A1   0".
    QStringList tables(PadStore& store) {
        QStringList seen;
        for (const Row& row : must(store.rows(table::tstable, {}, {"areano", "pkno"})))
            seen << QString{"%1 %2 %3 %4 %5"}.arg(sales::textOf(row, "areano"), sales::textOf(row, "tableno"),
                                                  sales::textOf(row, "nowcond"), sales::textOf(row, "intime"),
                                                  row["tamount"].number().toString());
        return seen;
    }

    /// A station of its own, in the process that runs it, touching a table (A2) to order.
    std::function<void()> station(const QString& id, std::function<void(PadStore&, const OrderRequest&)> whileOrdering,
                                  std::function<void()> beforeTouch = {}, const TableButton& button = {2, "A2", ""}) {
        // Everything the station needs is built when the returned function runs, not when station
        // is called. An id of "_one" gives the position name "Till one". The fixture is captured
        // by pointer and must outlive the function.
        return [this, id, whileOrdering = std::move(whileOrdering), beforeTouch = std::move(beforeTouch), button] {
            TestClock clock;
            TestPrompts prompts;
            prompts.answers.push_back(Answer::No); // on the server, not to take over a table that another has
            TestDesktop desktop;
            Registry registry;
            Runtime own{folder.path(), {clock, prompts, desktop, registry, folder.path("key/secrets.key")}};
            own.settings().setVariable("_xsysrunid", id);
            own.settings().set(setting::posNumber, "Till " + id.mid(1));
            own.settings().setVariable("_xnowuser", "amy");
            if (server)
                connectTo(own, *server);
            PadStore store{own, server.has_value()};
            ScriptedMap host;
            host.whileOrdering = [&] { whileOrdering(store, host.ordered); };
            TableMap map{store, host};
            map.state.area = "A";
            // Runs once the runtime, store and map are ready, so a wait placed here leaves only
            // the touch itself to be timed.
            if (beforeTouch)
                beforeTouch();
            must(map.touch(button));
        };
    }

    // Reads through a new store at each call, so a test sees what another station has written
    // since.
    Row a2() {
        PadStore store{runtime, GetParam()};
        return must(store.first(table::tstable, {{"areano", "A"}, {"tableno", "A2"}})).value();
    }

    static bool awaitFile(const QString& path) {
        // Counts only the sleeps, 5 ms each up to 30 seconds, and looks once more at the end, so a
        // file made during the last sleep still counts.
        for (int waited = 0; waited < 30'000 && !QFile::exists(path); waited += 5)
            QThread::msleep(5);
        return QFile::exists(path);
    }

    // Holds a value only in the server runs; station looks at that to decide where its own store
    // works.
    std::optional<TestServer> server;
    ScriptedMap host;
};

} // namespace qn::orderpad::map_tests
