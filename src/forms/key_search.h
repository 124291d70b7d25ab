#pragma once

#include "platform/table/row.h"

namespace qn {

class Runtime;

/// Where a key box's codes must exist.
struct KeySource {
    QString pshowselect = "ctm"; ///< an open alias, a table or view, or with `pSqlview` a table of the server
    QString pshoworder = "ctmn"; ///< the tag, for a seek
    QString pshowkey = "ctmno";
    bool pSqlview = false;
    QString psqlwhere; ///< follows the server's condition, with its own "and"
};

enum class KeySearch {
    Whole,  ///< by the key field
    Prefix, ///< likewise, but a key that begins with the code will do; the server knows only whole keys
    Seek,   ///< by the tag
};

/// The number of a row that holds the code (0 on the server); none when no row does. No open cursor moves.
/// The error is the text to show.
Result<std::optional<RowNumber>> findKey(Runtime& runtime, const KeySource& source, const Value& code,
                                         KeySearch search);

} // namespace qn
