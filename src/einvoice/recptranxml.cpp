#include "einvoice/recptranxml.h"

#include "core/runtime.h"
#include "einvoice/message/message_folder.h"
#include "einvoice/message/mig31.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <algorithm>

namespace qn {
namespace {

struct RecptranxmlTexts {
    Q_DECLARE_TR_FUNCTIONS(RecptranxmlTexts)
};

Result<std::vector<Message>> recordMessage(Workspace& tables, MessageType type, const Sender& sender,
                                           const QString& number) {
    const RecordKind& kind = *std::ranges::find(recordKinds, type, &RecordKind::type);
    SourceReader reader = TRY(SourceReader::open(tables, kind));
    const std::vector<Source> sources = TRY(reader.read(std::array{Value{number}}));
    Message message = TRY(composeRecord(kind, sender, reader, sources.front()));
    return std::vector{std::move(message)};
}

Result<std::vector<Message>> blankRangeMessages(Workspace& tables, const QString& period) {
    const std::shared_ptr<Table> table = TRY(tables.open("blankrecpi"));
    const Field& pkno = *TRY(table->field("pkno"));
    const Field& titleno = *TRY(table->field("titleno"));
    std::vector<Record> ranges = TRY(table->select(*TRY(table->field("monthno")), period));
    if (ranges.empty())
        return fail(Error::Missing,
                    RecptranxmlTexts::tr("%1: %2: the period has no blank range").arg(table->path(), trim(period)));
    std::ranges::stable_sort(ranges, {}, [&](const Record& range) { return range.value(pkno).integer(); });

    std::vector<Message> messages;
    for (const Record& range : ranges) {
        const QString headBan = TRY(readTaxNumber(tables, storedKey(range, titleno)));
        Message message = TRY(composeBlankRange(*table, range, headBan));
        if (std::ranges::count(messages, message.fileName, &Message::fileName) > 0)
            return fail(
                Error::Duplicate,
                RecptranxmlTexts::tr("%1: two ranges would share the file %2").arg(table->path(), message.fileName));
        messages.push_back(std::move(message));
    }
    return messages;
}

} // namespace

Result<> recptranxml(Runtime& runtime, const QString& lcoutno, const QString& lctranstype) {
    Sender sender{.decimals = decimalsOf(runtime.settings())};
    sender.seller = TRY(readSeller(runtime.tables()));
    const std::optional<MessageType> type = messageTypeOf(trimRight(lctranstype));
    if (!type)
        return fail(Error::Invalid,
                    RecptranxmlTexts::tr("'%1' is none of C0401, C0501, D0401, D0501 and E0402").arg(lctranstype));

    const std::vector<Message> messages =
        TRY(type == MessageType::E0402 ? blankRangeMessages(runtime.tables(), lcoutno)
                                       : recordMessage(runtime.tables(), *type, sender, lcoutno));
    MessageFolder folder = TRY(MessageFolder::open(runtime, *type, messages.size()));
    for (const Message& message : messages) {
        TRY(folder.claim(message));
        TRY(folder.add(message));
    }
    for (const Result<>& delivered : folder.deliver())
        TRY(delivered);
    return {};
}

} // namespace qn
