/*
 * Converts byte texts between Big5 and GBK one character at a time, going through Unicode and,
 * where the route asks for it, through an OpenCC mapping between simplified and traditional forms.
 * One conversion object remembers the pairs it has met, so a whole table is run through the same
 * one. The table is rebuilt as a copy that replaces it at the very end, so a character that cannot
 * be converted stops the work before the table changes.
 */
#include "core/utilities/code_pages.h"

#include "core/runtime.h"
#include "core/table_access.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/table_builder.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <SimpleConverter.hpp>

#include <map>

namespace qn {
namespace {

struct CodePagesTexts {
    Q_DECLARE_TR_FUNCTIONS(CodePagesTexts)
};

enum class CodePage { Big5, Gb };

// The source page is not stored, as it is always the other one. Without a map the characters keep
// their form and just change their bytes.
struct Route {
    CodePage target;
    const char* characterMap = nullptr; ///< an OpenCC configuration
};

constexpr Route toBig5{CodePage::Big5, "s2tw.json"};
constexpr Route toSimplifiedGb{CodePage::Gb, "t2s.json"};
constexpr Route toTraditionalGb{CodePage::Gb};

const char* nameOf(CodePage page) {
    return page == CodePage::Big5 ? "Big5" : "GBK";
}

// Two bytes are required because the result takes the place of a two-byte character. Decoding them
// again must give the same character, or there is no result.
std::optional<QByteArray> encode(const QString& character, CodePage page) {
    QStringEncoder encoder{nameOf(page)};
    const QByteArray bytes = encoder.encode(character);
    // The converter writes a stand-in, or a look-alike, for what it lacks.
    QStringDecoder decoder{nameOf(page)};
    return bytes.size() == 2 && QString{decoder.decode(bytes)} == character ? std::optional{bytes} : std::nullopt;
}

/// Turns each double-byte character into another, so a text keeps its length.
class Conversion {
public:
    static Result<Conversion> along(Route route) {
        Conversion conversion;
        conversion.target_ = route.target;
        // OpenCC reports a configuration that it cannot load by throwing; here that becomes an
        // ordinary failure.
        try {
            if (route.characterMap)
                conversion.characterMap_ = std::make_unique<opencc::SimpleConverter>(route.characterMap);
        } catch (const std::exception& error) {
            return fail(Error::Missing,
                        CodePagesTexts::tr("OpenCC: the character table cannot be read: %1").arg(error.what()));
        }
        return conversion;
    }

    Result<QByteArray> operator()(std::string_view text) {
        QByteArray converted;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                converted += text[i];
            } else if (i + 1 < text.size()) {
                // The second byte may lie below 0x80, as in the Big5 pair A4 40. Stepping over it
                // here keeps the loop from copying it as a plain character.
                const QByteArray pair{&text[i++], 2};
                // Only successes are remembered; the first failure ends the whole text.
                if (!known_.contains(pair))
                    known_.insert(pair, TRY(convertPair(pair)));
                converted += known_[pair];
            }
        }
        return converted;
    }

private:
    Result<QByteArray> convertPair(const QByteArray& pair) const {
        const CodePage source = target_ == CodePage::Big5 ? CodePage::Gb : CodePage::Big5;
        QStringDecoder decoder{nameOf(source)};
        const QString character = decoder.decode(pair);
        // Also refuses characters that need two UTF-16 units, since the code after this handles
        // one.
        if (character.size() != 1 || character.front() == QChar::ReplacementCharacter)
            return fail(Error::Invalid,
                        CodePagesTexts::tr("the bytes %1 are no character of %2").arg(pair.toHex(), nameOf(source)));
        // The mapped form is tried first. When the target page lacks it, or it is longer than one
        // character, the unmapped character gets its chance before the text is refused.
        for (const QString& spelling : {mapped(character), character})
            if (const std::optional<QByteArray> bytes = encode(spelling, target_))
                return *bytes;
        return fail(Error::Invalid, CodePagesTexts::tr("%1 has no character '%2'").arg(nameOf(target_), character));
    }

    // OpenCC sees a single character, so its rules for whole phrases have no context to work on.
    QString mapped(const QString& character) const {
        return characterMap_ ? QString::fromStdString(characterMap_->Convert(character.toStdString())) : character;
    }

    CodePage target_ = CodePage::Big5;
    std::unique_ptr<opencc::SimpleConverter> characterMap_;
    QHash<QByteArray, QByteArray> known_;
};

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

/// Texts are converted where they lie in the row, which also serves those of variable length, ended by their length.
Result<> appendConverted(TableBuilder& copy, Table& table, Record record, Conversion& convert) {
    // Memo texts are not part of the row's bytes, so they are collected here and handed over
    // beside the record.
    Changes memos;
    for (const Field& field : table.structure().fields()) {
        const bool isMemo = field.type == FieldType::Memo;
        // Null fields and those of other types go into the copy with the bytes they have.
        if (record.isNull(field) || (!isMemo && field.type != FieldType::Text && std::to_underlying(field.type) != 'V'))
            continue;
        const QByteArray memo = isMemo ? TRY(table.memoBytes(record, field)) : QByteArray{};
        // `memo` must outlive this call, which gets a view into it. Trailing blanks of a text
        // field are not converted.
        const Result<QByteArray> text = convert(isMemo ? viewOf(memo) : trimRight(record.raw(field)));
        if (!text)
            return fail(CodePagesTexts::tr("%1, row %2, field %3").arg(table.name()).arg(record.number).arg(field.name),
                        text.error());
        if (isMemo)
            memos.push_back({field.name, *text});
        else
            record.bytes.replace(field.offset, text->size(), viewOf(*text));
    }
    return copy.append(table, record, memos);
}

} // namespace

Result<QByteArray> big2gb(const QByteArray& text, bool simplified) {
    return TRY(Conversion::along(simplified ? toSimplifiedGb : toTraditionalGb))(viewOf(text));
}

Result<QByteArray> gb2big(const QByteArray& text) {
    return TRY(Conversion::along(toBig5))(viewOf(text));
}

Result<> setdb_code(Runtime& runtime, const QString& table, const QString& target) {
    const std::map<QString, Route> routes{{"BIG", toBig5}, {"GB", toSimplifiedGb}, {"GB2", toTraditionalGb}};
    const auto route = routes.find(trim(target).toUpper());
    // An unknown target counts as success, and the table is not even opened.
    if (route == routes.end())
        return {};
    Conversion convert = TRY(Conversion::along(route->second));

    TRY(openonly(runtime, table));
    const std::shared_ptr<Table> source = runtime.cursors().table(aliasOf(table));
    // The shared pointer keeps the table usable after its alias is closed. The alias stays closed
    // afterwards, whether the conversion succeeds or not.
    runtime.cursors().close(aliasOf(table));

    TableBuilder copy = TRY(TableBuilder::beginLike(*source));
    const RowNumber count = TRY(source->rowCount());
    for (RowNumber row = 1; row <= count; ++row)
        TRY(appendConverted(copy, *source, TRY(source->read(row)), convert));
    return copy.install();
}

} // namespace qn
