#pragma once

#include "platform/table/storage/index_file.h"

namespace qn {

// The B-tree of one tag. Every step down checks the child against its parent, so that a garbled page gives an error
// and never a wrong answer or an endless loop.

/// Answers whether to go on.
using EntryVisitor = std::function<Result<bool>(std::string_view entry)>;

/// Forward over the entries from `bound` on, or backward over those below it.
Result<> walk(IndexFile& file, const Tree& tree, std::string_view bound, Direction direction,
              const EntryVisitor& visit);
/// Forward over all entries, checking the links between neighbours too, which other programs follow.
Result<> walkAndCheckLinks(IndexFile& file, const Tree& tree, const EntryVisitor& visit);
Result<bool> containsEntry(IndexFile& file, const Tree& tree, std::string_view entry);

/// An entry that is there already, or one to erase that is not, is damage.
Result<> insertEntry(IndexFile& file, const Tree& tree, std::string_view entry);
Result<> eraseEntry(IndexFile& file, const Tree& tree, std::string_view entry);

} // namespace qn
