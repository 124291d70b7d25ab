#pragma once

#include "platform/base/file.h"
#include "platform/base/folder.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qn {

// The data, message, back-up, drive, program and report folders are shared with other programs and stations, and
// what lies in them may have been put there by anyone. These are the checks that every caller there goes through:
//
// - a name read from a file stands for an entry of the folder it belongs to, or is refused (`isPlainName`, which
//   `Folder` applies to every name it is given);
// - what we create, empty, remove, move, copy or list there is reached through a `Folder` opened once, and never
//   through a link (`Folder`, `File::open` with `Links::Refuse`, `refuseLink`);
// - a size read from a file is checked against the file and a limit before memory is taken (`readBounded`,
//   `checkSize`).
//
// A refusal is `Error::Damaged`, and its message names the file and what to do about it.

/// Whether the path itself is a link; a missing path is none.
Result<bool> isLink(const QString& path);
/// Fails, naming the path, when it is a link.
Result<> refuseLink(const QString& path);

/// Checks a size that a file gives, of itself or of a part of it, before memory is taken for it: it may be neither
/// negative, nor more than `available` (what the file really holds), nor more than `limit`, which no real data reaches.
Result<> checkSize(const QString& path, std::int64_t claimed, std::int64_t available, std::int64_t limit);

/// The whole content of a file that may not be larger than `limit`.
Result<std::string> readBounded(const QString& path, std::int64_t limit, Links links = Links::Follow);

} // namespace qn
