/*
 * Moves a form's master cursor to its first, previous, next or last record and switches the
 * navigator's buttons to suit. A move goes one of two ways: byKeys asks KeyFinder for a key, puts
 * it in `pDispkey` and requeries the master, while byRows steps through the rows that the master
 * already holds. `pcsview` is tested before `pSqlview`, so it wins when both are set. Only a move
 * that answers true goes on to the item cursors and the refresh of the host; false ends it there.
 */
#include "cmdbar/record_moves.h"

#include "cmdbar/buttons.h"
#include "cmdbar/key_finder.h"
#include "cmdbar/shown.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"

namespace qn {

void RecordMoves::move(Move move) {
    const auto entry = OpenEntry::find(runtime_, setup_);
    if (!shown(runtime_, entry))
        return;
    const bool moved = host_.properties().pcsview ? byKeys(move, entry->master, false)
                       : setup_.pSqlview          ? byKeys(move, entry->master, true)
                                                  : byRows(move, *entry->master);
    if (!moved)
        return;
    // The items follow the master, so this must come after its move: requery first, then put each
    // item on its first row. A failure is shown, but the form is still refreshed, since the master
    // has moved by then.
    if (setup_.potom) {
        const auto requeried = [&]() -> Result<> {
            TRY(entry->requeryItems());
            for (const auto& [place, item] : entry->items)
                TRY(item->first());
            return {};
        };
        succeeded(runtime_, requeried());
    }
    host_.refresh();
}

bool RecordMoves::byKeys(Move move, const std::shared_ptr<Cursor>& master, bool server) {
    // The local case holds a null link that counts as success, so the check below stops only a
    // failed server connection. The link is dereferenced only when `server` is true.
    const Result<std::shared_ptr<ServerLink>> link =
        server ? runtime_.server() : Result<std::shared_ptr<ServerLink>>{nullptr};
    const auto failed = [&](const Error& error) {
        reportQuietly(error);
        msgbox(runtime_, "W通道無法建立,請重新進入", "WThe connection can not be established, please re-enter");
        return false;
    };
    if (!link)
        return failed(link.error());
    Database& database = server ? static_cast<Database&>(**link) : runtime_.sql();
    // The two flags are opposites: over the server the rows are limited by company, over local
    // tables by data groups.
    KeyFinder finder{runtime_, database, {setup_.psqlmaindbf, setup_.pmainkey, setup_.psqlwhere, server, !server}};

    const bool stepping = move == Move::Back || move == Move::Next;
    Result<std::optional<Value>> key = std::nullopt;
    if (stepping) {
        const Value shown = host_.shownKey();
        key = move == Move::Back ? finder.below(shown) : finder.above(shown);
    } else {
        key = move == Move::Top ? finder.least() : finder.greatest();
    }
    if (!key)
        return failed(key.error());
    FormProperties& form = host_.properties();
    // An empty result for Top or End stops before `pDispkey` or the buttons change. Back and Next
    // go on without a key, because that only means there is nothing further that way.
    if (!stepping && !*key) {
        if (server)
            msgbox(runtime_, "S檔內無任何資料", "WFile without any data");
        else
            msgbox(runtime_, "W檔內無任何資料", "WFile without any data");
        return false;
    }
    if (*key)
        form.pDispkey = **key;
    if (!*key)
        msgbox(runtime_, move == Move::Back ? "W檔內無任何資料或已是最上筆資料" : "W檔內無任何資料或已是最後筆資料",
               move == Move::Back ? "WFile without any data or top data"
                                  : "WFile without any data or Has been for the last data");
    // A missing key can only come from Back or Next here. With keys A1 and A2, Next from A1 finds
    // A2 and sets `between`; the following Next finds none, gives the message and sets `atLast`.
    // Landing on an outermost record by a step is therefore not noticed until one more step is
    // tried.
    host_.switchButtons(!*key               ? (move == Move::Back || move == Move::Top ? atFirst : atLast)
                        : stepping          ? between
                        : move == Move::Top ? atFirst
                                            : atLast);
    return succeeded(runtime_, master->requery());
}

void RecordMoves::warn(const QString& chinese, const QString& english) {
    runtime_.prompts().show(
        {runtime_.text("訊息視窗", "Message window"), runtime_.text(chinese, english), Box::Icon::Stop});
}

bool RecordMoves::byRows(Move move, Cursor& master) {
    const QString keyField = trim(setup_.pmainkey);
    const auto moved = [&]() -> Result<bool> {
        if (move == Move::Top || move == Move::End) {
            if (setup_.pViewdbf)
                TRY(master.requery());
            if (!TRY(move == Move::Top ? master.first() : master.last())) {
                msgbox(runtime_, "S檔內無任何資料", "WFile without any data");
                return false;
            }
            host_.switchButtons(move == Move::Top ? atFirst : atLast);
            return true;
        }
        // The key is read before the requery and sought after it, so that the step starts from the
        // record the user was on and not from wherever the requery leaves the cursor.
        if (setup_.pViewdbf && !keyField.isEmpty() && master.hasRow()) {
            const Value key = master[keyField];
            TRY(master.requery());
            TRY(master.seekFrom({key}));
        }
        if (move == Move::Back) {
            if (!master.hasRow()) {
                warn("檔內無任何資料", "File without any data");
                return false;
            }
            // Running off the top still answers true: the cursor is put back on the first row and
            // the form is refreshed.
            if (!TRY(master.previous())) {
                host_.bell();
                warn("已最上一筆", "The first data");
                TRY(master.first());
                host_.switchButtons(atFirst);
            } else {
                host_.switchButtons(between);
            }
            return true;
        }
        // A cursor without a current row is first put on its last one; only when that fails too is
        // the file reported as empty.
        if (!master.hasRow() && !TRY(master.last())) {
            host_.bell();
            warn("檔內無任何資料", "File without any data");
            return false;
        }
        // At the end `next` is not called at all. `last` brings the cursor back to a real row
        // before the message is shown.
        if (master.atEnd() || !TRY(master.next())) {
            host_.bell();
            TRY(master.last());
            warn("已最後一筆", "Has been for the last data");
            host_.switchButtons(atLast);
        } else {
            host_.switchButtons(between);
        }
        return true;
    };
    const Result<bool> result = moved();
    // Errors that TRY passed out of the lambda are shown here; a plain false has already had its
    // message inside.
    return shown(runtime_, result) && *result;
}

} // namespace qn
