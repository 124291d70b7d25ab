#pragma once

#include "platform/table/record.h"

#include <span>

namespace qn {

inline const QString liveRowsOnly = ".NOT.DELETED()";

struct TagDefinition {
    QString name; ///< lower case
    /// We evaluate fields, `STR(field[, width[, decimals]])`, `DTOS(date)`, and `UPPER()` and `SUBSTR()` of a text,
    /// joined by `+`.
    QString expression;
    QString filter; ///< we evaluate none, and `liveRowsOnly`
    bool candidate = false;
    bool descending = false;

    bool operator==(const TagDefinition&) const = default;
};

/// An entry of a tag is the key followed by the row number, so that its bytes give the order.
/// A range holds the entries from `low` on that are below `high`; by default, all.
struct KeyRange {
    std::string low;
    std::string high = std::string(256, '\xFF');

    bool contains(std::string_view entry) const { return entry >= low && entry < high; }
    /// What is left for a scan that has reached this entry.
    KeyRange beyond(const std::string& entry, Direction direction) const;
};

/// A tag's definition applied to a structure.
class Tag {
public:
    Tag(TagDefinition definition, const Structure& structure);

    const TagDefinition& definition() const { return definition_; }
    const QString& name() const { return definition_.name; }

    /// Whether we can work out its keys. All below, but for `mayChange`, needs that.
    bool isEvaluable() const { return !parts_.empty(); }
    /// For a tag whose file shows that it is not built as its expression suggests.
    void distrust() { parts_.clear(); }
    /// Errs towards yes when the tag is not evaluable.
    bool mayChange(const Record& before, const Record& after) const;

    /// The fields of the key, in order.
    std::vector<const Field*> fields() const;
    /// Whether the entries are in the order of this field's values.
    bool leadsWith(const Field& field) const;
    int keyWidth() const { return keyWidth_; }
    char fillByte() const;

    bool holds(const Record& record) const { return definition_.filter.isEmpty() || !record.isDeleted(); }
    std::string entry(const Record& record) const;
    void appendEntry(const Record& record, std::string& entries) const;

    /// The entries whose leading fields lie between these values, both included; no values leave that end open.
    /// Keys are coarser than values, so the range may hold a little more: compare the rows found.
    KeyRange range(std::span<const Value> from, std::span<const Value> to) const;

private:
    /// UPPER() or SUBSTR() over the bytes of a text, from the innermost out.
    struct TextStep {
        bool upper = false;
        int from = 1;
        int length = 0;
    };
    struct Part {
        const Field* field = nullptr;
        int printedWidth = 0; ///< of STR(); 0 for the bare field
        int printedDecimals = 0;
        bool printedDate = false; ///< DTOS()
        std::vector<TextStep> steps;

        bool isText() const { return field->type == FieldType::Text || printedDate; }
        bool isBare() const { return printedWidth == 0 && !printedDate && steps.empty(); }
        int width() const;
        std::string key(const Value& value) const;
        std::string textKey(std::string bytes) const;
    };

    bool parse();
    std::optional<Part> parseTerm(const QString& term, bool alone) const;
    void findDependencies();
    std::string keyOf(std::span<const Value> values) const;

    TagDefinition definition_;
    Structure structure_;
    std::vector<Part> parts_;
    int keyWidth_ = 0;
    std::vector<const Field*> dependencies_;
    bool dependsOnDeletion_ = false;
    bool dependsOnAnything_ = false;
};

} // namespace qn
