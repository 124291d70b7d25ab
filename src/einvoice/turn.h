#pragma once

#include "einvoice/failure_log.h"
#include "einvoice/record_kinds.h"

#include <span>

namespace qn {

class Runtime;

/// Turns the records with these keys, which are texts or `storedKey`s: shows each one's wait text, writes its message
/// as `recptranxml` does, and then marks every row that has the key. What fails goes to the log and stays unmarked.
/// The decimals must have been loaded, and no transaction may be open. Timers can fire during the call.
void turn(Runtime& runtime, const RecordKind& kind, std::span<const Value> keys, FailureLog& log);

} // namespace qn
