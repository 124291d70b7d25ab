#pragma once

#include "core/positions.h"
#include "platform/table/table.h"

#include <array>

namespace qn {

enum class MessageType { C0401, C0501, D0401, D0501, E0402 };

/// A kind of record that is turned into a message and then marked.
struct RecordKind {
    const char* caption;
    const char* english; ///< the caption under the English switch
    MessageType type;
    const char* table;
    const char* key;
    const char* lineTable; ///< null when the message has no lines
    int outmark;           ///< 0 issued, 1 cancelled
    const char* mark;      ///< the field that is 1 once the message is written
};

/// In the order of the scheduler's passes and of the manual form's options.
inline constexpr std::array recordKinds{
    RecordKind{"交易發票", "Invoice", MessageType::C0401, "outp", "recpno", "opitem", 0, "transmark"},
    RecordKind{"作廢發票", "Cancelled invoice", MessageType::C0501, "outp", "recpno", nullptr, 1, "btransmark"},
    RecordKind{"折讓發票", "Allowance", MessageType::D0401, "obrecp", "tradeno", "obritem", 0, "transmark"},
    RecordKind{"折讓作廢", "Cancelled allowance", MessageType::D0501, "obrecp", "tradeno", nullptr, 1, "btransmark"},
};

/// As in "C0401".
const char* codeOf(MessageType type);
std::optional<MessageType> messageTypeOf(const QString& code);
/// The setting that says where its files go.
SettingField folderSettingOf(MessageType type);

/// A record's key by its stored bytes, which find it again even when they are no proper text.
Value storedKey(const Record& record, const Field& key);

/// Visits the kind's live rows whose `recpdate` lies between two days, both included, in no set order and in little
/// memory. `table` is the kind's.
Result<> forEachRecord(Table& table, const RecordKind& kind, QDate from, QDate to,
                       const std::function<void(const Record&)>& visit);

} // namespace qn
