#include "forms/key_search.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct KeySearchTexts {
    Q_DECLARE_TR_FUNCTIONS(KeySearchTexts)
};

using Found = std::optional<RowNumber>;

Result<Found> findOnServer(Runtime& runtime, const KeySource& source, const Value& code) {
    const QString key = trim(source.pshowkey);
    const QString table = trim(source.pshowselect);
    TRY(checkSqlName(key));
    TRY(checkSqlName(table));
    const auto rows = [&]() -> Result<Cursor> {
        return TRY(runtime.server())
            ->query("select " + key + " from " + table + " where " + key + " = ? " + source.psqlwhere, {code});
    }();
    if (rows)
        return rows->hasRow() ? Found{0} : Found{};
    reportQuietly(rows.error());
    return fail(Error::Failed,
                runtime.text("無法連接資料通道,請重新執行", "Can not connect the data connection,rerun"));
}

/// A cursor that nobody else stands on.
Result<Cursor> ownCursor(Runtime& runtime, const QString& name) {
    if (auto table = runtime.cursors().table(name))
        return cursorOver(std::move(table));
    return runtime.tables().cursor(name, [] { return Value{""}; });
}

/// What a row's key must be to match, the code being cut to the field's width as it would be when stored.
struct Wanted {
    const Field* field;
    Value code;
    bool byPrefix;

    static Result<Wanted> in(const Cursor& rows, const KeySource& source, const Value& code, KeySearch search) {
        const Field* key = TRY(rows.structure().field(trim(source.pshowkey)));
        if (code.type() != Value::Type::Text || key->type != FieldType::Text)
            return Wanted{key, code, false};
        return Wanted{key, key->width > 0 ? cp950::left(code.text(), key->width) : code, search == KeySearch::Prefix};
    }

    bool operator()(const Row& row) const {
        return byPrefix ? row.value(*field).text().startsWith(trimRight(code.text())) : row.value(*field) == code;
    }
};

Result<Found> findAmong(const Cursor& rows, const Wanted& wanted) {
    Found found;
    TRY(rows.forEach([&](const Row& row) {
        if (!found && wanted(row))
            found = row.number();
    }));
    return found;
}

} // namespace

Result<std::optional<RowNumber>> findKey(Runtime& runtime, const KeySource& source, const Value& code,
                                         KeySearch search) {
    if (source.pSqlview)
        return findOnServer(runtime, source, code);

    const QString name = trim(source.pshowselect);
    if (!isIdentifier(name))
        return fail(Error::Invalid, KeySearchTexts::tr("\"%1\" is not the name of a table").arg(name));
    const auto open = runtime.cursors().find(name);
    if (open && !runtime.cursors().table(name) && search != KeySearch::Seek)
        return findAmong(*open, TRY(Wanted::in(*open, source, code, search)));

    Cursor rows = TRY(ownCursor(runtime, name));
    if (search == KeySearch::Seek) {
        TRY(rows.setOrder(trim(source.pshoworder)));
        return TRY(rows.seek({code})) ? Found{rows.rowNumber()} : Found{};
    }
    const Wanted wanted = TRY(Wanted::in(rows, source, code, search));
    if (!rows.setOrder(wanted.field->name))
        return findAmong(rows, wanted);
    return TRY(rows.seekFrom({wanted.code})) && wanted(rows.row()) ? Found{rows.rowNumber()} : Found{};
}

} // namespace qn
