#include "einvoice/turn.h"

#include "core/runtime.h"
#include "einvoice/marker.h"
#include "einvoice/message/message_folder.h"
#include "einvoice/message/mig31.h"
#include "platform/base/tr.h"

#include <QElapsedTimer>

#include <future>
#include <unordered_set>

namespace qn {
namespace {

constexpr std::size_t keysReadAtOnce = 50;

// A batch shares its syncs and its commit. Where the disk is slow it ends early, as no window is painted during those.
constexpr std::size_t largestBatch = 500;
constexpr qint64 longestBatch = 250; // milliseconds

/// The messages that are composed and not yet delivered, with the rows that wait for their marks. While one batch
/// is read and composed, the one before is written in the background, and the one before that is synced and put in
/// place; each batch is marked once it is delivered.
class Batch {
public:
    Batch(MessageFolder& folder, Marker& marker, FailureLog& log) : folder_(folder), marker_(marker), log_(log) {}
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { finish(); }

    void add(Message message, std::vector<Record> rows) {
        if (messages_.empty())
            age_.start();
        messages_.push_back(std::move(message));
        rows_.push_back(std::move(rows));
        if (messages_.size() == largestBatch || age_.hasExpired(longestBatch))
            settle();
    }

    /// Moves each batch one step on.
    void settle() {
        std::vector<Result<>> written = writing_.valid() ? writing_.get() : std::vector<Result<>>{};
        markDelivered();
        if (!written.empty()) {
            folder_.startDelivery();
            delivering_ = {std::move(written), std::exchange(writingRows_, {})};
        }
        if (!messages_.empty()) {
            writing_ = std::async(std::launch::async, &Batch::write, this, std::exchange(messages_, {}));
            writingRows_ = std::exchange(rows_, {});
        }
    }

    void finish() {
        do
            settle();
        while (writing_.valid() || !delivering_.rows.empty());
    }

private:
    struct Delivery {
        std::vector<Result<>> written; ///< for each message
        std::vector<std::vector<Record>> rows;
    };

    /// Runs beside the main thread, which meanwhile leaves the folder alone.
    std::vector<Result<>> write(const std::vector<Message>& messages) {
        std::vector<Result<>> results;
        results.reserve(messages.size());
        for (const Message& message : messages)
            results.push_back(folder_.add(message));
        return results;
    }

    // The marks follow the sync: after a power cut a message may be written twice, but is never lost.
    void markDelivered() {
        if (delivering_.rows.empty())
            return;
        const auto [written, rows] = std::exchange(delivering_, {});
        const std::vector<Result<>> delivered = folder_.delivered();
        std::vector<Record> turned;
        for (std::size_t i = 0, next = 0; i < written.size(); ++i) {
            const Result<>& result = written[i] ? delivered[next++] : written[i];
            if (result)
                std::ranges::move(rows[i], std::back_inserter(turned));
            else
                log_.reportIn(folder_.path(), result.error());
        }
        marker_.mark(std::move(turned));
    }

    MessageFolder& folder_;
    Marker& marker_;
    FailureLog& log_;
    std::vector<Message> messages_;
    std::vector<std::vector<Record>> rows_; ///< for each message
    QElapsedTimer age_;
    std::future<std::vector<Result<>>> writing_;
    std::vector<std::vector<Record>> writingRows_;
    Delivery delivering_;
};

QString waitText(const Runtime& runtime, const RecordKind& kind, const Source& source) {
    return runtime.text(QString{"%1(%2)轉檔%3中...."}.arg(kind.caption, source.number, codeOf(kind.type)),
                        QString{"%1 (%2) into %3...."}.arg(kind.english, source.number, codeOf(kind.type)));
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
                runtime.prompts().showWait(waitText(runtime, kind, source));
                Result<Message> message = composeRecord(kind, sender, reader, source);
                // Two records must never share a file.
                if (const Result<> claimed = message ? folder.claim(*message) : Result<>{}; !claimed)
                    message = fail(claimed.error());
                if (message)
                    batch.add(std::move(*message), std::move(source.heads));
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
