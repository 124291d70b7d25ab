#pragma once

#include <QString>

namespace qn {

class Runtime;

/// Shows the details of a run-time error, in English whatever the language, and waits for a key.
void errHandler(Runtime& runtime, int number, const QString& message, const QString& code, const QString& program,
                int line);

} // namespace qn
