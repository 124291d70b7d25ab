#include "einvoice/turn.h"

#include "core/runtime.h"
#include "einvoice/marker.h"
#include "einvoice/message/message_folder.h"
#include "einvoice/message/mig31.h"

#include <QElapsedTimer>

#include <unordered_set>

namespace qn {
namespace {

constexpr std::size_t keysReadAtOnce = 50;

// A batch shares its syncs and its commit. Where the disk is slow it ends early, as no window is painted during those.
constexpr std::size_t largestBatch = 500;
constexpr qint64 longestBatch = 250; // milliseconds

/// The messages that are written and not yet delivered, with the rows that wait for their marks.
class Batch {
public:
    Batch(MessageFolder& folder, Marker& marker, FailureLog& log) : folder_(folder), marker_(marker), log_(log) {}

    void add(const Message& message, std::vector<Record> rows) {
        if (rows_.empty())
            age_.start();
        if (const Result<> added = folder_.add(message); added)
            rows_.push_back(std::move(rows));
        else
            log_.reportIn(folder_.path(), added.error());
        if (rows_.size() == largestBatch || age_.hasExpired(longestBatch))
            settle();
    }

    /// Marks what the delivery before put in place, and starts to deliver what was written since. The syncs of one
    /// batch take about as long as writing the next, so each waits for the other only a little.
    void settle() {
        markDelivered();
        if (rows_.empty())
            return;
        folder_.startDelivery();
        delivering_ = std::exchange(rows_, {});
    }

    void finish() {
        settle();
        markDelivered();
    }

private:
    // The marks follow the sync: after a power cut a message may be written twice, but is never lost.
    void markDelivered() {
        const std::vector<Result<>> results = folder_.delivered();
        std::vector<Record> turned;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i])
                std::ranges::move(delivering_[i], std::back_inserter(turned));
            else
                log_.reportIn(folder_.path(), results[i].error());
        }
        delivering_.clear();
        marker_.mark(std::move(turned));
    }

    MessageFolder& folder_;
    Marker& marker_;
    FailureLog& log_;
    std::vector<std::vector<Record>> rows_;       ///< for each message written
    std::vector<std::vector<Record>> delivering_; ///< for each message in the delivery under way
    QElapsedTimer age_;
};

QString waitText(const RecordKind& kind, const Source& source) {
    return QString{"%1(%2)轉檔%3中...."}.arg(kind.caption, source.number, codeOf(kind.type));
}

/// Fails for what would fail every record that is left.
Result<> turnAll(Runtime& runtime, const RecordKind& kind, std::span<const Value> keys, FailureLog& log) {
    Sender sender{.decimals = decimalsOf(runtime.settings())};
    sender.seller = TRY(readSeller(runtime.tables()));
    SourceReader reader = TRY(SourceReader::open(runtime.tables(), kind));
    Marker marker = TRY(Marker::open(reader.heads(), kind, log));
    MessageFolder folder = TRY(MessageFolder::open(runtime, kind.type, keys.size()));

    Batch batch{folder, marker, log};
    std::unordered_set<RowNumber> seen; // allowances may share a number, and then share their message
    const auto writeAll = [&]() -> Result<> {
        for (std::size_t first = 0; first < keys.size(); first += keysReadAtOnce) {
            for (Source& source :
                 TRY(reader.read(keys.subspan(first, std::min(keysReadAtOnce, keys.size() - first))))) {
                if (!source.heads.empty() && !seen.insert(source.heads.front().number).second)
                    continue;
                runtime.prompts().showWait(waitText(kind, source));
                if (const Result<Message> message = composeRecord(kind, sender, reader, source))
                    batch.add(*message, std::move(source.heads));
                else
                    log.report(message.error());
            }
        }
        return {};
    };
    const Result<> result = writeAll();
    batch.finish();
    marker.finish();
    return result;
}

} // namespace

void turn(Runtime& runtime, const RecordKind& kind, std::span<const Value> keys, FailureLog& log) {
    if (keys.empty())
        return;
    if (const Result<> turned = turnAll(runtime, kind, keys, log); !turned)
        log.report(turned.error());
    runtime.prompts().clearWait();
}

} // namespace qn
