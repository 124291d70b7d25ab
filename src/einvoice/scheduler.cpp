#include "einvoice/scheduler.h"

#include "core/runtime.h"
#include "einvoice/turn.h"
#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>

#include <map>

namespace qn {
namespace {

struct SchedulerTexts {
    Q_DECLARE_TR_FUNCTIONS(SchedulerTexts)
};

/// What the schedule asks for in one minute.
struct Due {
    bool issues = false;
    bool others = false; ///< cancellations, and allowances of both kinds
    int daysBack = 0;

    bool includes(const RecordKind& kind) const { return kind.type == MessageType::C0401 ? issues : others; }
};

/// None when the schedule has no row.
Result<std::optional<Due>> readSchedule(Workspace& tables, QTime now) {
    const std::shared_ptr<Table> schedule = TRY(tables.open("schedule"));
    const std::string minute = now.toString("HH:mm").toStdString();
    std::optional<Due> due;
    TRY(schedule->scan([&](const Record& first) -> Result<bool> {
        due.emplace();
        for (const char* time : {"uptime1", "uptime2", "uptime3", "uptime4"})
            due->issues |= first.raw(*TRY(schedule->field(time))).starts_with(minute);
        for (const char* time : {"buptime1", "buptime2"})
            due->others |= first.raw(*TRY(schedule->field(time))).starts_with(minute);
        const Decimal days = Decimal::leading(first.text(*TRY(schedule->field("upday"))));
        due->daysBack = static_cast<int>(days.toInteger().value_or(0));
        return false;
    }));
    return due;
}

/// The times of the schedule that no minute begins, as a row stored before the schedule page checked what was typed
/// may hold ("8:30:00"), each with the words of its box on that page.
Result<QStringList> timesThatNeverCome(Workspace& tables) {
    const std::shared_ptr<Table> schedule = TRY(tables.open("schedule"));
    static const QRegularExpression minute{"^([01][0-9]|2[0-3]):[0-5][0-9]"};
    const QString issue = "開立上傳排程時間", cancellation = "作廢上傳排程時間";
    const std::tuple<const char*, QString, int> boxes[] = {
        {"uptime1", issue, 1}, {"uptime2", issue, 2},         {"uptime3", issue, 3},
        {"uptime4", issue, 4}, {"buptime1", cancellation, 1}, {"buptime2", cancellation, 2}};
    QStringList found;
    TRY(schedule->scan([&](const Record& first) -> Result<bool> {
        for (const auto& [field, row, box] : boxes) {
            const QString time = trimRight(first.text(*TRY(schedule->field(field))));
            if (!time.isEmpty() && !minute.match(time).hasMatch())
                found << SchedulerTexts::tr(
                             "The schedule's time \"%1\" (%2, box %3) is not of the form hh:mm:ss, such as 08:30:00, "
                             "and never comes; type it again on the schedule page.")
                             .arg(time, row)
                             .arg(box);
        }
        return false;
    }));
    return found;
}

} // namespace

Scheduler::Scheduler(Runtime& runtime) : runtime_(runtime), log_(runtime.clock()) {}

Scheduler::Outcome Scheduler::tick(bool paused) {
    if (runtime_.paths().find(stopFileName))
        return Outcome::Stop;
    if (!checked_) {
        checked_ = true;
        if (const Result<QStringList> times = timesThatNeverCome(runtime_.tables()))
            for (const QString& time : *times)
                log_.report(Error{Error::Invalid, time});
    }
    if (paused)
        return Outcome::GoOn;
    const Result<Outcome> outcome = runDuePasses();
    if (!outcome)
        log_.report(outcome.error());
    return outcome.value_or(Outcome::GoOn);
}

Result<Scheduler::Outcome> Scheduler::runDuePasses() {
    const std::optional<Due> due = TRY(readSchedule(runtime_.tables(), runtime_.clock().now().time()));
    if (!due)
        return Outcome::NoSchedule;
    for (const RecordKind& kind : recordKinds) {
        if (!due->includes(kind))
            continue;
        if (const Result<std::vector<Value>> keys = dueKeys(kind, due->daysBack))
            turn(runtime_, kind, *keys, log_);
        else
            log_.report(keys.error());
    }
    return Outcome::GoOn;
}

// The window ends on the day on which the scheduler opened. The days since then give their unturned records only.
Result<std::vector<Value>> Scheduler::dueKeys(const RecordKind& kind, int daysBack) const {
    const std::shared_ptr<Table> table = TRY(runtime_.tables().open(kind.table));
    const Field& key = *TRY(table->field(kind.key));
    const Field& mark = *TRY(table->field(kind.mark));
    const Field& recpdate = *TRY(table->field("recpdate"));
    const bool turnsAgain = !runtime_.settings().is(setting::turnAgain, '0');
    const QDate opened = runtime_.today();
    const QDate from = std::min(opened.addDays(-daysBack), opened.addDays(1));
    const QDate to = std::max(opened, runtime_.clock().today());

    std::map<RowNumber, Value> inStoredOrder;
    TRY(forEachRecord(*table, kind, from, to, [&](const Record& record) {
        if (record.decimal(mark) != 1 || (turnsAgain && record.date(recpdate) <= opened))
            inStoredOrder.emplace(record.number, storedKey(record, key));
    }));
    std::vector<Value> keys;
    keys.reserve(inStoredOrder.size());
    for (auto& [row, value] : inStoredOrder)
        keys.push_back(std::move(value));
    return keys;
}

Result<> terminate(const Runtime& runtime) {
    const QString path = runtime.paths().real("autoprn.set");
    if (TRY(fileStatus(path)))
        return {};
    TRY(File::open(path, File::Create));
    return syncFolder(folderOf(path));
}

} // namespace qn
