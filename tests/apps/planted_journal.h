#pragma once

#include <QCryptographicHash>
#include <QDataStream>
#include <QList>
#include <QPair>
#include <QString>

namespace qn {

struct PlantedSpan {
    qint64 offset = 0;
    QByteArray before, after;
};

/// A journal's content as our programs write it, with a valid checksum, which anyone can compute.
struct PlantedJournal {
    QString planFolder;
    QString table, index;
    qint32 headerLength = 0, rowLength = 0;
    qint64 rowsBefore = 0;
    QList<PlantedSpan> changed;
    QList<QPair<QString, QString>> renames;
    quint32 forgedCount = 0; ///< instead of the count of the rows changed, when set

    QByteArray bytes() const {
        QByteArray body;
        QDataStream out{&body, QIODevice::WriteOnly};
        out.setVersion(QDataStream::Qt_6_0);
        out << planFolder;
        out << quint32(table.isEmpty() ? 0 : 1);
        if (!table.isEmpty()) {
            out << table << index << headerLength << rowLength << qint64{0} << rowsBefore;
            out << (forgedCount != 0 ? forgedCount : quint32(changed.isEmpty() ? 0 : 1));
            if (!changed.isEmpty()) {
                out << quint32(changed.size());
                for (const PlantedSpan& span : changed)
                    out << span.offset << span.before << span.after;
            }
            out << QByteArray{};
        }
        out << quint32(renames.isEmpty() ? 0 : 1);
        if (!renames.isEmpty())
            out << renames << qint64{-1} << qint64{0};
        return QCryptographicHash::hash(body, QCryptographicHash::Md5) + body;
    }
};

/// The bytes of a table's header that recovery compares with the journal: header and row length.
inline QByteArray tableLike(qint16 headerLength, qint16 rowLength, const QByteArray& at100) {
    QByteArray bytes(200, 'v');
    bytes[8] = static_cast<char>(headerLength & 0xff);
    bytes[9] = static_cast<char>(headerLength >> 8);
    bytes[10] = static_cast<char>(rowLength & 0xff);
    bytes[11] = static_cast<char>(rowLength >> 8);
    bytes.replace(100, at100.size(), at100);
    return bytes;
}

} // namespace qn
