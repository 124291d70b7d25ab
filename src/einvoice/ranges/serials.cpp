/*
 * Hands out serials from counters that are stored as the last serial itself. getbotno keeps one in
 * a field of a table's first row, getserno one for each date in `serseqno`. Both cut the count out
 * of the stored text, let serialAfter form the next serial, and store it if the use calls for
 * that. Whatever is stored is read and written under the table's lock.
 */
#include "einvoice/ranges/serials.h"

#include "core/runtime.h"
#include "core/table_access.h"
#include "einvoice/ranges/number_range.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QScopeGuard>

namespace qn {
namespace {

struct SerialsTexts {
    Q_DECLARE_TR_FUNCTIONS(SerialsTexts)
};

constexpr int counterDigits = 5;
constexpr int dateDigits = 6;
constexpr int dailyDigits = 4;

// Digits that are missing or unreadable count as 0, so an empty field starts the counting at 1.
qint64 countIn(const QString& serial, int position, int digits) {
    return std::max<qint64>(0, Decimal::leading(serial.mid(position, digits)).toInteger().value_or(0));
}

Result<QString> serialAfter(const Table& table, const QString& prefix, qint64 count, int digits) {
    // Padding does not cut, so the serial after 99999 has six digits and fails here, before
    // anything is stored.
    const QString next = digitsOf(count + 1, digits);
    if (next.size() > digits)
        return fail(Error::Invalid, SerialsTexts::tr("%1: the serial numbers are used up (%2)")
                                        .arg(table.name(), prefix + QString::number(count)));
    return prefix + next;
}

Result<QString> advanceCounter(Cursor& counter, const Table& table, const QString& field, const QString& prefix,
                               SerialUse use, const QString& given) {
    // An empty table gets its row even for a peek, which is why getbotno locks it in that case
    // too.
    if (!TRY(counter.first()))
        TRY(counter.append());
    const QString last = counter[field].text();
    // The count starts after the prefix, whatever that was: A00041 under the new prefix B goes on
    // with B00042.
    const qint64 count = countIn(last, 1, counterDigits);
    const bool back = use == SerialUse::GiveBack && count > 0 && trim(given) == trim(last);
    // serialAfter adds one, so stepping back takes off two: giving back A00041 stores and returns
    // A00040. Giving back A00001 leaves A00000, from which the next take is A00001 again.
    QString serial = TRY(serialAfter(table, prefix, back ? count - 2 : count, counterDigits));
    if (back || use == SerialUse::Take)
        TRY(counter.set(field, serial));
    return serial;
}

} // namespace

Result<QString> getbotno(Runtime& runtime, const QString& table, const QString& field, const QString& prefix,
                         SerialUse use, const QString& given) {
    const std::shared_ptr<Table> counters = TRY(runtime.tables().open(trim(table)));
    const Field& counter = *TRY(counters->field(trim(field)));
    // A count that is shifted or cut would be misread next time, and its serial handed out again.
    const QString mark = trimRight(prefix).leftJustified(1);
    // A blank prefix has become one blank, so the digits start at position 1 in each case. The
    // field's width is compared with the prefix's width in the code page, not its number of
    // characters.
    if (mark.size() > 1 || counter.width < cp950::width(mark) + counterDigits)
        return fail(Error::Invalid, SerialsTexts::tr("%1.%2: cannot count under '%3'").arg(table, field, prefix));

    Cursor row = TRY(cursorOver(counters));
    if (use != SerialUse::Peek || row.atEnd())
        TRY(lockfdb(runtime, *counters));
    // Releases the table on each way out below, also when the serials are used up.
    const auto unlock = qScopeGuard([&] { unlockdb(*counters); });
    return advanceCounter(row, *counters, counter.name, mark, use, given);
}

Result<QString> getserno(Runtime& runtime, const QString& date, SerialUse use) {
    const QString day = trim(date);
    if (!isDigits(day, dateDigits))
        return fail(Error::Invalid, SerialsTexts::tr("%1: '%2' is not a date of six digits").arg("serseqno", date));
    const std::shared_ptr<Table> serials = TRY(runtime.tables().open("serseqno"));
    const Field& seqno = *TRY(serials->field("seqno"));
    // The lock comes before the scan, or two stations could find the same last serial and both
    // take the one after it.
    if (use == SerialUse::Take)
        TRY(lockfdb(runtime, *serials));
    const auto unlock = qScopeGuard([&] { unlockdb(*serials); });

    std::optional<Record> last;
    // The scan runs to the end, and the last matching record in its order wins.
    TRY(serials->scan([&](const Record& record) {
        if (record.text(seqno).startsWith(day))
            last = record;
        return true;
    }));
    // The date fills the first six places: 2503140007 counts as 7 and leads to 2503140008. A date
    // without a record starts at 0001.
    const qint64 count = last ? countIn(last->text(seqno), dateDigits, dailyDigits) : 0;
    QString serial = TRY(serialAfter(*serials, day, count, dailyDigits));
    // A later take overwrites the date's record; the first one adds it.
    if (use == SerialUse::Take && last)
        TRY(serials->update(last->number, {{seqno.name, serial}}));
    else if (use == SerialUse::Take)
        TRY(serials->append({{seqno.name, serial}}));
    return serial;
}

} // namespace qn
