#pragma once

#include "platform/sql/connection_string.h"

#include <QProcess>
#include <QTemporaryDir>

namespace qn {

/// A private PostgreSQL that stands in for SQL Server, and ends with the test however that ends. Tests and the
/// programs that they start reach it through the driver "SQL SERVER" of odbcinst.ini here. A failure to start it
/// fails the test.
class TestServer {
public:
    TestServer();
    ~TestServer() { stop(); }

    /// The server's name is the folder of its socket. The password needs braces.
    ServerLogin login() const { return {folder_.path(), "clerk", "a;b}c", "postgres"}; }

    /// Runs statements on a connection of their own and gives their rows, as "a|1\nb|2". A failure ends the test.
    QString sql(const QString& statements) const;

    /// At once, as in a power cut.
    void stop();
    /// From now on the server stops at once in the middle of the n-th statement that writes one of these tables, or
    /// of a commit of such writes, when n is past them; 0 for never. The count starts here.
    void stopAtWrite(const QStringList& tables, int n);
    /// Whether it stopped so since `stopAtWrite`; it is started again then.
    bool restartIfStopped();
    void start();

private:
    void launch(const QString& program, const QStringList& arguments);
    QByteArray log() const;

    // Not under TMPDIR: a socket's path is short, and the server's user must reach it.
    QTemporaryDir folder_{"/tmp/pg-XXXXXX"};
    QProcess process_;
};

} // namespace qn
