#pragma once

#include "platform/table/structure.h"

namespace qn {

class Runtime;

// A field of the first row, in the order and filter in force, of the cursor under `alias` whose key fields have these
// values; the blank of the field's type when there is none. The cursor stays on that row, or at its end.
Result<Value> getfldname(Runtime& runtime, const Value& value, const QString& alias, const QString& keyfield,
                         const QString& retfield);
Result<Value> get2fldname(Runtime& runtime, const Value& value1, const Value& value2, const QString& alias,
                          const QString& keyfield1, const QString& keyfield2, const QString& retfield);
Result<Value> get3fldname(Runtime& runtime, const Value& value1, const Value& value2, const Value& value3,
                          const QString& alias, const QString& keyfield1, const QString& keyfield2,
                          const QString& keyfield3, const QString& retfield);

/// The fields `retfields`, as "a+b", of the first `count` rows of a local table that have this key, in one text;
/// when `count` is above 1, a comma follows each row. `rettype` "D" shows dates in the form in force, and "N" gives
/// the fields' sum in the last of those rows.
Result<Value> getbfldname(Runtime& runtime, const QString& keyvalue, const QString& table, const QString& keyfield,
                          const QString& retfields, const QString& rettype, int count);

// The field `retfield`, among `selectfields` ("a, b" or "*"), of the first row of a table on `_xconnectionid` whose
// key fields have these values. No row, or a null, gives the blank of the field's type, which for a text is one blank;
// so does a null first value, without asking. A failed query is tried again until the limit of the settings is
// reached or the user presses Tab; the look-up has then failed, so that no caller takes it for a price of 0.
Result<Value> getsqlname(Runtime& runtime, const Value& value, const QString& table, const QString& keyfield,
                         const QString& selectfields, const QString& retfield);
/// A number is compared rounded to four decimals.
Result<Value> get2sqlname(Runtime& runtime, const Value& value1, const Value& value2, const QString& table,
                          const QString& keyfield1, const QString& keyfield2, const QString& selectfields,
                          const QString& retfield);
Result<Value> get3sqlname(Runtime& runtime, const Value& value1, const Value& value2, const Value& value3,
                          const QString& table, const QString& keyfield1, const QString& keyfield2,
                          const QString& keyfield3, const QString& selectfields, const QString& retfield);

} // namespace qn
