// A touch and a page turn on a menu of 5,000 goods, and drawing a map of 200 tables, against one screen frame.

#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "orderpad/goods_touch.h"
#include "orderpad/order_views.h"
#include "orderpad/pad_store.h"
#include "orderpad/ui/pad_grid.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/desktop/ui/windowed_desktop.h"
#include "platform/table/table.h"
#include "sales/serial_port.h"
#include "support.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <sstream>
#include <thread>

namespace qn {
namespace {

// The rows of both tsmmg and goods. touch picks the good numbered 2500, so this must not fall
// below that.
constexpr int menuGoods = 5'000;
constexpr int tables = 200;

// A time that stands still makes each redraw draw the same map. It lies 45 minutes after the 11:45
// that the occupied tables carry as intime.
struct FixedClock final : Clock {
    QDateTime now() const override { return {QDate{2024, 5, 17}, QTime{12, 30}}; }
};

// Opening and writing fail at once, so no device wait can enter the time of a touch.
struct NoPort final : sales::SerialPort {
    Result<> open(int) override { return fail(Error::Missing, "none"); }
    Result<> write(const QByteArray&) override { return fail(Error::Missing, "none"); }
    void close() override {}
};

/// A screen that shows nothing and whose forms are never asked.
struct Screen final : orderpad::PadHost {
    // The forms hand back what they were given, as if accepted unchanged, so a touch runs through
    // without waiting for anybody.
    orderpad::GoodsOptions chooseSizeAndSeasonings(const orderpad::OptionRequest&, orderpad::GoodsOptions o) override {
        return o;
    }
    orderpad::GoodsOptions chooseSetMeal(const orderpad::OptionRequest&, orderpad::GoodsOptions o) override {
        return o;
    }
    int askItemQuantity(const orderpad::FormCall&, int quantity) override { return quantity; }
    void openQuantityPad() override {}
    orderpad::AddOnOffer offerAddOn(orderpad::AddOnOffer offer) override { return offer; }
    orderpad::PartnerOffer offerPartners(orderpad::PartnerOffer offer) override { return offer; }
    QString invoiceKind() const override { return "三聯"; }
    Decimal taxBox() const override { return {}; }
    void showFigures(const orderpad::OrderFigures&) override {}
    void showLastGoods(const QString&, Decimal) override {}
    sales::SerialPort& pole() override { return port; }
    int polePort() const override { return 1; }
    sales::SerialPort& eightDigitDisplay() override { return port; }
    // pole and eightDigitDisplay both return a reference to this one port, which is valid as long
    // as the Screen lives.
    NoPort port;
};

// Creates a table, gives it one tag per name in tagged, and appends the rows that the function
// makes for 1 to rows. Any failure on the way ends the program through must.
void make(Runtime& runtime, const QString& name, const QString& clauses, int rows,
          const std::function<Changes(int)>& row, const QStringList& tagged) {
    // The clauses are split at a comma followed by white space, so the comma inside N(14,4) does
    // not cut a field in two. A new clause must therefore be set off by ", " and its own digits
    // written without a space.
    TableDefinition definition{name, must(Structure::parse(clauses.split(QRegularExpression{",\\s+"})))};
    for (const QString& field : tagged)
        definition.tags.push_back({field, field});
    const std::shared_ptr<Table> table = must(runtime.tables().create(name, definition, Access::Scratch));
    for (int i = 1; i <= rows; ++i)
        must(table->append(row(i)));
}

// The data folder and everything that a Runtime needs, filled with the tables that the benchmarks
// read. The values are bound to each other and to the literals in touch, pageTurn and redraw: area
// A, menu M, group 1 and customer C1.
struct Restaurant {
    explicit Restaurant(const QString& folder) : runtime{folder, {clock, prompts, desktop, registry, folder + "/key"}} {
        for (const char* decimals : {"cQtydec", "cPridec", "cAmodec"})
            runtime.settings().setVariable(decimals, "0");
        make(runtime, "tsmmg",
             "tsmno C(10), kpkno N(5), pkno N(5), goodno C(20), goodname2 C(60), line_no N(5), listprice N(14,4), "
             "cost N(14,4), pakmark N(1), pakqty N(3), sizeqty N(3), tstqty N(3), stopmark N(1), kbmark N(1), "
             "nosmark N(1)",
             menuGoods,
             [](int i) -> Changes {
                 // All the goods fall in one group, M and 1, so the query in pageTurn gets the
                 // whole 5,000. Row 2500 becomes G02500, 菜色2500, with a price of 100 + 2500 % 50 =
                 // 100.
                 return {{"tsmno", "M"},
                         {"kpkno", 1},
                         {"pkno", i},
                         {"goodno", QString::asprintf("G%05d", i)},
                         {"goodname2", QString{"菜色%1"}.arg(i)},
                         {"line_no", i},
                         {"listprice", 100 + i % 50}};
             },
             {"tsmno"});
        make(runtime, "tsmmk", "tsmno C(10), pkno N(5), mkdname C(30), line_no N(5), tstqty N(3)", 1,
             [](int) -> Changes {
                 return {{"tsmno", "M"}, {"pkno", 1}, {"mkdname", "全部"}};
             },
             {"tsmno"});
        make(runtime, "goods", "goodno C(20), listprice N(14,4), cost N(14,4), scost N(14,4)", menuGoods,
             [](int i) -> Changes {
                 // The numbers are formed as in tsmmg, so each good on the menu has its
                 // counterpart here.
                 return {{"goodno", QString::asprintf("G%05d", i)}, {"listprice", 120}};
             },
             {"goodno"});
        make(runtime, "ctm", "ctmno C(10), discrate N(10,4)", 1,
             [](int) -> Changes {
                 return {{"ctmno", "C1"}};
             },
             {"ctmno"});
        make(runtime, "tstable",
             "areano C(10), tableno C(20), tablename C(20), pkno I, line_no N(6,1), tbtype N(2), tbcolor N(10), "
             "tbfont C(30), tbtop N(10,4), tbleft N(10,4), tbwidth N(10,4), tbheight N(10,4), acttop N(10,4), "
             "actleft N(10,4), actwidth N(10,4), actheight N(10,4), nowcond C(10), intime C(5), inpeople I, "
             "tamount N(14,4), prncond N(1), usetime N(5), tablebind N(1), qnmark N(1)",
             tables,
             [](int i) -> Changes {
                 // Twenty tables to a row, 64 apart and 60 wide, so none overlap. Table 1 lies at
                 // 0, 0 and table 21 at left 20 % 20 * 64 = 0, top 20 / 20 * 64 = 64. Table 200
                 // ends at 1276 across and 636 down, inside the 1366 by 768 view of redraw. Every
                 // third table is free; the other 134 are occupied.
                 return {{"areano", "A"},
                         {"tableno", QString{"A%1"}.arg(i)},
                         {"pkno", i},
                         {"line_no", i},
                         {"tbleft", (i - 1) % 20 * 64},
                         {"tbtop", (i - 1) / 20 * 64},
                         {"tbwidth", 60},
                         {"tbheight", 60},
                         {"nowcond", i % 3 ? "用餐中" : ""},
                         {"intime", i % 3 ? "11:45" : ""},
                         {"inpeople", 4},
                         {"tamount", 560},
                         {"usetime", 90}};
             },
             {"areano"});
    }

    // The members down to registry are handed to runtime's constructor. C++ builds members in the
    // order of declaration and destroys them in reverse, so runtime must stay last.
    FixedClock clock;
    // The prompts get this stream in place of the terminal, which keeps their text out of the
    // benchmark's output.
    std::ostringstream unheard;
    TerminalPrompts prompts{nullptr, unheard, false};
    WindowedDesktop desktop;
    Registry registry;
    Runtime runtime;
};

void touch(benchmark::State& state, Restaurant* restaurant) {
    Runtime& runtime = restaurant->runtime;
    orderpad::PadStore store{runtime, false};
    Screen screen;
    int touches = 0;
    for ([[maybe_unused]] auto _ : state) {
        // A new order is opened before touches 0, 50, 100 and so on, with the timing paused. A
        // touch thus meets an order with at most 49 touches before it; otherwise the order would
        // grow with the number of iterations, and the time might follow it.
        if (touches++ % 50 == 0) {
            state.PauseTiming();
            must(orderpad::openOrderInMemory(runtime, {{"imaxno", 0}, {"bmaxno", 0}, {"taxrate", 5}}));
            state.ResumeTiming();
        }
        // The document is opened anew for each touch, and that is part of the measured time.
        sales::Document document = must(sales::Document::open(runtime));
        // G02500, 菜色2500, M, 1 and 2500 repeat the values of row 2500 in tsmmg and must change
        // along with it.
        must(orderpad::touchGoods(store, document, screen, {"G02500", "菜色2500", 0, "M", 1, 2500}, "C1"));
    }
}

// Filling the grid is done once, before the loop; the measured part is the turn alone.
void pageTurn(benchmark::State& state, Restaurant* restaurant) {
    orderpad::PadStore store{restaurant->runtime, false};
    orderpad::PadGrid grid{"gbtn", 20, 5};
    grid.setCaption([](const Row& goods) { return goods["goodname2"].text(); });
    grid.setStyle([](const Row& goods) {
        return orderpad::mainPadStyle(goods, {"tsgcolor", "tsgfont", "tsgbcolor"}, true, nullptr,
                                      {"Serif,14,", 0xEEEEEE});
    });
    must(grid.fill([&] { return store.rows(orderpad::table::tsmmg, {{"tsmno", "M"}, {"kpkno", 1}}, {"line_no"}); }));
    for ([[maybe_unused]] auto _ : state) {
        // Moves forward until the last page and then steps back from it, so the loop may run any
        // number of times without asking for a page past the end. On page 3 of 3 it asks for Back,
        // on page 2 for Next again.
        const orderpad::Turn turn =
            grid.page().page >= grid.page().pageCount ? orderpad::Turn::Back : orderpad::Turn::Next;
        must(grid.turn(turn));
    }
}

// Reads the rows, hands them to the view and paints them, all within the measured time.
void redraw(benchmark::State& state, Restaurant* restaurant) {
    Runtime& runtime = restaurant->runtime;
    orderpad::PadStore store{runtime, false};
    orderpad::TableMapView view;
    view.resize(1366, 768);
    for ([[maybe_unused]] auto _ : state) {
        view.draw(must(store.rows(orderpad::table::tstable, {{"areano", "A"}}, {"line_no"})), runtime.settings(),
                  runtime.clock().now(), {});
        // grab renders the widget into a pixmap at once, so the painting is really done and not
        // left to a later paint event.
        benchmark::DoNotOptimize(view.grab());
    }
}

// The yardstick for the other three: 16,667 microseconds are one sixtieth of a second. sleep_for
// may take a little longer, never less. The ratios use real time, so it does not matter that a
// sleep uses hardly any processor time.
void screenFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state)
        std::this_thread::sleep_for(std::chrono::microseconds{16'667});
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    using namespace qn;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program's name alone, which leaves the benchmark options in argc and argv for
    // runBenchmarks. QApplication keeps a reference to this count, so it must live as long as the
    // application.
    int qtArguments = 1;
    QApplication application{qtArguments, argv};
    const QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first and the temporary folder is removed
    // last.
    Restaurant restaurant{folder.path()};
    benchmark::RegisterBenchmark("touch", touch, &restaurant)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pageTurn", pageTurn, &restaurant)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("redraw", redraw, &restaurant)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screenFrame", screenFrame)->Unit(benchmark::kMillisecond);
    // A limit of 1 means that the median touch, page turn or redraw has to fit into one frame.
    return runBenchmarks(argc, argv,
                         {{"touch", "screenFrame", 1}, {"pageTurn", "screenFrame", 1}, {"redraw", "screenFrame", 1}});
}
