#pragma once

#include "platform/base/result.h"
#include "platform/base/value.h"

// Counters that several stations share. One that has reached its largest value fails and stores nothing.
namespace qn {

class Runtime;

/// The values are the types that commands give.
enum class SerialUse {
    Peek = '0',     ///< the next serial, which another station may take first
    Take = '1',     ///< the next serial, never given to anyone else
    GiveBack = '2', ///< steps back when `given` is the last one issued, and gives the one before; otherwise a peek
};

/// A one-character prefix and five digits, counted in a field of a table's first row. The count goes on under a new
/// prefix.
Result<QString> getbotno(Runtime& runtime, const QString& table, const QString& field, const QString& prefix,
                         SerialUse use, const QString& given = {});

/// A date of six digits and four more, counted for each date in `serseqno`. Only `Take` changes anything.
Result<QString> getserno(Runtime& runtime, const QString& date, SerialUse use);

} // namespace qn
