#pragma once

#include "platform/table/definitions.h"

namespace qn {

/// The header of a table file, and what it says of the rows.
struct TableLayout {
    static constexpr int countOffset = 4;
    static constexpr int lengthsOffset = 8;
    static constexpr int flagsOffset = 28;
    static constexpr int fixedPartSize = 32;
    static constexpr char endOfFile = '\x1A';

    std::string header;
    Structure structure;
    std::string blankRow;

    static Result<TableLayout> parse(std::string header);
    static Result<TableLayout> of(const TableDefinition& definition);

    int rowLength() const { return static_cast<int>(blankRow.size()); }
    std::int64_t offsetOf(RowNumber row) const { return std::ssize(header) + (row - 1) * rowLength(); }
    /// Other programs cannot read a file beyond 2 GB, where their locks lie.
    Result<> checkRoomFor(RowNumber rows) const;

    bool hasMemoFields() const;
    bool namesIndexFile() const;
    void setNamesIndexFile(bool named);
    void leaveDatabase();
};

/// Today's date and a row count, as the header holds them from its second byte on.
std::string datedCount(RowNumber rows);

/// The memo or index file of a table: the one that exists, or else one named in the case of the table's extension.
QString memoPathOf(const QString& tablePath);
QString indexPathOf(const QString& tablePath);

} // namespace qn
