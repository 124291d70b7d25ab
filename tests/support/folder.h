#pragma once

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

namespace qn {

/// A real folder that goes with the test. Names are relative to it.
class TestFolder {
public:
    QString path() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    /// Makes the folders above the file too.
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    /// Every file below a sub-folder, hidden ones too, with its content.
    QMap<QString, QByteArray> files(const QString& below = ".") const;

private:
    QTemporaryDir folder_;
};

} // namespace qn
