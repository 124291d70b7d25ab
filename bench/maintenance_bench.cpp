// The structure update of a small and a ten times larger company: its time grows with the rows, and its memory stays
// low.

#include "company.h"
#include "platform/base/file.h"
#include "settings/maintenance.h"
#include "support.h"

#include <QDir>
#include <QTemporaryDir>

namespace qn {
namespace {

constexpr int smallCompany = 20'000;
constexpr int largeCompany = 200'000;
constexpr int linesEach = 3;

/// Each run makes a dated back-up of the same name.
void removeDatedBackUps(const QString& folder) {
    for (const QString& name : QDir{folder + "/bak"}.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir{folder + "/bak/" + name}.removeRecursively();
}

// The runtime ends with this function and leaves its tables in the folder, where the measured part
// opens them through a `Company` of its own.
void makeCompany(const QString& folder, int invoices) {
    Company company{folder};
    Workspace& tables = company.runtime.tables();
    const auto recpno = [](int i) { return QString::asprintf("AB%08d", i); };
    // The dates run from 1 to 30 May and then start again, and every tenth invoice has a remark:
    // invoice 10 is dated 11 May and has one, invoice 11 has none.
    fill(tables, "outp", invoices, [&](int i) -> Changes {
        return {{"recpno", recpno(i)},
                {"recpdate", QDate{2024, 5, 1}.addDays(i % 30)},
                {"ctmname", "許記餐飲股份有限公司"},
                {"tamount", 1575},
                {"remark", i % 10 == 0 ? "備註：第" + QString::number(i) + "張" : QString{}}};
    });
    fill(tables, "opitem", invoices * linesEach, [&](int i) -> Changes {
        const int line = i % linesEach + 1;
        return {{"recpno", recpno(i / linesEach)},
                {"pkno", line},
                {"line_no", line},
                {"goodno", "G00001"},
                {"tradeqty", line},
                {"tax2price", 100}};
    });
}

void update(benchmark::State& state, const QString& folder) {
    // Opened before the loop, so that starting the runtime is not part of the measured time.
    Company company{folder};
    for ([[maybe_unused]] const auto run : state) {
        // A refusal is no failure to `must`: it comes back as another `MaintenanceEnd`, and would
        // pass for a very fast update if it were not tested.
        if (must(Maintenance{company.runtime, sharedDatabasesPlan()}.updateStructure("BAK\\")) != MaintenanceEnd::Done)
            qFatal("the update was refused");
        // The clean-up has to happen before another run, but it is not part of the update, so the
        // clock stands still meanwhile.
        state.PauseTiming();
        removeDatedBackUps(folder);
        state.ResumeTiming();
    }
}

int run(int argc, char** argv) {
    const QTemporaryDir root;
    const QString small = root.filePath("small"), large = root.filePath("large");
    bool fine = checkMemory("making the tables", 1000, [&] {
        makeCompany(small, smallCompany);
        makeCompany(large, largeCompany);
    });
    fine &= checkMemory("the structure update of 200,000 invoices", 300, [&] {
        Company company{large};
        must(Maintenance{company.runtime, sharedDatabasesPlan()}.updateStructure("BAK\\"));
        // The benchmark of the large company works in this same folder later, and its back-up
        // would have the same name.
        removeDatedBackUps(large);
    });
    // Real time includes the waiting for the disk, which processor time leaves out. One iteration
    // is fixed, so the library does not repeat the update to get a steadier figure.
    for (const auto& [name, folder] : {std::pair{"update20000", small}, std::pair{"update200000", large}})
        benchmark::RegisterBenchmark(name, update, folder)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    // The factor of 12 for ten times the rows leaves a fifth of room above growth in step with
    // them. The single `|` makes the status non-zero when either the benchmarks or a memory check
    // failed.
    return runBenchmarks(argc, argv, {{"update200000", "update20000", 12}}) | (fine ? 0 : 1);
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    return qn::run(argc, argv);
}
