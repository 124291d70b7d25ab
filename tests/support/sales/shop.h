#pragma once

#include "core/runtime.h"
#include "sales/serial_port.h"

namespace qn {

class TestServer;

/// Records what is done to it.
class TestPort final : public sales::SerialPort {
public:
    Result<> open(int number) override;
    Result<> write(const QByteArray& bytes) override;
    void close() override { isOpen = false; }

    bool isOpen = false;
    QList<int> opened;
    QStringList sent; ///< one for each write, decoded
};

/// A pseudo-terminal linked as a numbered port of a working folder, seen from the device's end.
class TestTerminal {
public:
    TestTerminal(const QString& workingFolder, int number);
    TestTerminal(const TestTerminal&) = delete;
    TestTerminal& operator=(const TestTerminal&) = delete;
    ~TestTerminal();

    /// Waits for that many bytes; fewer after a long while.
    QByteArray read(qsizetype count) const;

private:
    int deviceEnd_ = -1, portEnd_ = -1;
};

/// From clauses such as "goodno C(20), listprice N(14,4)".
Structure structureOf(const QString& clauses);
/// A free table in the working folder, with a tag on each of the fields `tagged`.
void makeHostTable(Runtime& runtime, const QString& name, const QString& clauses, const std::vector<Changes>& rows = {},
                   const QStringList& tagged = {});
/// The same on `_xconnectionid`. What a row leaves out is null.
void makeServerTable(Runtime& runtime, const QString& name, const QString& clauses,
                     const std::vector<Changes>& rows = {});
/// Makes the server the runtime's `_xconnectionid`.
void connectTo(Runtime& runtime, const TestServer& server);
/// `scr2_data` with its one row, and an empty `scr2_datai`, with the columns of all who write them.
void makeSecondScreen(Runtime& runtime);

/// For each row, the fields named in "a b" as "1|2".
QStringList listed(const Cursor& rows, const QString& fields);

} // namespace qn
