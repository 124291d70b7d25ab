/*
 * Lays given values over a stored record: a field reads from `given_` if it was set, else from the
 * record, else as the field's blank. The stored bytes are not changed by `set`.
 */
#include "platform/table/row.h"

#include "platform/base/text.h"

namespace qn {

Row::Row(Structure structure, RowNumber number, const std::vector<Value>& values)
    : structure_(std::move(structure)), number_(number), given_(values.begin(), values.end()) {}

Row::Row(Structure structure, Record stored)
    : structure_(std::move(structure)), number_(stored.number), stored_(std::move(stored)) {}

Value Row::value(const Field& field) const {
    // A null that was set is still a given value, so it hides the stored one.
    if (field.index < std::ssize(given_) && given_[field.index])
        return *given_[field.index];
    // Number 0 marks a row without a record, whose bytes must not be read.
    return stored_.number > 0 ? stored_.value(field) : field.blank();
}

Value Row::value(const QString& field) const {
    const Field* found = structure_.find(field);
    return found ? value(*found) : Value{};
}

void Row::set(const Field& field, Value value) {
    // Decoded here so that reading gives text whichever form was set.
    if (value.type() == Value::Type::Bytes && (field.type == FieldType::Text || field.type == FieldType::Memo))
        value = field.texts().decode(value.bytes().toStdString());
    if (field.index >= std::ssize(given_))
        given_.resize(field.index + 1);
    given_[field.index] = std::move(value);
}

// Names that the structure lacks are skipped silently; of repeated names the last wins.
void Row::set(const Changes& changes) {
    for (const auto& [name, value] : changes)
        if (const Field* field = structure_.find(name))
            set(*field, value);
}

} // namespace qn
