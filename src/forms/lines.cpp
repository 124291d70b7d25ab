#include "forms/lines.h"

#include <algorithm>

namespace qn {
namespace {

using Rows = std::vector<Row>;

const Field* lineNumberField(const Structure& structure) {
    for (const char* name : {"line_no", "no"}) {
        if (const Field* field = structure.find(name); field && field->blank().type() == Value::Type::Number)
            return field;
    }
    return nullptr;
}

Changes valuesOf(const Row& row) {
    Changes values;
    for (const Field& field : row.structure().fields())
        values.push_back({field.name, row.value(field)});
    return values;
}

/// Gathers the changes in the buffer, so that a cursor which does not keep them there writes them as one.
Result<> allOrNothing(Cursor& lines, const std::function<Result<>()>& change) {
    const Buffering usual = lines.buffering();
    if (usual != Buffering::Table)
        TRY(lines.update());
    TRY(lines.setBuffering(Buffering::Table));
    const Cursor::Bookmark before = lines.bookmark();
    Result<> done = change();
    if (done && usual != Buffering::Table)
        done = lines.update();
    if (!done)
        lines.restore(before);
    TRY(lines.setBuffering(usual));
    return done;
}

Result<> removeAll(Cursor& lines) {
    for (const Row& row : TRY(lines.rows())) {
        if (TRY(lines.goTo(row.number())))
            TRY(lines.remove());
    }
    return {};
}

Result<> replaceAll(Cursor& lines, const Rows& rows) {
    TRY(removeAll(lines));
    for (const Row& row : rows)
        TRY(lines.append(valuesOf(row)));
    return {};
}

Result<> renumberAll(Cursor& lines) {
    const Field* field = lineNumberField(lines.structure());
    if (!field)
        return {};
    int number = 0;
    for (bool found = TRY(lines.first()); found; found = TRY(lines.next()))
        TRY(lines.set(field->name, ++number));
    return {};
}

/// Places count from 0.
Result<> goToPlace(Cursor& lines, std::ptrdiff_t place) {
    TRY(lines.first());
    for (; place > 0; --place)
        TRY(lines.next());
    return {};
}

/// The number of rows when the cursor stands on none of them.
std::ptrdiff_t currentPlace(const Cursor& lines, const Rows& rows) {
    return std::ranges::find(rows, lines.rowNumber(), &Row::number) - rows.begin();
}

} // namespace

Result<> insertLine(Cursor& lines) {
    // Between lines, or the first of an empty grid; beyond the last one only by the Down key.
    if (!lines.hasRow() && TRY(lines.count()) > 0)
        return {};
    return allOrNothing(lines, [&]() -> Result<> {
        Rows rows = TRY(lines.rows());
        const std::ptrdiff_t place = std::min(currentPlace(lines, rows) + 1, std::ssize(rows));
        rows.emplace(rows.begin() + place, lines.structure());
        TRY(replaceAll(lines, rows));
        TRY(renumberAll(lines));
        return goToPlace(lines, place);
    });
}

Result<> deleteLine(Cursor& lines, bool renumber) {
    return allOrNothing(lines, [&]() -> Result<> {
        Rows rows = TRY(lines.rows());
        const std::ptrdiff_t place = currentPlace(lines, rows);
        if (place < std::ssize(rows))
            rows.erase(rows.begin() + place);
        TRY(replaceAll(lines, rows));
        if (renumber)
            TRY(renumberAll(lines));
        return goToPlace(lines, place - 1);
    });
}

Result<> copyLine(Cursor& lines) {
    return allOrNothing(lines, [&]() -> Result<> {
        Changes values = lines.hasRow() ? valuesOf(lines.row()) : Changes{};
        std::erase_if(values, [&](const Change& value) { return lines.structure().find(value.field)->isInMemoFile(); });
        TRY(lines.append(values));
        TRY(renumberAll(lines));
        TRY(lines.last());
        return {};
    });
}

} // namespace qn
