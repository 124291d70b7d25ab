#pragma once

#include "platform/base/folder.h"

#include <QStringList>

namespace qn {

// Copies that read only a plain file, never one through a link, and are synced before they succeed.

/// `replaceFile` with the content and permissions of another file, which must be a plain file and not a link.
Result<> copyFile(const QString& from, const QString& to);
/// `copyFile` of the entry `name` of a folder that was listed: it is opened through the folder, and copied only when
/// it is still a plain file, so that nothing swapped in for it since (a link, a fifo) is read.
Result<> copyFile(const Folder& from, const QString& name, const QString& to);

/// The message that names what `copyNewFile` skipped.
QString skippedCopies(const QStringList& paths);

/// How a copy of a listed entry ended.
enum class Copied { Whole, Skipped };

/// Copies the entry `name` of `from` as the new file `as` of `into`, with its permissions, synced; `into` must be
/// synced after. `Skipped` when the entry is no longer a plain file (it went, or became a link or anything else), so
/// that the caller can name it: nothing is read then, and nothing is made.
Result<Copied> copyNewFile(const Folder& from, const QString& name, const Folder& into, const QString& as);

} // namespace qn
