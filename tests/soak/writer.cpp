/*
 * Writes invoices, allowances and cancellations into the database, one change at a time, each
 * through a launcher process of its own. start() builds the SQL and launches it; when the process
 * ends, finished() books the result and sets a timer for the next start, until stop() is called.
 * Records wait in the pending maps and are moved to the confirmed ones on success, so that a test
 * can rely on them. All random choices come from one seeded generator.
 */
#include "soak/writer.h"

#include <QTimer>

namespace qn {
namespace {

QString quoted(const QString& text) {
    return u'\'' + text + u'\'';
}

QString sqlDate(QDate day) {
    return quoted(day.toString(Qt::ISODate));
}

} // namespace

Writer::Writer(QString folder, QString launcher, quint32 seed)
    : folder_(std::move(folder)), launcher_(std::move(launcher)), random_(seed) {
    process_.setWorkingDirectory(folder_);
    QObject::connect(&process_, &QProcess::finished, [this] { finished(); });
}

void Writer::start() {
    running_ = true;
    // env takes the display variables of the test out of the launcher's surroundings.
    process_.start("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                           "QN_KEY_FILE=" + folder_ + "/secrets.key", launcher_, "sql", nextChange()});
}

void Writer::stop() {
    // Must come before the wait, during which finished() runs and would otherwise plan another
    // change.
    running_ = false;
    if (process_.state() != QProcess::NotRunning)
        process_.waitForFinished(60'000);
}

// A change is taken as written once its launcher has said so; rows of one that failed are not counted on.
void Writer::finished() {
    // Failed changes count too, so the turns in nextChange() move on after a failure.
    ++changes_;
    if (process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0) {
        invoices_.insert(pendingInvoices_);
        allowances_.insert(pendingAllowances_);
        // From here on these numbers can be picked for a cancellation or an allowance.
        issued_ += pendingInvoices_.keys();
        allowed_ += pendingAllowances_.keys();
    } else {
        failures_ += QString::fromUtf8(process_.readAllStandardError()) + u'\n';
    }
    pendingInvoices_.clear();
    pendingAllowances_.clear();
    if (running_)
        QTimer::singleShot(random_.bounded(50, 250), [this] {
            // stop() may have been called while the timer was running.
            if (running_)
                start();
        });
}

QString Writer::nextChange() {
    QString change = addInvoice() + addInvoice();
    // If no change fails, the first brings two invoices, the second also cancels one, and the
    // fourth adds the first allowance. The first cancelled allowance comes with the eighth, as one
    // made in the same change is not confirmed yet.
    if (changes_ % 2 == 1 && !issued_.isEmpty()) {
        // Taken out of the list, so that no invoice is cancelled twice or reduced after its
        // cancellation.
        const QString number = issued_.takeAt(random_.bounded(issued_.size()));
        change += "update outp set outmark = 1, brecpdate = " + sqlDate(day_) +
                  ", btime = '16:05:30', badrem = '客戶取消訂單' where recpno = " + quoted(number) + ';';
    }
    if (changes_ % 3 == 0 && !issued_.isEmpty())
        change += addAllowance();
    if (changes_ % 4 == 3 && !allowed_.isEmpty()) {
        const QString number = allowed_.takeAt(random_.bounded(allowed_.size()));
        change += "update obrecp set outmark = 1, brecpdate = " + sqlDate(day_) +
                  ", btime = '16:10:00', badrem = '折讓重複開立' where tradeno = " + quoted(number) + ';';
    }
    return change;
}

// Lines first, as the till writes them, so that a head is never seen without its lines.
QString Writer::addInvoice() {
    // Gives SK00000001, SK00000002 and so on; the number of a failed change is not used again.
    const QString number = QString("SK%1").arg(++invoiceCount_, 8, 10, QChar{u'0'});
    Written invoice;
    QString lines;
    // The upper bound is excluded, so an invoice has one to three lines.
    const int count = random_.bounded(1, 4);
    for (int line = 1; line <= count; ++line) {
        const int quantity = random_.bounded(1, 9);
        const int price = random_.bounded(10, 500);
        invoice.goods += QString("G%1").arg(random_.bounded(1000));
        invoice.total += quantity * price;
        // The first arg() fills %1 and %2 together, and each later one the lowest number left. %3
        // and %6 stand twice, so the line number and the price each fill two columns.
        lines += QString("%1(%2, %3, %3, %4, %5, %6, %6, %7)")
                     .arg(line == 1 ? "" : ", ", quoted(number))
                     .arg(line)
                     .arg(quoted(invoice.goods.last()))
                     .arg(quantity)
                     .arg(price)
                     .arg(quantity * price);
    }
    pendingInvoices_.insert(number, invoice);
    invoiceDates_.insert(number, day_);
    return "insert into opitem (recpno, line_no, pkno, goodno, tradeqty, saleprice, tax2price, amount) values " +
           lines +
           QString(";insert into outp (recpno, recpdate, recptype, titleno, ctmno, taxmark, saleamo, amount, tamount, "
                   "imaxno, tradetime, chkcode) values (%1, %2, 2, '01', '0000', 1, %3, %3, %3, %4, '10:30', '%5');")
               .arg(quoted(number), sqlDate(day_))
               .arg(invoice.total)
               .arg(count)
               .arg(random_.bounded(1000, 10000));
}

// An allowance is dated as the invoice that it reduces.
QString Writer::addAllowance() {
    // Needs a confirmed invoice in the list. The invoice stays there, so it can be reduced again
    // or cancelled later.
    const QString invoice = issued_.at(random_.bounded(issued_.size()));
    const QString number = QString("DA%1").arg(++allowanceCount_, 8, 10, QChar{u'0'});
    const Written reduced = invoices_.value(invoice);
    // One line of the invoice's first goods: 95 and a tax of 5 make 100.
    const Written allowance{{reduced.goods.first()}, 100};
    pendingAllowances_.insert(number, allowance);
    // recpdate takes the invoice's own date, which can lie days before the current day in
    // datadate.
    return QString(
               "insert into obritem (tradeno, datadate, line_no, pkno, goodno, tradeqty, saleprice, tax2price, "
               "amount) values (%1, %2, 1, 1, %3, 1, 95, 95, 95);"
               "insert into obrecp (tradeno, datadate, recpno, recpdate, recptype, titleno, ctmno, taxrate, amount, "
               "tax, tax3, tamount, imaxno) values (%1, %2, %4, %5, 2, '01', '0000', 5, 95, 5, 5, 100, 1);")
        .arg(quoted(number), sqlDate(day_), quoted(reduced.goods.first()), quoted(invoice),
             sqlDate(invoiceDates_.value(invoice)));
}

} // namespace qn
