/*
 * Lets the user pick a phrase through one of two forms. With `phraseSource` at '0' the form
 * `pshowform` runs and finds the phrases itself; otherwise `offeredPhrases` fetches them from the
 * server or the local table, and `plookform` gets the alias of that cursor. `choosePhrase` turns
 * the form's answer into a phrase or none. Errors travel back to the caller as text to show.
 */
#include "forms/phrases.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "forms/form_properties.h"
#include "forms/positions.h"
#include "platform/base/text.h"
#include "platform/table/memory_rows.h"

#include <QScopeGuard>

#include <algorithm>

namespace qn {
namespace {

Result<Cursor> serverPhrases(Runtime& runtime, const QString& table, const QStringList& groups,
                             const QString& reference) {
    // Two markers, so `groups` must hold exactly two names; a reference adds the third marker and
    // its parameter together.
    QString statement = "select * from " + table + " where phmstno in (?, ?)";
    Parameters parameters{groups.begin(), groups.end()};
    if (!reference.isEmpty()) {
        statement += " and phrefdata = ?";
        parameters.emplace_back(reference);
    }
    return TRY(runtime.server())->query(statement + " order by phrasename", parameters);
}

Result<Cursor> offeredPhrases(Runtime& runtime, const PhraseProperties& box, const PhraseRequest& request) {
    const bool english = request.translated && runtime.isEnglish();
    const QStringList groups{trim(request.group), english ? "Common" : "共用片語"};
    // The local table has one more group, "COMMDATA", and matches groups by their beginning,
    // whereas the server compares them whole.
    if (!box.psqlquery && !runtime.settings().is(setting::phraseSource, '2'))
        return localPhrases(runtime, groups + QStringList{"COMMDATA"});

    const QString table = isBlank(box.pphrasetable) ? "pub_phrase" : trim(box.pphrasetable);
    TRY(checkSqlName(table));
    // Asked for after the local branch has returned, since just the server's phrases are narrowed
    // by it.
    const QString reference = request.reference ? trim(TRY(request.reference())) : QString{};
    Result<Cursor> phrases = serverPhrases(runtime, table, groups, reference);
    if (phrases)
        return phrases;
    // The server's own error goes to the quiet report; the user gets a plain sentence in its
    // place.
    reportQuietly(phrases.error());
    return fail(Error::Failed,
                english ? "The connection can not be established, please re-enter" : "無法連接資料通道,請重新執行");
}

Result<Value> runPhraseForm(Runtime& runtime, const PhraseProperties& box, const PhraseRequest& request,
                            const QString& startText) {
    if (runtime.settings().is(setting::phraseSource, '0'))
        return runtime.run(box.pshowform, {startText, box.pshowrow, box.pshowcol});
    const QString alias = tempfile(runtime, TempKind::Cursor);
    runtime.cursors().add(alias, TRY(offeredPhrases(runtime, box, request)));
    // Closes the temporary cursor on leaving, whether the form succeeds or fails. If the fetch
    // above fails, nothing has been added yet and nothing needs closing.
    const QScopeGuard closing{[&] { runtime.cursors().close(alias); }};
    return runtime.run(box.plookform, {startText, box.pshowrow, box.pshowcol, alias});
}

} // namespace

Result<std::optional<QString>> choosePhrase(Runtime& runtime, const PhraseProperties& box, const PhraseRequest& request,
                                            const QString& startText) {
    const QString phrase = TRY(runPhraseForm(runtime, box, request, startText)).text();
    // Blanks are ignored in recognising a cancel, but a chosen phrase is returned with its blanks.
    return trim(phrase) == noChoice ? std::nullopt : std::optional{phrase};
}

Result<Cursor> localPhrases(Runtime& runtime, const QStringList& groups) {
    Cursor all = TRY(runtime.tables().cursor("phrase"));
    TRY(all.structure().require({"phmstno", "phrasename"}));
    // The filter refers to `groups` by reference, so it must not outlive this call. The cursor
    // that is returned stands on a copy of the rows in memory and does not carry the filter.
    all.setFilter([&](const Row& row) {
        const QString stored = row["phmstno"].text();
        return std::ranges::any_of(groups, [&](const QString& group) { return stored.startsWith(group); });
    });
    Cursor phrases = TRY(Cursor::over(std::make_shared<MemoryRows>(all.structure(), TRY(all.rows()))));
    TRY(phrases.setOrder("phrasename"));
    // Placed after the order is set, so that the cursor starts on the first phrase by text.
    TRY(phrases.first());
    return phrases;
}

} // namespace qn
