/*
 * Finds rows in the table file by their number and hands them out as raw records, singly or in
 * growing batches. Every position follows from the layout given at construction, so `refresh`
 * first makes sure that the file still has that structure. Reads and scans go by the count of the
 * last successful refresh.
 */
#include "platform/table/storage/row_file.h"

#include "platform/base/bytes.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct RowFileTexts {
    Q_DECLARE_TR_FUNCTIONS(RowFileTexts)
};
} // namespace

// Two bytes in the fixed part tell how long the whole header is, hence the two reads.
Result<TableLayout> RowFile::readLayout(const File& file) {
    const std::string start = TRY(file.read(0, TableLayout::fixedPartSize));
    Result<TableLayout> layout =
        TableLayout::parse(TRY(file.read(0, littleEndian(start, TableLayout::lengthsOffset, 2))));
    if (!layout)
        return fail(file.shownPath(), layout.error());
    return layout;
}

Result<> RowFile::refresh() {
    const std::string start = TRY(file_.read(0, TableLayout::lengthsOffset + 4));
    if (start.compare(TableLayout::lengthsOffset, 4, layout_.header, TableLayout::lengthsOffset, 4) != 0)
        return fail(Error::Damaged, RowFileTexts::tr("%1: its structure changed while it was open").arg(shownPath()));
    const auto count = static_cast<RowNumber>(littleEndian(start, TableLayout::countOffset, 4));
    // Row `count + 1` would begin where the last row ends, so its offset is the least size the
    // file may have.
    if (count != count_ && layout_.offsetOf(count + 1) > TRY(file_.status()).size)
        return fail(Error::Damaged,
                    RowFileTexts::tr(
                        "%1: the file is too short for its %2 rows; repair the table's header: launcher do FixTable %1")
                        .arg(shownPath())
                        .arg(count));
    count_ = count;
    return {};
}

Result<Record> RowFile::read(RowNumber row) const {
    if (row < 1 || row > count_)
        return fail(Error::Missing, RowFileTexts::tr("%1: there is no row %2").arg(shownPath()).arg(row));
    std::string bytes = TRY(file_.read(layout_.offsetOf(row), layout_.rowLength()));
    return Record{row, std::move(bytes)};
}

Result<bool> RowFile::scan(RowNumber from, Direction direction, const Visitor& visit) const {
    const bool forward = direction == Direction::Forward;
    const std::size_t length = layout_.rowLength();
    // About 128 KiB: rows of 100 bytes give 131072 / 100 + 1 = 1311. The added one keeps the batch
    // above zero for very long rows.
    const RowNumber largestBatch = (1 << 17) / length + 1;
    RowNumber next = forward ? std::max<RowNumber>(from, 1) : std::min(from, count_);
    RowNumber left = forward ? count_ - next + 1 : next;
    std::string buffer;
    // Reused for every row, so a visitor must copy what it wants to keep.
    Record record;
    // Batches start small, because a cursor's step wants one row only.
    for (RowNumber batch = 1; left > 0; batch = std::min(batch * 4, largestBatch)) {
        const RowNumber rows = std::min(batch, left);
        // Backward, a batch ends at `next`: four rows from row 10 are read as 7 to 10 and visited
        // from 10 down.
        const RowNumber first = forward ? next : next - rows + 1;
        buffer.resize(rows * length);
        TRY(file_.read(layout_.offsetOf(first), buffer));
        for (RowNumber i = 0; i < rows; ++i, --left, next += forward ? 1 : -1) {
            record.number = next;
            record.bytes.assign(buffer, (next - first) * length, length);
            if (!TRY(visit(record)))
                return false;
        }
    }
    return true;
}

} // namespace qn
