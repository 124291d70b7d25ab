/*
 * Hands out a table's rows one record at a time. start() chooses between a tag, a scan and a list
 * gathered at once, and loads the first rows; next() moves through the batch and fetches another
 * when it is used up.
 */
#include "platform/sql/sqlite/table_reader.h"
#include "platform/base/tr.h"

namespace qn::sqlite {
namespace {

struct TableReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(TableReaderTexts)
};

// Batches grow from 16 through 64 and 256 to 1024, so a read that stops early fetches little.
constexpr std::size_t firstBatch = 16;
constexpr std::size_t largestBatch = 1024;

// An empty span leaves that end open. It points at the value, which must outlive it.
std::span<const Value> endOfRange(const Value& value) {
    return {&value, value.isNull() ? 0U : 1U};
}

Result<std::vector<Record>> storedAfter(Table& table, const Record* last, std::size_t most) {
    std::vector<Record> rows;
    const auto gather = [&](const Record& record) -> Result<bool> {
        rows.push_back(record);
        return rows.size() < most;
    };
    TRY(table.scan(gather, last ? last->number + 1 : 1));
    return rows;
}

} // namespace

Result<Lookup> makeLookup(Table& table, const Field& field) {
    Lookup lookup;
    TRY(table.scan([&](const Record& record) -> Result<bool> {
        lookup[record.value(field)].push_back(record.number);
        return true;
    }));
    return lookup;
}

Result<> TableReader::start(const Search& search) {
    if (search.order) {
        const std::optional<Tag> tag = TRY(table_.tagOn(*search.field));
        // The plan promised SQLite sorted rows, so without the tag there is no other way to read.
        if (!tag)
            return fail(Error::Busy,
                        TableReaderTexts::tr("%1: its tags changed while it was read; try again").arg(table_.path()));
        const KeyRange range = tag->range(endOfRange(search.from), endOfRange(search.to));
        // The function outlives this call, so it holds copies of the tag and the range.
        return begin([this, tag, range, order = *search.order](const Record* last, std::size_t most) {
            return table_.find(*tag, last ? range.beyond(tag->entry(*last), order) : range, order, most);
        });
    }
    if (search.from.isNull() && search.to.isNull())
        return begin([this](const Record* last, std::size_t most) { return storedAfter(table_, last, most); });
    hold(TRY(table_.select(*search.field, search.from, search.to)));
    return {};
}

Result<> TableReader::start(const std::vector<RowNumber>& rows) {
    const RowNumber count = TRY(table_.rowCount());
    Batch found;
    for (const RowNumber row : rows) {
        // A number outside the table finds no row; it is no error.
        if (row < 1 || row > count)
            continue;
        if (Record record = TRY(table_.read(row)); !record.isDeleted())
            found.push_back(std::move(record));
    }
    hold(std::move(found));
    return {};
}

Result<> TableReader::next() {
    // A batch shorter than asked for was the last one.
    if (++place_ < batch_.size() || !more_ || batch_.size() < batchSize_)
        return {};
    batchSize_ = std::min(batchSize_ * 4, largestBatch);
    batch_ = TRY(more_(&batch_.back(), batchSize_));
    place_ = 0;
    return {};
}

Result<> TableReader::begin(More more) {
    batchSize_ = firstBatch;
    hold(TRY(more(nullptr, batchSize_)));
    // Set after hold(), which clears it.
    more_ = std::move(more);
    return {};
}

void TableReader::hold(Batch all) {
    batch_ = std::move(all);
    place_ = 0;
    more_ = {};
}

} // namespace qn::sqlite
