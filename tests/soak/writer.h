#pragma once

#include <QDate>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

namespace qn {

/// What a message of one record must say.
struct Written {
    QStringList goods; ///< the lines, in order
    int total = 0;
};

/// The family's other programs at a till and a back office: one launcher after another adds invoices with their lines,
/// cancels some of them, and adds and cancels allowances, each dated on the day that it is told.
class Writer {
public:
    Writer(QString folder, QString launcher, quint32 seed);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { stop(); }

    void start();
    /// Waits for the change under way and starts no other.
    void stop();
    void setDay(QDate day) { day_ = day; }

    /// Keys of invoices and allowances, as far as they are written.
    const QMap<QString, Written>& invoices() const { return invoices_; }
    const QMap<QString, Written>& allowances() const { return allowances_; }
    /// The highest keys written, for "everything written so far".
    QString lastInvoice() const { return invoices_.isEmpty() ? QString{} : invoices_.lastKey(); }
    QString lastAllowance() const { return allowances_.isEmpty() ? QString{} : allowances_.lastKey(); }
    int changes() const { return changes_; }
    /// What went wrong in a change, if anything.
    const QString& failures() const { return failures_; }

private:
    QString nextChange();
    QString addInvoice();
    QString addAllowance();
    void finished();

    QString folder_;
    QString launcher_;
    QRandomGenerator random_;
    QProcess process_;
    QDate day_;
    bool running_ = false;
    int changes_ = 0;
    int invoiceCount_ = 0;
    int allowanceCount_ = 0;
    QMap<QString, Written> invoices_, allowances_;
    QMap<QString, Written> pendingInvoices_, pendingAllowances_;
    QMap<QString, QDate> invoiceDates_;
    QStringList issued_, allowed_; ///< not yet cancelled
    QString failures_;
};

} // namespace qn
