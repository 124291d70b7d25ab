#pragma once

#include "platform/base/result.h"

#include <QByteArray>

namespace qn {

class Runtime;

// Character by character, between code pages 950 (Big5) and 936 (GB). Half a character at the end is dropped; one
// that the other code page lacks is refused.
Result<QByteArray> big2gb(const QByteArray& text, bool simplified);
/// Simplified characters become traditional ones.
Result<QByteArray> gb2big(const QByteArray& text);

/// Converts all texts and memos of a table, or none. Target "BIG" is `gb2big`, "GB" and "GB2" are `big2gb` with and
/// without simplifying; any other changes nothing.
Result<> setdb_code(Runtime& runtime, const QString& table, const QString& target);

} // namespace qn
