#pragma once

#include "einvoice/ranges/number_range.h"

#include <optional>

// The forms in which the platforms answer. Each gives nothing but a track of two characters and two numbers of eight
// digits.
namespace qn {

/// "NO:AB-50001000-50001249", anywhere in the text and with any separators.
std::optional<NumberRange> rangeAfterMark(const QString& reply);

/// "0/message/AB/50001000/50001049"; the message may be empty.
std::optional<NumberRange> rangeInWords(const QString& reply);
/// The code and the message of such a reply, written together, when the code is not 0.
std::optional<QString> refusalInWords(const QString& reply);

/// The elements INVOICEHEADER, INVOICESTART and INVOICEEND, when REPLY is 1. No external entity is read.
std::optional<NumberRange> rangeInXml(const QString& reply);

} // namespace qn
