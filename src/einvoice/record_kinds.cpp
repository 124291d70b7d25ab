#include "einvoice/record_kinds.h"

#include <algorithm>
#include <utility>

namespace qn {
namespace {

struct TypeFacts {
    MessageType type;
    const char* code;
    SettingField folder;
};

constexpr std::array types{
    TypeFacts{MessageType::C0401, "C0401", setting::c0401Folder},
    TypeFacts{MessageType::C0501, "C0501", setting::c0501Folder},
    TypeFacts{MessageType::D0401, "D0401", setting::d0401Folder},
    TypeFacts{MessageType::D0501, "D0501", setting::d0501Folder},
    TypeFacts{MessageType::E0402, "E0402", setting::e0402Folder},
};

constexpr std::size_t rowsAtOnce = 500;

} // namespace

const char* codeOf(MessageType type) {
    return std::ranges::find(types, type, &TypeFacts::type)->code;
}

std::optional<MessageType> messageTypeOf(const QString& code) {
    for (const TypeFacts& facts : types)
        if (code == facts.code)
            return facts.type;
    return {};
}

SettingField folderSettingOf(MessageType type) {
    return std::ranges::find(types, type, &TypeFacts::type)->folder;
}

Value storedKey(const Record& record, const Field& key) {
    const std::string_view bytes = record.raw(key);
    return QByteArray{bytes.data(), static_cast<qsizetype>(bytes.size())};
}

Result<> forEachRecord(Table& table, const RecordKind& kind, QDate from, QDate to,
                       const std::function<void(const Record&)>& visit) {
    const Field& recpdate = *TRY(table.field("recpdate"));
    const Field& outmark = *TRY(table.field("outmark"));
    const auto offer = [&](const Record& record) {
        const QDate date = record.date(recpdate);
        if (date >= from && date <= to && record.decimal(outmark) == kind.outmark)
            visit(record);
        return true;
    };

    const std::optional<Tag> tag = TRY(table.tagOn(recpdate));
    if (!tag)
        return table.scan(offer);
    for (KeyRange rest = tag->range(std::array{Value{from}}, std::array{Value{to}});;) {
        const std::vector<Record> found = TRY(table.find(*tag, rest, Direction::Forward, rowsAtOnce));
        std::ranges::for_each(found, offer);
        if (found.size() < rowsAtOnce)
            return {};
        rest = rest.beyond(tag->entry(found.back()), Direction::Forward);
    }
}

} // namespace qn
