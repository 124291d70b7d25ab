// The edit cycle's moves, saves and deletes over the local views, among few invoices and among many.

#include "cmdbar/edit_cycle.h"
#include "cmdbar/positions.h"
#include "cmdbar/record_moves.h"
#include "company.h"
#include "core/init.h"
#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "platform/desktop/system_desktop.h"
#include "platform/table/table_builder.h"
#include "schema/ui/routines.h"
#include "support.h"

#include <QTemporaryDir>

#include <sstream>

namespace qn {
namespace {

// The sizes lie a hundredfold apart, so a step that reads the whole table stands out clearly
// against the factor of 2 given in `main`.
constexpr int few = 2'000;
constexpr int many = 200'000;
constexpr int linesEach = 2;

/// A form that shows nothing: the bar and the navigator talk to it.
struct Screen final : EntryHost, NavigatorHost {
    FormProperties& properties() override { return form; }
    Mode mode() const override { return mode_; }
    void setMode(Mode mode) override { mode_ = mode; }
    QString caption() const override { return "entry"; }
    QString document() const override { return {}; }
    void switchBar(std::span<const char* const> /*codes*/) override {}
    void switchNavigator(std::span<const QString> /*codes*/) override {}
    void enableNavigator(bool /*enabled*/) override {}
    void focusKey() override {}
    void refresh() override {}
    void runSearch() override {}
    void runPrint() override {}
    void adjust() override {}
    void release() override {}
    Value shownKey() override { return {}; }
    void switchButtons(int /*where*/) override {}
    void bell() override {}

    FormProperties form;
    // Kept, while the other notices are dropped: the bar and the navigator share this screen, and
    // each must read back the mode that was last set.
    Mode mode_ = Mode::Browse;
};

// The zeros keep the order of the texts the same as that of the numbers: 7 gives AB00000007, which
// sorts before AB00000010.
QString recpno(int i) {
    return QString::asprintf("AB%08d", i);
}

/// A company of that many invoices, with the entry screen's cursors open, standing in the middle.
class Entries {
public:
    Entries(const QString& folder, int invoices) : company_{folder} {
        runtime_.settings().set(setting::browseAfterSave, u'1');
        runtime_.settings().set(setting::changeLog, u'0');
        Workspace& tables = runtime_.tables();
        fill(tables, "outp", invoices, [](int i) -> Changes {
            return {{"recpno", recpno(i * 2)}, {"ctmname", "許記餐飲股份有限公司"}, {"imaxno", linesEach}};
        });
        fill(tables, "opitem", invoices * linesEach, [](int i) -> Changes {
            const int line = i % linesEach + 1;
            return {{"recpno", recpno(i / linesEach * 2)}, {"pkno", line}, {"line_no", line}, {"goodno", "T001"}};
        });
        // The head is opened first, because the cursor of the lines asks it for the invoice number
        // through the function given below.
        const auto head = runtime_.cursors().add("outp_v", must(tables.cursor("outp_v")));
        const auto lines = runtime_.cursors().add(
            "opitem_v", must(tables.cursor("opitem_v", [head] { return head->value("recpno"); })));
        // `addAndDelete` appends two lines before it saves, so the buffer has to hold more than a
        // single row.
        must(lines->setBuffering(Buffering::Table));
        for (EntryCursors* cursors : std::initializer_list<EntryCursors*>{&bar_, &navigator_}) {
            cursors->pViewdbf = true;
            cursors->potom = true;
        }
        bar_.pmainfield = navigator_.pmainkey = "recpno";
        bar_.pdelask = false;
        // Invoice i has the number 2 * i, so the number `invoices` belongs to the one in the
        // middle: among 2,000 it is AB00002000, the invoice with index 1,000. This needs an even
        // count.
        must(head->seek({recpno(invoices)}));
        // The head has moved since the lines were opened, so they must be fetched again for the
        // invoice it now stands on.
        must(lines->requery());
    }

    EditCycle& cycle() { return cycle_; }
    RecordMoves& moves() { return moves_; }
    Cursor& head() { return *must(runtime_.cursors().get("outp_v")); }
    Cursor& lines() { return *must(runtime_.cursors().get("opitem_v")); }

private:
    // The order of these members matters: `runtime_` refers into `company_`, and `cycle_` and
    // `moves_` are built from the runtime, the screen and the set-ups above them.
    Company company_;
    Runtime& runtime_ = company_.runtime;
    Screen screen_;
    BarSetup bar_;
    NavigatorSetup navigator_;
    EditCycle cycle_{runtime_, screen_, bar_};
    RecordMoves moves_{runtime_, screen_, navigator_};
};

// Each round steps forward and back again, so the next one starts from the same invoice and the
// end of the table is not reached.
void move(benchmark::State& state, Entries* company) {
    for ([[maybe_unused]] auto _ : state) {
        company->moves().next();
        company->moves().back();
    }
}

// The counter gives the name a new text in each round, so that the save has a change to write; the
// quantity runs through 0 to 99.
void save(benchmark::State& state, Entries* company) {
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        company->cycle().edit();
        must(company->head().set("ctmname", QString::number(++round)));
        must(company->lines().first());
        must(company->lines().set("tradeqty", round % 100));
        company->cycle().save();
    }
}

/// A new invoice of two lines, saved and deleted again.
void addAndDelete(benchmark::State& state, Entries* company) {
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Looks at the round before: once its invoice is deleted, the head must stand on one of
        // the AB invoices again. An empty head, or a number in AC, means that the deletion did not
        // work.
        if (!company->head().hasRow() || company->head()["recpno"].text().startsWith("AC"))
            state.SkipWithError("the invoice was not deleted");
        company->cycle().newRecord();
        // Round 1 gives AB00000003 and then AC00000003. The prefix sorts after all the stored
        // invoices and cannot clash with them, and it is what the check above looks for.
        const QString number = recpno(2 * ++round + 1).replace("AB", "AC");
        must(company->head().set({{"recpno", number}, {"imaxno", 2}}));
        for (int line = 1; line <= 2; ++line)
            must(company->lines().append({{"recpno", number}, {"pkno", line}, {"line_no", line}}));
        company->cycle().save();
        // Puts the head and its lines back on the new invoice, so that `remove` takes this one
        // wherever the save has left the cursors.
        must(company->head().seek({number}));
        must(company->lines().requery());
        company->cycle().remove();
    }
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    using namespace qn;
    const QTemporaryDir folder;
    // The benchmarks keep the addresses of both companies, which must therefore live until
    // `runBenchmarks` returns. The folder is declared before them and so is removed after them.
    Entries small{folder.filePath("few"), few};
    Entries large{folder.filePath("many"), many};
    using Work = void (*)(benchmark::State&, Entries*);
    for (const auto& [name, work] :
         {std::pair<const char*, Work>{"move", move}, {"save", save}, {"addAndDelete", addAndDelete}}) {
        benchmark::RegisterBenchmark((std::string{name} + "/few").c_str(), work, &small);
        benchmark::RegisterBenchmark((std::string{name} + "/many").c_str(), work, &large);
    }
    return runBenchmarks(
        argc, argv,
        {{"move/many", "move/few", 2}, {"save/many", "save/few", 2}, {"addAndDelete/many", "addAndDelete/few", 2}});
}
