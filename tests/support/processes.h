#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace qn {

struct ProgramRun {
    int status = -1; ///< -1 when it did not start or did not end by itself
    QString output;
    QString errors;
};

/// Runs a program to its end.
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& folder = {},
                      const QByteArray& input = {});
/// What a script prints under Debian's own Python, which has the table readers. A failure ends the test.
QString runPython(const QString& script, const QString& folder);
/// What xmllint says against the invoice message's schema that the tests keep; empty when the file passes it.
QString invoiceSchemaErrors(const QString& file);
/// Makes the sample company in the folder with the real make_sample, its secrets sealed under `key/secrets.key`. A
/// failure ends the test; the result is for initialising a member after the folder.
bool makeSampleCompany(const QString& folder);

/// A function running in a process of its own. Let it open its own tables: those opened before share their locks.
class Child {
public:
    explicit Child(const std::function<void()>& work);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill(); }

    /// Waits; true when the function returned with no exception and no failed expectation.
    bool succeeded();
    void kill();

private:
    int process_ = 0;
    bool succeeded_ = false;
};

} // namespace qn
