#pragma once

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

namespace qn {

/// A small table with every kind of field and tag, one of whose files can be swapped for any bytes.
class SampleTable {
public:
    SampleTable();

    /// `extension` is "dbf", "fpt" or "cdx".
    QByteArray sound(const QString& extension) const { return sound_[extension]; }
    /// Reads, seeks, writes and packs. Any of it may fail; it aborts if a look-up gives a wrong row.
    void exercise(const QString& extension, const QByteArray& content) const;

private:
    QTemporaryDir folder_;
    QMap<QString, QByteArray> sound_;
};

} // namespace qn
