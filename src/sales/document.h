#pragma once

#include "platform/table/cursor.h"

namespace qn {
class Runtime;
}

namespace qn::sales {

/// A line's `pkno`.
using LineKey = std::int64_t;
using Lines = std::vector<Row>;

/// The values of a line's `okind`; an ordinary line has none.
namespace kind {
inline const QString part = "附";
inline const QString promotion = "促";
inline const QString discount = "折";
inline const QString removed = "刪";
/// What the process tile writes for an attached option under the English switch.
inline const QString partInEnglish = "Attach";
} // namespace kind

/// A text field without the blanks around it; empty for a null or a field that the row lacks.
QString textOf(const Row& row, const QString& field);
inline QString kindOf(const Row& line) {
    return textOf(line, "okind");
}
/// Whether the line is a part or an attached option, in the word of either language: a sale counts alike whichever
/// language the till spoke when each line was written.
inline bool isAttached(const Row& line) {
    const QString kind = kindOf(line);
    return kind == kind::part || kind == kind::partInEnglish;
}

/// The open document of a touch screen: the current row of the host's head cursor and all rows of its line cursor.
/// It changes them as the user would; saving or discarding is the host's, which keeps the lines table-buffered.
class Document {
public:
    static Result<Document> open(Runtime& runtime, const QString& headAlias = "outp_v",
                                 const QString& linesAlias = "opitem_v");

    /// For a touch to call before it changes anything. The error names the cursor and the field.
    Result<> requireHead(const QStringList& fields) const;
    Result<> requireLines(const QStringList& fields) const;

    const Row& head() const { return head_->row(); }
    Result<> setHead(const Changes& changes) { return head_->set(changes); }
    /// Raises `imaxno`. A key is never handed out twice, not even after its line was deleted.
    Result<LineKey> takeKey() { return raise("imaxno"); }
    /// Raises `bmaxno`, for the `bpkno` that the lines of one touch share.
    Result<std::int64_t> takeGroup() { return raise("bmaxno"); }

    /// As they stand now, in the cursor's order.
    Result<Lines> lines() const { return lines_->rows(); }
    /// One more than the highest `line_no` of all lines.
    Result<Decimal> nextLineNumber() const;
    /// The first line that passes. The current line stays.
    Result<std::optional<Row>> find(const Cursor::Filter& wanted) const;

    /// Blank in every field when no line is current.
    const Row& current() const { return lines_->row(); }
    /// Makes the line current; when there is none, no line is.
    Result<bool> goTo(LineKey key) { return lines_->locate({{"pkno", key}}); }
    Result<> goToOrLast(std::optional<LineKey> key);
    /// Afterwards no line is current.
    Result<> leaveLines();

    /// The new line becomes current.
    Result<> append(const Changes& fields) { return lines_->append(fields); }
    /// The same under a new key.
    Result<LineKey> add(Changes fields);
    /// The line becomes current; `Missing` when it is gone.
    Result<> change(LineKey key, const Changes& changes);
    /// Asks for the changes of each line in order; none leaves it alone. The current line is then any.
    Result<> changeEach(const std::function<Changes(const Row&)>& changesOf);
    /// A line that is gone already is no failure. No line is current afterwards.
    Result<> remove(LineKey key);

private:
    Document() = default;
    Result<std::int64_t> raise(const QString& counter);

    QString headAlias_, linesAlias_;
    std::shared_ptr<Cursor> head_, lines_;
};

} // namespace qn::sales
