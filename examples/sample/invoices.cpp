/*
 * Turns short descriptions of invoices and allowances into the head and line rows of their tables.
 * addInvoices() holds the list; addInvoice() and addAllowance() work out prices, tax and totals
 * from goods() and buyer(), append the lines and then the head. Dates count back from the
 * runtime's today, so the sample is recent whenever it is made. addBlankRanges() adds unused
 * number ranges for the period before, and scheduleNow() is a step of its own that shares nothing
 * with the invoices.
 */
#include "core/runtime.h"
#include "sample/sample.h"

namespace qn::sample {
namespace {

struct Line {
    const char* goodno;
    int quantity;
};

struct Invoice {
    const char* recpno;
    int daysAgo;
    const char* ctmno;
    std::vector<Line> lines;
    Changes particulars;
    bool zeroRated = false;
};

struct Allowance {
    const char* tradeno;
    // Only a reference: the list of invoices must outlive the allowance and must not grow while it
    // is in use.
    const Invoice& reduced;
    Line line;
    Changes particulars;
};

// Joins the lists without looking for duplicates: a field named in both stays in twice, that of
// `more` last.
Changes operator+(Changes changes, const Changes& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

Decimal withoutTax(Decimal amount) {
    return amount.dividedBy(1.05_d, 0);
}

Changes cancelled(QDate today, const char* reason) {
    return {{"outmark", 1}, {"brecpdate", today}, {"btime", "11:05:30"}, {"badrem", reason}};
}

/// A business is invoiced its prices before tax and the tax on top; a consumer, prices that include it.
bool isToBusiness(const Invoice& invoice) {
    return *buyer(invoice.ctmno).idno != '\0';
}

// Serves allowances as well: there recpno and recpdate are those of the invoice being reduced,
// while the allowance's own number and date come from its caller.
Changes headOf(const Invoice& invoice, QDate today) {
    const Buyer& to = buyer(invoice.ctmno);
    return {{"recpno", invoice.recpno},
            {"recpdate", today.addDays(-invoice.daysAgo)},
            {"recptype", isToBusiness(invoice) ? 1 : 2},
            {"titleno", companyCode},
            {"ctmno", to.ctmno},
            {"ctmname", to.name},
            {"idno", to.idno},
            {"taxrate", 5}};
}

// Leaves out the document's number, which the caller adds under the field that its table uses:
// recpno for invoices, tradeno for allowances.
Changes lineOf(const Line& line, int position, Decimal price) {
    return {{"line_no", position}, {"pkno", position},   {"goodno", line.goodno},          {"tradeqty", line.quantity},
            {"saleprice", price},  {"tax2price", price}, {"amount", price * line.quantity}};
}

// For a business, AB00000001 has 10 x 600 + 12 x 300 + 5 x 200 = 10600, tax 530 and a total of
// 11130. For a consumer, AB00000002 has 2 x 63 = 126 with the tax inside, so its tax field is 0
// and its total 126.
Result<> addInvoice(Runtime& runtime, const Invoice& invoice) {
    Decimal sum;
    std::vector<Changes> lines;
    for (const Line& line : invoice.lines) {
        const Decimal listed = goods(line.goodno).price;
        const Decimal price = isToBusiness(invoice) ? withoutTax(listed) : listed;
        sum += price * line.quantity;
        lines.push_back(lineOf(line, static_cast<int>(lines.size()) + 1, price) + Changes{{"recpno", invoice.recpno}});
    }
    const Decimal tax = isToBusiness(invoice) && !invoice.zeroRated ? (sum * 0.05_d).rounded(0) : 0;
    // A zero-rated sum goes to zeroamo instead of saleamo: AB00000007 has 20 x 1200 + 30 x 400 =
    // 36000 there and no tax. The check code is derived from the invoice number, so it is the same
    // on every run, and it has four digits, 1000 to 9999.
    const Changes totals{{"taxmark", invoice.zeroRated ? 2 : 1},
                         {invoice.zeroRated ? "zeroamo" : "saleamo", sum},
                         {"amount", sum},
                         {"tax", tax},
                         {"tax3", tax},
                         {"tamount", sum + tax},
                         {"imaxno", lines.size()},
                         {"tradetime", "10:30"},
                         {"chkcode", QString::number(qChecksum(invoice.recpno) % 9000 + 1000)}};
    TRY(addRows(runtime, "opitem", lines));
    return addRows(runtime, "outp", {headOf(invoice, runtime.today()) + totals + invoice.particulars});
}

// Takes the tax out and states it apart even when the invoice was a consumer's: one T002 at 420
// gives amount 400, tax 20 and total 420.
Result<> addAllowance(Runtime& runtime, const Allowance& allowance) {
    const Decimal price = withoutTax(goods(allowance.line.goodno).price);
    const Decimal amount = price * allowance.line.quantity;
    const Decimal tax = (amount * 0.05_d).rounded(0);
    const Changes own{{"tradeno", allowance.tradeno}, {"datadate", runtime.today()}};
    const Changes totals{{"amount", amount}, {"tax", tax}, {"tax3", tax}, {"tamount", amount + tax}, {"imaxno", 1}};
    TRY(addRows(runtime, "obritem", {own + lineOf(allowance.line, 1, price)}));
    return addRows(runtime, "obrecp",
                   {own + headOf(allowance.reduced, runtime.today()) + totals + allowance.particulars});
}

Result<> addBlankRanges(Runtime& runtime) {
    // A period is named by its Taiwan year and its second month.
    const QDate lastPeriod = runtime.today().addMonths(runtime.today().month() % 2 == 0 ? -2 : -1);
    // An even month ends its period, so two months are taken off, and one from an odd month: March
    // and April both give February. January 2025 gives December 2024, which is written 11312.
    const Changes period{{"monthno", QString::number((lastPeriod.year() - 1911) * 100 + lastPeriod.month())},
                         {"titleno", companyCode}};
    // The total counts the numbers of both ranges below: 137 to 149 are 13 and 500 to 549 are 50,
    // together 63.
    TRY(addRows(runtime, "blankrecp", {period + Changes{{"datadate", runtime.today()}, {"total", 63}, {"imaxno", 2}}}));
    return addRows(runtime, "blankrecpi",
                   {period + Changes{{"pkno", 1}, {"rphead3", "ZY"}, {"init3", "00000137"}, {"final3", "00000149"}},
                    period + Changes{{"pkno", 2}, {"rphead3", "ZZ"}, {"init3", "00000500"}, {"final3", "00000549"}}});
}

} // namespace

Result<> addInvoices(Runtime& runtime) {
    const QDate today = runtime.today();
    const Changes printed{{"prtmark", 1}};
    const Changes exported{{"importway", 1}, {"salerrem", "外銷日本，"}, {"remark", "以國際快遞寄送"}};
    // The allowances below pick their invoices by index, so a new invoice belongs at the end. The
    // numbers run up to AB00000009, which addPurchases() repeats as the point its first purchase
    // has reached.
    const std::vector<Invoice> invoices{
        {"AB00000001", 2, "C001", {{"T001", 10}, {"W001", 12}, {"F001", 5}}, printed},
        {"AB00000002", 2, "0000", {{"D001", 2}}, printed},
        {"AB00000003", 1, "C003", {{"T002", 1}, {"W002", 1}}, {{"carryid1", "/AB+1234"}}},
        {"AB00000004", 1, "0000", {{"T003", 1}}, {{"carryid1", "TP01234567"}}},
        {"AB00000005", 1, "0000", {{"D001", 3}, {"F001", 1}}, {{"donamark", 1}, {"loveid", "168001"}}},
        {"AB00000006", 0, "0000", {{"D001", 1}}, {{"donamark", 1}, {"loveid", "919"}, {"carryid1", "/Z9.K-7Q"}}},
        {"AB00000007", 0, "C002", {{"T003", 20}, {"T002", 30}}, printed + exported, true},
        {"AB00000008", 0, "0000", {{"T001", 1}}, printed + cancelled(today, "品項輸入錯誤")},
        {"AB00000009", 0, "C001", {{"W002", 2}}, printed + cancelled(today, "客戶取消訂單")},
    };
    for (const Invoice& invoice : invoices)
        TRY(addInvoice(runtime, invoice));
    // Each allowance names goods that stand on its invoice, in no greater quantity: 2 of the 12
    // W001, the one T002, and 1 of the 5 F001.
    for (const Allowance& allowance : {
             Allowance{"D000000001", invoices[0], {"W001", 2}, {{"reason", "運送破損"}}},
             Allowance{"D000000002", invoices[2], {"T002", 1}, {{"reason", "退貨"}}},
             Allowance{"D000000003", invoices[0], {"F001", 1}, cancelled(today, "折讓重複開立")},
         })
        TRY(addAllowance(runtime, allowance));
    return addBlankRanges(runtime);
}

Result<> scheduleNow(Runtime& runtime) {
    runtime.settings().set(setting::schedulerOn, u'1');
    const QTime now = runtime.clock().now().time();
    const QString thisMinute = now.toString("HH:mm:00");
    // QTime wraps at midnight, so at 23:59 the next minute is 00:00.
    const QString nextMinute = now.addSecs(60).toString("HH:mm:00");
    const Changes schedule{{"uptime1", thisMinute},
                           {"uptime2", nextMinute},
                           {"buptime1", thisMinute},
                           {"buptime2", nextMinute},
                           {"upday", "7"}};
    return addRows(runtime, "schedule", {schedule});
}

} // namespace qn::sample
