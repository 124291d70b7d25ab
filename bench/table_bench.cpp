/*
 * Builds tables of 10,000 and 1,000,000 rows and checks that seeking and opening hardly slow down
 * with size, and that a full scan stays near the cost of reading the file. The large table is
 * built and re-indexed in child processes to measure their memory; it stays on disk, where the
 * benchmarks find it by a name made from its row count.
 */
#include "support.h"

#include "platform/base/file.h"
#include "platform/table/maintenance.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"

#include <QTemporaryDir>

#include <random>

using namespace qn;

namespace {

constexpr int few = 10'000;
constexpr int many = 1'000'000;

// Pads to eight digits, so 777 becomes AB00000777 and just fills the C(10) field.
QString numberOf(std::int64_t serial) {
    return QString{"AB%1"}.arg(serial, 8, 10, QChar{u'0'});
}

QString nameOf(std::int64_t rows) {
    return QString{"t%1"}.arg(rows);
}

/// Rows about as long as an invoice's head, with keys in no order.
void createTable(Workspace& tables, int rows) {
    const TableDefinition definition{
        "t",
        must(Structure::parse({"no C(10)", "pkno I", "day D", "amount N(14,4)", "name C(80)", "rest C(250)"})),
        {{"byno", "no", liveRowsOnly, true}, {"byday", "day"}, {"bykey", "no+STR(pkno,5)"}}};
    TableBuilder builder = must(TableBuilder::begin(tables, nameOf(rows), definition));
    // 7919 is prime and divides neither row count, so each number from 0 to rows - 1 comes up
    // exactly once, out of order: with 10,000 rows 0, 7919, 5838. The 64-bit counter matters, as a
    // million times 7919 exceeds 32 bits. The day advances every 500 rows.
    for (std::int64_t i = 0; i < rows; ++i)
        must(builder.append(
            {{"no", numberOf(i * 7919 % rows)}, {"day", QDate{2020, 1, 1}.addDays(i / 500)}, {"amount", i}}));
    must(builder.install());
}

void seek(benchmark::State& state, Workspace* tables) {
    Cursor cursor = must(tables->cursor(nameOf(state.range())));
    must(cursor.setOrder("byno"));
    // The default seed gives the same keys in each run. The remainder stays below the row count,
    // so every key exists and a miss is an error.
    std::mt19937 random;
    for ([[maybe_unused]] auto _ : state)
        if (!must(cursor.seek({numberOf(random() % state.range())})))
            state.SkipWithError("a key was not found");
}

// Opens the table within the measured time and looks up AB00000001, which both sizes contain.
void openAndSeek(benchmark::State& state, Workspace* tables) {
    for ([[maybe_unused]] auto _ : state) {
        const auto table = must(tables->open(nameOf(state.range())));
        benchmark::DoNotOptimize(must(table->select(*must(table->field("no")), numberOf(1))));
    }
}

void scanAndSum(benchmark::State& state, Workspace* tables) {
    const auto table = must(tables->open(nameOf(many)));
    const Field& amount = *must(table->field("amount"));
    for ([[maybe_unused]] auto _ : state) {
        Decimal sum;
        must(table->scan([&](const Record& record) {
            sum += record.decimal(amount);
            return true;
        }));
        benchmark::DoNotOptimize(sum);
    }
}

// The yardstick for scanAndSum: the same table's file read in pieces of 128 KiB, without looking
// at the records.
void readTheFile(benchmark::State& state, Workspace* tables) {
    const File file = must(File::open(*tables->locate(nameOf(many)), File::Read));
    std::string buffer(1 << 17, '\0');
    // Starts at the beginning of the file in each iteration and ends when a read gives nothing
    // more.
    for ([[maybe_unused]] auto _ : state)
        for (std::int64_t offset = 0; must(file.readSome(offset, buffer)) > 0;)
            offset += std::ssize(buffer);
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir folder;
    const Paths paths{folder.path()};
    Workspace tables{paths};
    // Must come before the re-indexing and the benchmarks, which all need the large table.
    bool withinMemory = checkMemory("building 1,000,000 rows", 200, [&] { createTable(tables, many); });
    withinMemory &= checkMemory("re-indexing 1,000,000 rows", 200,
                                [&] { must(reindex(*must(tables.open(nameOf(many), Access::Exclusive)))); });
    createTable(tables, few);

    benchmark::RegisterBenchmark("seek", seek, &tables)->Arg(few)->Arg(many);
    benchmark::RegisterBenchmark("open", openAndSeek, &tables)->Arg(few)->Arg(many);
    benchmark::RegisterBenchmark("scan", scanAndSum, &tables);
    benchmark::RegisterBenchmark("read", readTheFile, &tables);
    // For 100 times the rows a seek may take 3 times as long and opening 1.5 times; a scan may
    // take 3 times as long as the plain read.
    const int status = runBenchmarks(
        argc, argv, {{"seek/1000000", "seek/10000", 3}, {"scan", "read", 3}, {"open/1000000", "open/10000", 1.5}});
    return withinMemory ? status : 1;
}
