/*
 * Works on an open sales document, whose head and lines live in two cursors of the runtime.
 * Opening checks the head row and the basic fields, on which the other methods then rely. Lines
 * are addressed by the key in pkno, not by row number, which may change. Changing or removing a
 * line moves the cursor of the lines, so the current line may be another one afterwards.
 */
#include "sales/document.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn::sales {
namespace {

struct SalesDocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(SalesDocumentTexts)
};

Result<> require(const Cursor& cursor, const QString& alias, const QStringList& fields) {
    const Result<> present = cursor.structure().require(fields);
    return present ? present : fail(alias, present.error());
}

} // namespace

QString textOf(const Row& row, const QString& field) {
    return trim(row[field].text());
}

Result<Document> Document::open(Runtime& runtime, const QString& headAlias, const QString& linesAlias) {
    Document document;
    document.headAlias_ = headAlias;
    document.linesAlias_ = linesAlias;
    document.head_ = TRY(runtime.cursors().get(headAlias));
    document.lines_ = TRY(runtime.cursors().get(linesAlias));
    // Only the head must have a row; a document without lines is accepted.
    if (!document.head_->hasRow())
        return fail(Error::Missing, SalesDocumentTexts::tr("%1: no document is open").arg(headAlias));
    TRY(document.requireHead({"imaxno"}));
    TRY(document.requireLines({"pkno", "line_no"}));
    return document;
}

Result<> Document::requireHead(const QStringList& fields) const {
    return require(*head_, headAlias_, fields);
}

Result<> Document::requireLines(const QStringList& fields) const {
    return require(*lines_, linesAlias_, fields);
}

Result<std::int64_t> Document::raise(const QString& counter) {
    // The raised counter is stored before it is returned, so a failed write hands out no number.
    const std::int64_t next = head()[counter].integer() + 1;
    TRY(setHead({{counter, next}}));
    return next;
}

Result<Decimal> Document::nextLineNumber() const {
    Decimal highest;
    TRY(lines_->forEach([&](const Row& line) { highest = std::max(highest, line["line_no"].number()); }));
    return highest + 1;
}

Result<std::optional<Row>> Document::find(const Cursor::Filter& wanted) const {
    // The null pointer asks for the first line, and each further step starts from the line just
    // rejected.
    std::optional<Row> line = TRY(lines_->neighbour(nullptr, Direction::Forward));
    while (line && !wanted(*line))
        line = TRY(lines_->neighbour(&*line, Direction::Forward));
    return line;
}

Result<> Document::goToOrLast(std::optional<LineKey> key) {
    if (!key || !TRY(goTo(*key)))
        TRY(lines_->last());
    return {};
}

Result<LineKey> Document::add(Changes fields) {
    const LineKey key = TRY(takeKey());
    // The key joins the caller's fields and is returned, so that the line can be found again by
    // change or remove.
    fields.push_back({"pkno", key});
    TRY(append(fields));
    return key;
}

Result<> Document::change(LineKey key, const Changes& changes) {
    // When the line is already current the cursor is not moved, so a new line is not left just to
    // be changed.
    const bool isCurrent = lines_->hasRow() && current()["pkno"] == Value{key};
    if (!isCurrent && !TRY(goTo(key)))
        return fail(Error::Missing,
                    SalesDocumentTexts::tr("%1: there is no line with the key %2").arg(linesAlias_).arg(key));
    return lines_->set(changes);
}

Result<> Document::changeEach(const std::function<Changes(const Row&)>& changesOf) {
    // Leaving a new line may give it another row number.
    TRY(lines_->first());
    // The rows are read once, after the move to the first line, so their numbers hold for the goTo
    // below. A line without changes is not visited.
    for (const Row& line : TRY(lines()))
        if (const Changes changes = changesOf(line); !changes.empty()) {
            TRY(lines_->goTo(line.number()));
            TRY(lines_->set(changes));
        }
    return {};
}

Result<> Document::remove(LineKey key) {
    // A key that no line has counts as removed already, whereas change reports it as missing.
    if (!TRY(goTo(key)))
        return {};
    TRY(lines_->remove());
    return leaveLines();
}

Result<> Document::leaveLines() {
    // No line satisfies this filter, so the search runs to its end. Its result is dropped because
    // finding nothing is the aim.
    TRY(lines_->locate([](const Row&) { return false; }));
    return {};
}

} // namespace qn::sales
