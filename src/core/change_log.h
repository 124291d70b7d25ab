#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

enum class LogTarget { Local, Server };

struct LogEntry {
    QString sysname; ///< the form's caption
    QString tradeno; ///< the record concerned, or a status text
    QString cmdname; ///< the names of the command bar's buttons are turned into words
    QString okmark;
    QString transnote;
    QString suffix; ///< of the server's table; when blank, `_xlog_head`
    LogTarget target = LogTarget::Local;
    QString rem; ///< only the local table keeps it
};

/// Writes one row unless the log is switched off. A failure loses that row and never stops the caller.
void insertlog(Runtime& runtime, const LogEntry& entry);

/// Whether `sysqnlog.dbf` is in the working folder.
bool hasLocalLog(const Runtime& runtime);
/// Makes the local table when it is missing; never replaces one.
Result<> Crtqnlog(Runtime& runtime);
/// `Crtqnlog`, and brings a table of the older layout to the present one with its rows.
Result<> prepareLog(Runtime& runtime);
/// When the log is on and has more than 10,000 rows, moves them into a CSV file in `upd`.
Result<> archiveLog(Runtime& runtime);

} // namespace qn
