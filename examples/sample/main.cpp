/*
 * Makes the sample company in an empty current folder. makeSample() starts the program, runs the
 * steps that fill the tables in one transaction, adds the purchases after the commit and saves the
 * settings last. The steps write their rows through addRows(), and the first error ends the run
 * and decides the exit status.
 */
#include "common/program.h"
#include "common/routines.h"
#include "platform/base/tr.h"
#include "sample/sample.h"

#include <QDir>

namespace qn::sample {
namespace {

struct SampleCompanyTexts {
    Q_DECLARE_TR_FUNCTIONS(SampleCompanyTexts)
};

Result<> makeSample(Program& program) {
    if (!QDir::current().isEmpty())
        return fail(
            Error::Invalid,
            SampleCompanyTexts::tr("%1: the sample company is made in an empty folder only").arg(QDir::currentPath()));
    TRY(program.start());
    Runtime& runtime = program.runtime();
    Transaction transaction{runtime.tables()};
    // A step that fails returns before the commit.
    for (const auto step : {addCompany, addInvoices, addPhrases, addWords, scheduleNow})
        TRY(step(runtime));
    TRY(transaction.commit());
    // Runs outside the transaction, so a failure here leaves the rows above committed but the
    // settings unsaved.
    TRY(addPurchases(runtime));
    return runtime.saveSettings();
}

} // namespace

Result<> addRows(Runtime& runtime, const QString& table, const std::vector<Changes>& rows) {
    const std::shared_ptr<Table> opened = TRY(runtime.tables().open(table));
    // Stops at the first row refused; the rows before it are already appended.
    for (const Changes& row : rows)
        TRY(opened->append(row));
    return {};
}

} // namespace qn::sample

/// Makes the sample company in the current folder.
int main() {
    qn::keepMemoryPrivate();
    qn::Program program{"make_sample", qn::Program::Kind::Terminal, qn::allRoutines()};
    return program.exitStatus(qn::sample::makeSample(program));
}
