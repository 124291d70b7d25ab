#pragma once

#include <QDate>

namespace qn {

/// The two months for which invoice numbers are bought: January and February, March and April, and so on.
class InvoicePeriod {
public:
    /// The one that holds this day.
    explicit InvoicePeriod(QDate day) : firstDay_(day.year(), day.month() - (day.month() + 1) % 2, 1) {}

    QDate firstDay() const { return firstDay_; }
    QDate lastDay() const { return firstDay_.addMonths(2).addDays(-1); }
    int taiwanYear() const { return firstDay_.year() - 1911; }
    /// Within its year, from 0.
    int index() const { return firstDay_.month() / 2; }

    // As "11403" for March 2025. The last month names the period.
    QString firstMonth() const { return monthText(firstDay()); }
    QString lastMonth() const { return monthText(lastDay()); }

private:
    QString monthText(QDate day) const { return QString::number(taiwanYear()) + day.toString("MM"); }

    QDate firstDay_;
};

} // namespace qn
