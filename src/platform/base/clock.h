#pragma once

#include <QDateTime>

namespace qn {

/// The machine's local time. Tests put their own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace qn
