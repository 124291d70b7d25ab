#pragma once

#include "forms/pages/page.h"
#include "platform/base/value.h"

namespace qn {
class Settings;
}

// Between the text that a place holds and the value of its control.
namespace qn::page {

QString read(const Settings& settings, const Place& place);
void write(Settings& settings, const Place& place, const QString& stored);
bool isSecret(const Place& place);

/// A character that is no digit reads as 0.
Value shownValue(const Entry& entry, const QString& stored);
QString storedText(const Entry& entry, const Value& shown);
/// False for a number beyond those on offer and for a text longer than its box, which only the user may replace.
bool canShow(const Entry& entry, const QString& stored);

} // namespace qn::page
