#pragma once

#include "platform/base/result.h"

#include <QString>

#include <compare>
#include <string>
#include <string_view>

namespace qn {

/// These take off ASCII blanks only; `QString::trimmed` would also take line breaks and the full-width space.
QString trim(const QString& text);
QString trimRight(const QString& text);
std::string_view trim(std::string_view bytes);
std::string_view trimRight(std::string_view bytes);
bool isBlank(QStringView text);

/// A letter or '_', then letters, digits and '_': safe to write into a statement as a name.
bool isIdentifier(QStringView text);

/// Code page 950 (Big5), in which the tables hold their text, and by whose bytes we measure and sort it.
namespace cp950 {

/// Half characters and unassigned pairs are dropped.
QString decode(std::string_view bytes);
/// Fails, naming the character, when the code page lacks one.
Result<std::string> encode(QStringView text);
/// For searching and sorting: a character that the code page lacks becomes two bytes above all real ones.
std::string sortKey(QStringView text);

int width(QStringView text);
/// As much of the text as fits that many bytes; a character is never split.
QString left(const QString& text, int bytes);
std::string_view left(std::string_view text, int bytes);
/// Cut, then filled with blanks to exactly that many bytes.
QString padRight(const QString& text, int bytes);
QString padLeft(const QString& text, int bytes);

/// Byte order, the shorter text filled with blanks.
std::strong_ordering compare(QStringView a, QStringView b);

} // namespace cp950
} // namespace qn
