/*
 * Keeps the purchased ranges and the choice of the current one. recordPurchase takes a serial,
 * writes the purchase, its period and its track in one transaction, and then has switchPurchase
 * put the serial into the settings. adjustPurchase and lastNumberUsed both reach a purchase
 * through findPurchase, which compares trimmed serials. The count in a purchase row is the last
 * number used, not the next one.
 */
#include "einvoice/ranges/purchases.h"

#include "core/runtime.h"
#include "einvoice/positions.h"
#include "einvoice/ranges/invoice_period.h"
#include "einvoice/ranges/serials.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct PurchasesTexts {
    Q_DECLARE_TR_FUNCTIONS(PurchasesTexts)
};

Changes purchaseRow(const Runtime& runtime, const QString& serial, const NumberRange& range, InvoicePeriod period) {
    // The counts below hold the last number used, so a new range starts one below its first
    // number: 50001000 is stored as 50000999. The count never goes below zero.
    const qint64 first = Decimal::leading(range.first).toInteger().value_or(0);
    Changes row{{"tradeno", serial},
                {"datadate", runtime.today()},
                {"titleno", runtime.settings().raw(setting::defaultCompany)},
                {"brecpmoth", period.firstMonth()},
                {"erecpmoth", period.lastMonth()}};
    // The same range goes into both sets of columns, those ending in 3 and those ending in 2.
    for (const QString parts : {"3", "2"}) {
        row.insert(row.end(), {{"rphead" + parts, range.track},
                               {"init" + parts, range.first},
                               {"final" + parts, range.last},
                               {"nowcount" + parts, digitsOf(std::max<qint64>(first - 1, 0), numberLength)}});
    }
    return row;
}

Cursor::Filter inPeriod(InvoicePeriod period) {
    // The name is captured by value because the filter is used after this function has returned.
    // For March 2025 it is "11404", the period's last month.
    return [name = period.lastMonth()](const Row& row) { return trim(row["monthno"].text()) == name; };
}

/// Gives the period's header, whose days may have been set by hand.
Result<Row> enterPeriod(Workspace& tables, InvoicePeriod period) {
    Cursor headers = TRY(tables.cursor("rphead"));
    if (!TRY(headers.locate(inPeriod(period)))) {
        TRY(headers.append(
            {{"monthno", period.lastMonth()}, {"rpbdate", period.firstDay()}, {"rpedate", period.lastDay()}}));
    }
    // The stored row is returned, not the computed days, so that enterTrack copies days changed by
    // hand.
    return headers.row();
}

// Does nothing when the period already has the track. Otherwise it adds one row for each of the
// two tax types, numbered after the highest line of the period: if that is 2, the new rows get 3
// and 4.
Result<> enterTrack(Workspace& tables, InvoicePeriod period, const QString& track) {
    const Row header = TRY(enterPeriod(tables, period));
    Cursor tracks = TRY(tables.cursor("rphitem"));
    // The filter also bounds the search for the highest line, so lines are numbered within a
    // period.
    tracks.setFilter(inPeriod(period));
    Decimal line;
    for (const Row& row : TRY(tracks.rows())) {
        if (row["recphead"] == Value{track})
            return {};
        line = std::max(line, row["line_no"].number());
    }
    for (const char* taxtype : {"2", "3"}) {
        line += 1;
        TRY(tracks.append({{"monthno", period.lastMonth()},
                           {"rpbdate", header["rpbdate"]},
                           {"rpedate", header["rpedate"]},
                           {"line_no", line},
                           {"taxtype", taxtype},
                           {"recphead", track}}));
    }
    return {};
}

// The number includes its track, as in AB50001000.
Result<bool> isIssued(Workspace& tables, const QString& number) {
    const std::shared_ptr<Table> invoices = TRY(tables.open("outp"));
    const Field& recpno = *TRY(invoices->field("recpno"));
    return !TRY(invoices->select(recpno, number)).empty();
}

} // namespace

Result<QString> recordPurchase(Runtime& runtime, const NumberRange& range) {
    const QString prefix = runtime.settings().at(setting::purchasePrefix);
    // The serial is taken before the transaction begins. If a later step fails, that serial is
    // skipped, which is harmless; a serial used twice would make findPurchase ambiguous.
    const QString serial = TRY(getbotno(runtime, "taxseqno", "recpseqno", prefix, SerialUse::Take));
    const InvoicePeriod period{runtime.today()};

    Workspace& tables = runtime.tables();
    Transaction transaction{tables};
    TRY(TRY(tables.open("recpseq"))->append(purchaseRow(runtime, serial, range, period)));
    TRY(enterTrack(tables, period, range.track));
    // The commit comes before the switch, so that the settings do not name a purchase that was
    // never stored.
    TRY(transaction.commit());

    // The user must learn that the rows are there, or the range would be entered a second time.
    if (const Result<> switched = switchPurchase(runtime, serial); !switched)
        return fail(
            PurchasesTexts::tr("Purchase serial %1 is saved, but it could not be made the current one; switch to it "
                               "with 更換發票")
                .arg(trim(serial)),
            switched.error());
    return trim(serial);
}

Result<> switchPurchase(Runtime& runtime, const QString& serial) {
    // The change is made on a copy, so the settings in use are not touched here before
    // saveSettings has its turn.
    Settings changed = runtime.settings();
    changed.set(setting::currentPurchase, trim(serial));
    return runtime.saveSettings(std::move(changed));
}

Result<> adjustPurchase(Runtime& runtime, const QString& serial, const QString& lastUsed) {
    if (!isDigits(lastUsed, numberLength))
        return fail(Error::Invalid, runtime.text("新的購買序號未輸入或輸入長度不為8碼,請檢查",
                                                 "The new number is blank or not 8 digits long; please check it"));
    Cursor purchase = TRY(findPurchase(runtime, serial));
    if (purchase.atEnd())
        return fail(Error::Invalid,
                    PurchasesTexts::tr("The current purchase serial %1 does not exist; check it").arg(trim(serial)));
    // This is the invoice that would come next: track AB and last used 00000999 give AB00001000.
    // Eight digits fit an int, and the leading zeros are put back.
    const QString next = trim(purchase["rphead3"].text()) + digitsOf(lastUsed.toInt() + 1, numberLength);
    if (TRY(isIssued(runtime.tables(), next)))
        return fail(Error::Invalid, runtime.text("發票號碼:" + next + "已開過,請檢查",
                                                 "Invoice number " + next + " has been issued already; please check"));
    return purchase.set("nowcount3", lastUsed);
}

Result<Cursor> findPurchase(Runtime& runtime, const QString& serial) {
    Cursor purchases = TRY(runtime.tables().cursor("recpseq"));
    // A blank serial matches no row, not even one whose tradeno is blank, and leaves the cursor at
    // the end.
    TRY(purchases.locate([wanted = trim(serial)](const Row& row) {
        return !wanted.isEmpty() && trim(row["tradeno"].text()) == wanted;
    }));
    return purchases;
}

Result<QString> lastNumberUsed(Runtime& runtime, const QString& serial) {
    const Cursor purchase = TRY(findPurchase(runtime, serial));
    // A purchase with anything in clsmark is closed and gives an empty text, which is not an
    // error.
    if (!purchase["clsmark"].isEmpty())
        return QString{};
    return trim(purchase["rphead3"].text()) + trim(purchase["nowcount3"].text());
}

} // namespace qn
