#pragma once

#include "platform/script/script_engine.h"

namespace qn {

/// A script of `prg` as an editor holds it.
class ProgramFile {
public:
    /// By its plain name, without ".js". One that does not exist is empty until it is saved; one that is not UTF-8 is
    /// refused, as saving would garble it.
    static Result<ProgramFile> open(const Paths& paths, const QString& name);

    const QString& path() const { return path_; }
    bool exists() const { return exists_; }
    /// Its lines end in a line feed, whatever the file has.
    const QString& text() const { return text_; }
    /// Keeps the file's kind of line ends. A failure leaves the file as it was.
    Result<> save(const QString& text);

private:
    QString path_;
    QString text_;
    bool exists_ = false;
    bool carriageReturns_ = false;
};

/// Checks the syntax of a script of `prg`, and runs nothing. The error names the file and the line.
Result<> compileProgram(const Paths& paths, const QString& name);

} // namespace qn
