#pragma once

#include "einvoice/record_kinds.h"

namespace qn {

/// One file, ready to be written.
struct Message {
    QString fileName;
    std::string content;
    QString subject; ///< names its record in a failure
};

/// For a failure line: a control character as \\xNN, so that a line break cannot pass for the next line.
QString escapedControls(QStringView text);

/// A message while it is being built. It keeps the first thing that goes wrong for `finish`, so that the code of a
/// message can read as the list of its elements.
class Draft {
public:
    /// `subject` names the record in a failure.
    Draft(MessageType type, const char* root, QString subject);

    template <std::invocable Children>
    void element(std::string_view name, const Children& children) {
        open(name);
        children();
        close(name);
    }
    /// Escaped, and without the characters that XML forbids.
    void text(std::string_view name, const QString& value);
    void empty(std::initializer_list<std::string_view> names);
    /// Rounded half away from zero. One that then takes more than `width` characters spoils the message.
    void number(std::string_view name, Decimal value, int places, std::size_t width = 14);
    void date(std::string_view name, QDate value);

    /// Spoils the message for what its record holds.
    void refuse(const QString& reason);
    /// The line that the elements now written come from, by its number in the table of lines at `table`, named in a
    /// refusal while it is set; none for the head. It is worded only when a refusal needs it: a pass writes thousands
    /// of lines, and wording each took a sixth of its time.
    void setPlace(const QString& table, Decimal line) { place_ = Place{table, line}; }
    void clearPlace() { place_.reset(); }
    void spoil(const Error& error);

    /// `number` is the part of the file name that tells it from the others of its type.
    Result<Message> finish(const QString& number);

private:
    void open(std::string_view name);
    void close(std::string_view name);

    struct Place {
        QString table;
        Decimal line;
    };

    MessageType type_;
    const char* root_;
    std::optional<Place> place_;
    QString subject_;
    std::string xml_;
    std::optional<Error> failure_;
};

/// A table with its fields by the names that the messages give them. A pass reads the same few fields of thousands of
/// rows, so each name is looked up once.
class NamedFields {
public:
    NamedFields() = default;
    explicit NamedFields(Table& table) : table_(&table) {}

    Table& table() const { return *table_; }
    /// `name` is a literal, and is remembered by its address.
    Result<const Field*> field(const char* name) const;

private:
    Table* table_ = nullptr;
    mutable std::vector<std::pair<const char*, const Field*>> known_;
};

/// A row as a draft reads it. A field that is missing or unreadable spoils the draft.
class SourceRow {
public:
    SourceRow(Draft& draft, const NamedFields& fields, const Record& record)
        : draft_(draft), fields_(fields), record_(record) {}

    /// Trimmed; also of a memo.
    QString text(const char* name) const;
    /// With its blanks.
    QString stored(const char* name) const;
    /// The field's bytes without the blanks or zero bytes that pad them at the end.
    std::string storedBytes(const char* name) const;
    Decimal number(const char* name) const;
    QDate date(const char* name) const;

private:
    const Field* field(const char* name) const;

    Draft& draft_;
    const NamedFields& fields_;
    const Record& record_;
};

} // namespace qn
