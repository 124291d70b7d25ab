#pragma once

#include "platform/table/record.h"

#include <optional>

namespace qn {

/// One row of a cursor, with its memos, as it was read.
class Row {
public:
    /// Blank in every field.
    explicit Row(Structure structure = {}, RowNumber number = 0) : structure_(std::move(structure)), number_(number) {}
    Row(Structure structure, RowNumber number, const std::vector<Value>& values);
    /// Decodes a field when it is asked for.
    Row(Structure structure, Record stored);

    const Structure& structure() const { return structure_; }
    /// Finds the row again in its cursor. A new row that is not written yet has a negative one.
    RowNumber number() const { return number_; }
    void setNumber(RowNumber number) { number_ = number; }
    /// The table's row behind it; its number is 0 when there is none.
    const Record& stored() const { return stored_; }

    Value value(const Field& field) const;
    /// Null when there is no such field; `Structure::require` finds that out beforehand.
    Value value(const QString& field) const;
    Value operator[](const QString& field) const { return value(field); }

    /// Changes this copy only, and checks nothing.
    void set(const Field& field, Value value);
    void set(const Changes& changes);

private:
    Structure structure_;
    RowNumber number_ = 0;
    Record stored_;
    std::vector<std::optional<Value>> given_;
};

} // namespace qn
