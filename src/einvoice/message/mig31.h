#pragma once

#include "core/decimals.h"
#include "einvoice/message/draft.h"
#include "einvoice/message/sources.h"

namespace qn {

/// What all messages of a run share.
struct Sender {
    Party seller;
    Decimals decimals;
};

/// The message of a record that `reader` has read. Fails when the record is gone or a value of it has no form.
Result<Message> composeRecord(const RecordKind& kind, const Sender& sender, const SourceReader& reader,
                              const Source& source);

/// The E0402 of a `blankrecpi` row. `headBan` is the tax number of the row's company.
Result<Message> composeBlankRange(Table& blankrecpi, const Record& range, const QString& headBan);

} // namespace qn
