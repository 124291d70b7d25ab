// A touch of the retail tile costs the same over any number of goods, and less than a screen frame on a long sale.

#include "core/decimals.h"
#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "platform/desktop/ui/windowed_desktop.h"
#include "platform/table/table_builder.h"
#include "support.h"
#include "tiles/host_columns.h"
#include "tiles/retail/retail.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>
#include <list>
#include <thread>

namespace qn {
namespace {

/// A screen that shows nothing: what a touch costs is the tile's own work.
class QuietHost final : public tiles::Host {
public:
    // Port accepts every call and reports success at once, so neither device time nor a device
    // failure can enter a measured touch. One instance serves as both the pole and the digit
    // display.
    class Port final : public sales::SerialPort {
    public:
        Result<> open(int) override { return {}; }
        Result<> write(const QByteArray&) override { return {}; }
        void close() override {}
    };
    class NoScale final : public sales::Scale {
    public:
        Value readweight(int, sales::WeightForm) override { return Value{0}; }
    };

    const tiles::FormSet& formSet() const override { return set_; }
    // The getkey11 box answers with a fixed text, whatever setBox stored for it. Any other box
    // gives its stored value, or a default Value when nothing was set, and reading it adds no
    // entry to the hash.
    Value box(tiles::Box box) const override {
        return box == tiles::Box::getkey11 ? Value{"三聯"} : values_.value(static_cast<int>(box));
    }
    void setBox(tiles::Box box, const Value& value) override { values_[static_cast<int>(box)] = value; }
    void click(tiles::Click) override {}
    void redraw(tiles::Redraw) override {}
    sales::SerialPort& poleDisplay() override { return port_; }
    sales::SerialPort& digitDisplay() override { return port_; }
    sales::Scale& scale() override { return scale_; }

private:
    tiles::FormSet set_{false, true, false, false, 1};
    QHash<int, Value> values_;
    Port port_;
    NoScale scale_;
};

// A clause ends at a comma followed by white space, so the comma inside a field's width stays:
// "goodno C(20), gmark N(1,0)" gives two clauses, not three. A list written without spaces after
// its commas would come out as one clause.
Structure structureOf(const char* clauses) {
    return must(Structure::parse(QString{clauses}.split(QRegularExpression{",\\s+"})));
}

// Padding to seven digits makes text order equal number order: 21 becomes G0000021 and sorts
// before G0000100. A longer number is not cut.
QString goodsNumber(int number) {
    return 'G' + QString::number(number).rightJustified(7, '0');
}

// Construction does all the preparation, so none of it is timed. The touches at its end need the
// settings, tables, cursors and customer box that the earlier steps put in place.
struct Shop {
    Shop(const Services& services, int goods, int lines) : runtime{folder.path(), services} {
        Settings& settings = runtime.settings();
        // Every mark gets 500 zeros first, which gives each switch a known state. The single
        // switches must come after this loop, since it would overwrite them.
        for (int mark = 0; mark <= static_cast<int>(Mark::J); ++mark)
            settings.set(SettingField{static_cast<Mark>(mark), 1, 500}, QString{500, u'0'});
        for (const Switch on : {Switch{Mark::Nine, 393}, Switch{Mark::Nine, 299}, Switch{Mark::Nine, 300},
                                Switch{Mark::Three, 91}, Switch{Mark::One, 274}})
            settings.set(on, u'1');
        settings.set(Switch{Mark::Three, 133}, u'3');
        loadDecimals(settings);

        TableDefinition definition{
            "goods", structureOf(tiles::goodsColumns), {{"goodno", "goodno"}, {"gbarcode", "gbarcode"}}};
        // Multiplying by 7919, a prime that divides neither size used here, visits each number
        // exactly once: with 1000 goods the rows start 0, 919, 838. A goods count divisible by
        // 7919 would repeat some numbers and omit others.
        TableBuilder builder = must(TableBuilder::begin(runtime.tables(), "goods", definition));
        // Stored in no order, as years of entry leave them.
        for (std::int64_t i = 0; i < goods; ++i)
            must(builder.append({{"goodno", goodsNumber(static_cast<int>(i * 7919 % goods))},
                                 {"goodname", "凍頂烏龍茶"},
                                 {"listprice", 120},
                                 {"listprice2", 110}}));
        must(builder.install());
        makeTable("ctm", tiles::customerColumns, {{{"ctmno", "C1"}, {"outside", 2}, {"discrate", 90}}}, {"ctmno"});
        // The sale and promotion tables exist but hold no rows.
        makeTable("endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D", {}, {"goodno"});
        makeTable("promotion1", tiles::promotionColumns, {}, {"goodno"});
        makeTable("promotion2", tiles::promotionColumns, {}, {"goodno"});

        Cursor head = Cursor::inMemory(structureOf(tiles::headColumns));
        must(head.append({{"imaxno", 0}, {"taxrate", 5}}));
        runtime.cursors().add("outp_v", std::move(head));
        runtime.cursors().add("opitem_v", Cursor::inMemory(structureOf(tiles::lineColumns)));
        host.setBox(tiles::Box::fgetkey2, "C1");
        // The sale is filled through the same call that is measured. Steps of three give distinct
        // goods: 200 lines over 1000 goods run from number 0 to 597. The remainder needs a goods
        // count above zero.
        for (int line = 0; line < lines; ++line)
            must(tiles::touchRetail(runtime, host, goodsNumber(line * 3 % goods)));
    }

    void makeTable(const char* name, const char* clauses, const std::vector<Changes>& rows, const QStringList& tags) {
        TableDefinition definition{name, structureOf(clauses)};
        for (const QString& field : tags)
            definition.tags.push_back({field, field});
        const std::shared_ptr<Table> table = must(runtime.tables().create(name, definition, Access::Shared));
        for (const Changes& row : rows)
            must(table->append(row));
    }

    // The folder is declared before the runtime because the runtime is built on its path. Members
    // are destroyed in reverse, so the runtime is gone before the directory is removed.
    QTemporaryDir folder;
    Runtime runtime;
    QuietHost host;
};

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    using namespace qn;
    const QCoreApplication application{argc, argv};
    const Clock clock;
    TerminalPrompts prompts{nullptr, std::cerr, false};
    WindowedDesktop desktop;
    const Registry registry;
    // The benchmarks keep pointers to these shops, and a list never moves its elements when
    // another is added; a growing vector could. The services are declared earlier, so they outlive
    // the shops.
    std::list<Shop> shops;
    const std::pair<const char*, std::pair<int, int>> sizes[]{
        {"1000 goods", {1'000, 10}}, {"100000 goods", {100'000, 10}}, {"200 lines", {1'000, 200}}};
    for (const auto& [name, size] : sizes) {
        Shop* shop = &shops.emplace_back(Services{clock, prompts, desktop, registry}, size.first, size.second);
        const int goods = size.first;
        // The body runs only in runBenchmarks, after this loop has ended, so it captures the
        // pointer and the count by value.
        benchmark::RegisterBenchmark(name, [shop, goods](benchmark::State& state) {
            // The count restarts whenever the library calls the body again, while the shop keeps
            // the sale from earlier calls. Touches cycle through numbers 0, 3, up to 27, then 0
            // again: goods that the shop already entered during its setup.
            int touch = 0;
            for ([[maybe_unused]] const auto iteration : state)
                must(tiles::touchRetail(shop->runtime, shop->host, goodsNumber(touch++ % 10 * 3 % goods)));
        })->Unit(benchmark::kMillisecond);
    }
    // One frame of a screen drawn sixty times a second.
    benchmark::RegisterBenchmark("frame", [](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state)
            std::this_thread::sleep_for(std::chrono::microseconds{16'667});
    })->Unit(benchmark::kMillisecond);
    // The comparisons refer to benchmarks by name, so these texts must match the registered ones
    // exactly. The first sets the large goods table against the small one, the second the long
    // sale against the frame.
    return runBenchmarks(argc, argv, {{"100000 goods", "1000 goods", 2}, {"200 lines", "frame", 1}});
}
