#pragma once

#include "platform/table/structure.h"

#include <string>
#include <string_view>

namespace qn {

/// Counts from 1.
using RowNumber = std::int64_t;

enum class Direction { Forward, Backward };

/// A fitted text as the bytes of its field's code page; any other value as it is.
Value inCodePageOf(const Field& field, const Value& fitted);

/// One row of a table file as it was read. Its fields are those of that table's structure.
struct Record {
    RowNumber number = 0;
    std::string bytes;

    bool isDeleted() const { return bytes.front() == '*'; }
    void setDeleted(bool deleted) { bytes.front() = deleted ? '*' : ' '; }

    std::string_view raw(const Field& field) const { return {bytes.data() + field.offset, std::size_t(field.width)}; }
    bool isNull(const Field& field) const;
    /// Without trailing blanks.
    QString text(const Field& field) const;
    /// Of a numeric field: 0 when blank, the invalid number when unreadable (as "*****").
    Decimal decimal(const Field& field) const;
    /// Of a binary field: the double as it is stored, which may lie beyond what a `Decimal` holds.
    double binary(const Field& field) const;
    QDate date(const Field& field) const;
    /// A field that lies in the memo file reads blank here; `Table::value` fetches it.
    Value value(const Field& field) const;
    std::uint32_t memoBlock(const Field& field) const;

    /// Takes a value that `Field::fit` gave. Of a field in the memo file, only the null flag is set.
    void put(const Field& field, const Value& fitted);
    void putMemoBlock(const Field& field, std::uint32_t block);
};

} // namespace qn
