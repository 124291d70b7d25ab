#pragma once

#include "einvoice/ranges/number_range.h"
#include "platform/table/cursor.h"

// A purchase is a row of `recpseq`. Its serial counts without the blanks at either end, as its prefix may be one.
namespace qn {

class Runtime;

/// Records a range for today's period, enters the period and its track where they are new, and then makes it the
/// current purchase. Gives its serial. After a failure the current purchase is the old one.
Result<QString> recordPurchase(Runtime& runtime, const NumberRange& range);

/// In the settings file and in memory, or in neither.
Result<> switchPurchase(Runtime& runtime, const QString& serial);

/// Sets the last number used, unless the invoice after it has been issued. What the user can put right is `Invalid`.
Result<> adjustPurchase(Runtime& runtime, const QString& serial, const QString& lastUsed);

/// Stands on that purchase, open or closed, or else at the end.
Result<Cursor> findPurchase(Runtime& runtime, const QString& serial);

/// The track and the last number used; empty unless the serial names an open purchase.
Result<QString> lastNumberUsed(Runtime& runtime, const QString& serial);

} // namespace qn
