/*
 * Takes a document form through browsing, entry, saving, deleting and undoing. newRecord(),
 * save(), remove() and undo() first open the entry, a master cursor with its item cursors, while
 * mode, flags and bars are kept in the host. save() bookmarks the entry, lets writeSave() write it
 * inside a transaction, ends that, and leaves it to finishSave() to bring the form to the state
 * that SaveEnd names. Where the master is read from the server, pDispkey is set to the wanted key
 * before the requery. Writes with items go through holdDocument(), so that another station's
 * change is noticed rather than overwritten.
 */
#include "cmdbar/edit_cycle.h"

#include "cmdbar/buttons.h"
#include "cmdbar/entry_transaction.h"
#include "cmdbar/positions.h"
#include "cmdbar/shown.h"
#include "core/change_log.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct EditCycleTexts {
    Q_DECLARE_TR_FUNCTIONS(EditCycleTexts)
};

QString failureText(const FailureCode& code) {
    return '(' + code + ')';
}

/// What the user is told of a save or a delete that another station's change refused, by what is shown now.
QString staleText(bool saving, StoredShown shown) {
    // Comes first because its text is the same for a save and a delete: nothing can be said of
    // what is stored now.
    if (shown == StoredShown::Unreachable)
        return '\n' +
               EditCycleTexts::tr("Another station has changed this document since it was read here, and the server "
                                  "cannot be reached now to show it as stored. The connection can not be established, "
                                  "please re-enter.");
    if (shown == StoredShown::Gone)
        return '\n' +
               (saving
                    ? EditCycleTexts::tr("Another station has deleted this document since it was read here. Nothing of "
                                         "this entry was saved; the last document is shown.")
                    : EditCycleTexts::tr("Another station has deleted this document already; the last document is "
                                         "shown."));
    return '\n' +
           (saving
                ? EditCycleTexts::tr("Another station has changed this document since it was read here. Nothing of "
                                     "this entry was saved; the document is shown as it is stored now.")
                : EditCycleTexts::tr("Another station has changed this document since it was read here, so it was not "
                                     "deleted; it is shown as it is stored now."));
}

} // namespace

// Place 0 is the master and each item follows one after its own place, so the '0' digits show
// which tables refused. A success never clears an earlier failure, and only the first duplicate
// key is kept for the message.
void EditCycle::Written::note(int place, const Result<>& result) {
    if (!result) {
        reportQuietly(result.error());
        code[place] = '0';
        if (result.error().kind == Error::Duplicate && refusedKey.isEmpty())
            refusedKey = result.error().message;
    }
}

bool EditCycle::allows(int right) const {
    return rightAllows(runtime_.settings(), host_.properties().pUserright, right);
}

Result<OpenEntry> EditCycle::openEntry() {
    return OpenEntry::find(runtime_, setup_);
}

// The position must be noted before the caller appends or moves, or pNowpos would hold the new row
// instead of the one being left. When the cursor is not open, pNowpos stays as it was.
void EditCycle::setFlags(Mode mode, bool isNew, bool updating, bool notePosition) {
    FormProperties& form = host_.properties();
    if (notePosition)
        if (const auto master = runtime_.cursors().find(trim(setup_.ptablename)))
            form.pNowpos = master->rowNumber();
    host_.setMode(mode);
    form.pNewflag = isNew;
    form.pUpdmode = updating;
}

// Shared by new and edit. The entry state leaves only save and undo enabled, and the navigator is
// shut so that its moves cannot leave the row with the entry unsaved.
void EditCycle::enterEntry() {
    host_.refresh();
    host_.switchBar(states::entry);
    host_.enableNavigator(false);
    host_.focusKey();
}

// Does not note the position, so pNowpos still holds the row from which the entry began.
void EditCycle::toBrowse() {
    setFlags(Mode::Browse, false, false, false);
    host_.switchBar(states::browse);
    host_.enableNavigator(true);
    host_.switchNavigator(moves::browse);
}

// writeEntry() and discard() both ask this, so that an undo covers the same rows of the master as
// a save would: all of them under table buffering, otherwise the current one.
bool EditCycle::tableBuffered(const Cursor& cursor) const {
    return cursor.buffering() == Buffering::Table;
}

// A form on local tables logs only where a local log exists; without one the command goes on
// silently.
void EditCycle::log(const QString& command, const QString& document) {
    const LogTarget target = setup_.pSqlview ? LogTarget::Server : LogTarget::Local;
    if (target == LogTarget::Local && !hasLocalLog(runtime_))
        return;
    insertlog(runtime_, {.sysname = host_.caption(), .tradeno = document, .cmdname = command, .target = target});
}

void EditCycle::newRecord() {
    if (!allows(commandButtons()[0].right))
        return;
    const auto entry = openEntry();
    if (!show(entry))
        return;
    setFlags(Mode::New, true, true, true);
    // The flags already say New here, so a refused append has to bring the form back to browsing.
    if (!show(entry->master->append()))
        return toBrowse();
    // Only now does the master stand on the new row that the items are to be read for.
    if (setup_.pViewdbf)
        show(entry->requeryItems());
    enterEntry();
}

void EditCycle::search() {
    runHook(commandButtons()[1].right, &EntryHost::runSearch);
}

// The bar is busy, with every button off, while the hook runs, and returns to the browse state
// whatever the hook did. The position is noted first, since a search may move the master.
void EditCycle::runHook(int right, void (EntryHost::*hook)()) {
    if (!allows(right))
        return;
    setFlags(Mode::Browse, false, false, true);
    host_.switchBar(states::busy);
    (host_.*hook)();
    host_.switchBar(states::browse);
}

void EditCycle::edit() {
    if (!allows(commandButtons()[2].right))
        return;
    // "@" means that there is no table to check. Any other value names the table that must hold at
    // least one row before editing can start.
    if (const QString needed = trim(host_.properties().peoffile); needed != "@") {
        // The name becomes part of the statement's text, where a table name cannot be bound as a
        // parameter, so it has to pass this check first.
        if (!show(checkSqlName(needed)))
            return;
        const auto rows = runtime_.sql().query("select count(*) as n from " + needed);
        if (!show(rows))
            return;
        if ((*rows)["n"].integer() == 0) {
            msgbox(runtime_, "S 無資料可修改，請點選新增功能", "S There is no data to modify; choose New");
            return;
        }
    }
    setFlags(Mode::Edit, false, true, true);
    enterEntry();
}

void EditCycle::close() {
    // Logged before the release, while the host can still be asked for its document.
    log("closebtn", host_.document());
    host_.release();
}

void EditCycle::print() {
    runHook(commandButtons()[7].right, &EntryHost::runPrint);
}

void EditCycle::adjust() {
    if (allows(commandButtons()[8].right))
        host_.adjust();
}

// Every save and delete of a document with items holds its head row first, so that two stations' writes of one
// document follow each other; the lines are then compared with those stored. Written over lines that another station
// changed since, the head's totals would no longer be those of its stored lines, and that station's change would be
// lost without a word.
void EditCycle::holdDocument(const OpenEntry& entry, Written& written) {
    // A new document has no stored head to hold, and one stored under its number meanwhile refuses it by the key.
    if (entry.master->rowNumber() < 0)
        return;
    const Result<> held = entry.master->holdCurrent();
    written.note(0, held);
    // Only a conflict means that another station was here. A lost connection, say, fails the hold
    // too but must not be told as someone else's change.
    written.stale = !held && held.error().kind == Error::Conflict;
    // The lines are compared even when the head was refused, so that the code shows every table
    // concerned.
    for (const auto& [place, item] : entry.items) {
        const Result<bool> same = item->stillAsRead();
        written.note(place + 1, same ? Result<>{} : Result<>{fail(same.error())});
        // A line that differs is no error, so there is nothing for note() to record and the digit
        // is set by hand.
        if (same && !*same) {
            written.code[place + 1] = '0';
            written.stale = true;
        }
    }
}

EditCycle::Written EditCycle::writeEntry(const OpenEntry& entry) {
    Written written;
    if (setup_.potom) {
        holdDocument(entry, written);
        if (written.failed())
            return written;
    }
    // With items, the comparison has just been made under the held head, so the update may
    // overwrite. Without them nothing was compared, and the update itself has to detect the
    // conflict.
    const OnConflict onConflict = setup_.potom ? OnConflict::Overwrite : OnConflict::Fail;
    Cursor& master = *entry.master;
    // The items are written even if the master was refused; the caller rolls the whole back, and
    // the code then names each table that failed.
    written.note(0, master.update(tableBuffered(master) ? Scope::AllRows : Scope::CurrentRow, onConflict));
    for (const auto& [place, item] : entry.items)
        written.note(place + 1, item->update(Scope::AllRows, OnConflict::Overwrite));
    return written;
}

void EditCycle::discard(const OpenEntry& entry, bool items) {
    entry.master->revert(tableBuffered(*entry.master) ? Scope::AllRows : Scope::CurrentRow);
    if (items)
        for (const auto& [place, item] : entry.items)
            item->revert(Scope::AllRows);
}

// Relies on the order in which save() took the bookmarks: the master first, then the items as they
// stand in the entry, so item i is at i + 1. The lines are numbered afresh after the restore.
void EditCycle::putBack(const OpenEntry& entry, const std::vector<Cursor::Bookmark>& snapshot) {
    entry.master->restore(snapshot.front());
    for (std::size_t i = 0; i < entry.items.size(); ++i) {
        Cursor& item = *entry.items[i].second;
        item.restore(snapshot[i + 1]);
        show(renumberLines(item));
    }
}

// A scope narrows the search for the last key: psqlwhere applies only when the condition is asked
// for, so a delete, which asks for the company alone, may land on a document outside it.
KeyFinder::Query EditCycle::keyQuery(KeyScope scope) const {
    return {setup_.psqlmaindbf, setup_.pmainfield, scope.condition ? setup_.psqlwhere : QString{}, scope.company,
            scope.dataGroups};
}

// False means only that the search failed, and pDispkey is then untouched. Finding no key at all
// still gives true, with an empty pDispkey, so that the caller's requery follows.
bool EditCycle::takeLastKey(Database& database, KeyFinder::Query query, bool quietWhenNone) {
    const auto key = KeyFinder{runtime_, database, std::move(query)}.greatest();
    if (!key) {
        reportQuietly(key.error());
        msgbox(runtime_, "W通道無法建立,請重新進入", "WConnection can not be established, please re-enter");
        return false;
    }
    if (!*key && !quietWhenNone)
        msgbox(runtime_, "W檔內無任何資料", "WFile without any data");
    host_.properties().pDispkey = key->value_or("");
    return true;
}

void EditCycle::save() {
    const auto entry = openEntry();
    if (!show(entry) || !show(host_.prepareSave()))
        return;
    // Taken after prepareSave(), so the bookmarks include what that changed, and before the
    // writes, whose failure reverts the cursors.
    std::vector<Cursor::Bookmark> snapshot{entry->master->bookmark()};
    for (const auto& [place, item] : entry->items)
        snapshot.push_back(item->bookmark());

    EntryTransaction transaction{runtime_, setup_.pSqlview ? entry->master->store() : nullptr,
                                 EntryTransaction::Tries::AsSettings};
    if (!transaction.begin())
        return;
    const SaveEnd end = writeSave(*entry, transaction);
    // finishSave() may wait for the user's answer or start the next entry, so the transaction must
    // not stay open until then.
    transaction.end();
    finishSave(*entry, end, snapshot);
    host_.refresh();
}

void EditCycle::tellSaveFailed(const FailureCode& code, const QString& why) {
    msgbox(runtime_, "S存檔不成功!請檢查及重新輸入!" + failureText(code) + why,
           "SSave unsuccessful,please check and re-input!!" + failureText(code) + why);
}

EditCycle::SaveEnd EditCycle::writeSave(const OpenEntry& entry, EntryTransaction& transaction) {
    SaveEnd end{.written = writeEntry(entry)};
    const Written& written = end.written;
    if (!written.failed()) {
        // A committed save leaves `next` at its initial value. Each other way out sets it.
        if (transaction.commit())
            return end;
        if (!transaction.isRemote())
            tellSaveFailed(written.code, {});
        // The rows may be neither written nor given up at this point, so finishSave() leaves the
        // mode, the bar and the cursors alone.
        end.next = AfterSave::Pending;
        return end;
    }
    transaction.rollBack();
    // Read before discard(), which takes away the typed values and the new row; showStored() needs
    // the key to find the document again.
    end.key = entry.master->value(trim(setup_.pmainfield));
    discard(entry, setup_.potom);
    if (written.stale) {
        end.next = AfterSave::ShowStored;
        return end;
    }
    tellSaveFailed(written.code, written.refusedKey.isEmpty() ? QString{} : '\n' + written.refusedKey);
    // First choice: with the setting on, a form on the server keeps the failed entry for the user
    // to correct. Otherwise the form goes to a stored document, and the entry is put back only if
    // no server can name one.
    if (setup_.pSqlview && runtime_.settings().isOn(setting::keepFailedEntry)) {
        end.next = AfterSave::PutBack;
    } else if (transaction.isRemote()) {
        const auto server = runtime_.server();
        const bool found = server && takeLastKey(**server, keyQuery({.condition = true, .company = true}));
        end.next = found ? AfterSave::RequeryMaster : AfterSave::PutBack;
    } else {
        show(entry.master->last());
        end.next = AfterSave::Browse;
    }
    return end;
}

void EditCycle::finishSave(const OpenEntry& entry, const SaveEnd& end, const std::vector<Cursor::Bookmark>& snapshot) {
    switch (end.next) {
    case AfterSave::Saved: {
        if (setup_.pViewdbf)
            show(entry.requeryItems());
        // With browseAfterSave on, the question is not asked at all. Otherwise Yes goes on in the
        // same manner, with another new record after a new one and with editing after a change;
        // the mode still tells which it was.
        const bool goOn = !runtime_.settings().isOn(setting::browseAfterSave) &&
                          msgbox(runtime_, "Y存檔完畢!是否繼續", "YSave success! To continue") == Answer::Yes;
        if (!goOn)
            toBrowse();
        else if (host_.mode() == Mode::New)
            newRecord();
        else
            edit();
        return;
    }
    case AfterSave::Pending:
        return;
    case AfterSave::ShowStored: {
        // The document is looked up before the message, because the text depends on whether it was
        // found, gone or out of reach.
        const StoredShown shown = showStored(entry, end.key);
        tellSaveFailed(end.written.code, staleText(true, shown));
        // Without the stored document to show, the entry stays whole and says what it is.
        if (shown == StoredShown::Unreachable)
            putBack(entry, snapshot);
        else
            toBrowse();
        return;
    }
    case AfterSave::RequeryMaster:
        // A server that is gone leaves nothing true to show in browse: the entry is put back whole, so that a later
        // save writes what the user typed and nothing else.
        if (!show(entry.master->requery()))
            return putBack(entry, snapshot);
        [[fallthrough]];
    case AfterSave::Browse:
        if (setup_.pViewdbf)
            show(entry.requeryItems());
        toBrowse();
        return;
    case AfterSave::PutBack:
        putBack(entry, snapshot);
        return;
    }
}

// Reads the document again by its key and falls back to the last one when it is gone. On the
// server pDispkey selects the document for the requery; locally the whole table is read again and
// the key located in it. Any error on the way counts as Unreachable.
StoredShown EditCycle::showStored(const OpenEntry& entry, const Value& key) {
    Cursor& master = *entry.master;
    const QString field = trim(setup_.pmainfield);
    const auto find = [&]() -> Result<StoredShown> {
        if (setup_.pSqlview) {
            host_.properties().pDispkey = key;
            TRY(master.requery());
        } else {
            TRY(master.requery());
            TRY(master.locate({{field, key}}));
        }
        // No row after the search means that the document was deleted meanwhile.
        if (master.hasRow())
            return StoredShown::Stored;
        if (!setup_.pSqlview) {
            TRY(master.last());
            return StoredShown::Gone;
        }
        const auto server = runtime_.server();
        if (!server)
            return fail(server.error());
        const auto last = TRY(KeyFinder(runtime_, **server, keyQuery({.condition = true, .company = true})).greatest());
        // With no document left the key becomes empty, and the requery then shows none instead of
        // the deleted one.
        host_.properties().pDispkey = last.value_or("");
        TRY(master.requery());
        return StoredShown::Gone;
    };
    const Result<StoredShown> shown = find();
    if (!shown) {
        reportQuietly(shown.error());
        return StoredShown::Unreachable;
    }
    // A head without its lines is not the stored document, so a failure here counts as Unreachable
    // too, and a refused save puts the entry back.
    if (setup_.potom && !show(entry.requeryItems()))
        return StoredShown::Unreachable;
    return *shown;
}

EditCycle::Written EditCycle::deleteEntry(const OpenEntry& entry) {
    Written written;
    // Marking keeps the lines, so that the record can still be read whole.
    const bool marks = runtime_.settings().isOn(setting::softDelete) && setup_.pkillmark && setup_.pViewdbf;
    Cursor& master = *entry.master;
    // A form that does not show its items deletes the head alone, so there are no lines to
    // compare.
    if (setup_.potom && setup_.pViewdbf) {
        holdDocument(entry, written);
        if (written.failed())
            return written;
    }
    // Marking and removing differ only in this first step; either way the change stays in the
    // cursor until the update writes it.
    const auto changeMaster = [&]() -> Result<> {
        TRY(marks ? master.set({{"delmark", 1}, {"deldate", runtime_.today()}}) : master.remove());
        return master.update(Scope::CurrentRow, OnConflict::Overwrite);
    };
    written.note(0, changeMaster());
    if (marks || !setup_.pViewdbf)
        return written;
    // Reached even if the head was refused, so that the code covers the items too; remove() rolls
    // everything back on any failure.
    for (const auto& [place, item] : entry.items)
        written.note(place + 1, removeAll(*item));
    return written;
}

void EditCycle::remove() {
    const auto entry = openEntry();
    if (!allows(commandButtons()[3].right) || !show(entry))
        return;
    if (!entry->master->hasRow()) {
        msgbox(runtime_, "W檔內無任何資料", "WFile without any data");
        return;
    }
    setFlags(Mode::Delete, false, false, true);
    host_.switchBar(states::busy);
    // Every way out after this point has to run this, or the bar would stay busy with all its
    // buttons off.
    const auto finish = [&] {
        host_.refresh();
        host_.switchBar(states::browse);
    };
    if (setup_.pdelask) {
        const Box question{runtime_.text("訊息視窗", "Message window"),
                           runtime_.text("是否確定刪除?", "Are you sure you deleted?"),
                           Box::Icon::Question,
                           {Answer::No, Answer::Yes}};
        // Closing the box counts as No: only an explicit Yes goes on.
        if (runtime_.prompts().show(question) != Answer::Yes)
            return finish();
    }
    Cursor& master = *entry->master;
    EntryTransaction transaction{runtime_, setup_.pSqlview ? master.store() : nullptr, EntryTransaction::Tries::Once};
    const bool begun = transaction.begin();
    const Written written = begun ? deleteEntry(*entry) : Written{};
    // The commit is tried only when every write succeeded. A failed begin, write or commit all
    // take the same road below.
    const bool done = begun && !written.failed() && transaction.commit();
    const bool itemsFollow = setup_.pViewdbf && setup_.potom;
    if (!done) {
        transaction.rollBack();
        // As in a save, the key has to be read before the revert.
        const Value key = master.value(trim(setup_.pmainfield));
        discard(*entry, itemsFollow);
        if (written.stale) {
            // Ended before the stored document is read and before the message, which waits for the
            // user.
            transaction.end();
            const QString why = staleText(false, showStored(*entry, key));
            msgbox(runtime_, "S存檔不成功!請重存!" + why, "SSave unsuccessful re-deposit!" + why);
            return finish();
        }
        msgbox(runtime_, "S存檔不成功!請重存!", "SSave unsuccessful re-deposit!");
        if (setup_.pSqlview) {
            const auto server = runtime_.server();
            // The last key is asked for before the transaction ends, and the master is read again
            // only after it.
            const bool found = server && takeLastKey(**server, keyQuery({.company = true}));
            transaction.end();
            if (found)
                show(master.requery());
        } else {
            show(master.last());
        }
    } else if (setup_.pSqlview) {
        const auto server = runtime_.server();
        const bool found = server && takeLastKey(**server, keyQuery({.company = true}));
        transaction.end();
        if (found && show(master.requery()))
            host_.switchNavigator(moves::lastRow);
    } else {
        // Shows the document after the deleted one, or the last when none follows: of 1, 2 and 3,
        // deleting 2 leaves 3 shown.
        const auto moved = [&]() -> Result<> {
            if (!TRY(master.next())) {
                if (itemsFollow)
                    TRY(master.requery());
                TRY(master.last());
                host_.switchNavigator(moves::lastRow);
                return {};
            }
            if (itemsFollow) {
                // The requery loses the row, so its key is kept and located again. If that
                // document has gone in the meantime, the last one is shown.
                const Value key = master[trim(setup_.pmainfield)];
                TRY(master.requery());
                if (!TRY(master.locate({{trim(setup_.pmainfield), key}})))
                    TRY(master.last());
            }
            host_.switchNavigator(moves::anyRow);
            return {};
        };
        show(moved());
    }
    // The local paths arrive here with the transaction not yet ended. On the server paths this is
    // a second call, so end() has to bear being repeated.
    transaction.end();
    if (itemsFollow)
        show(entry->requeryItems());
    finish();
}

void EditCycle::undo() {
    const auto entry = openEntry();
    if (!show(entry))
        return;
    discard(*entry, setup_.potom);
    host_.setMode(Mode::Abort);
    Cursor& master = *entry->master;
    const FormProperties& form = host_.properties();
    // An abandoned new record has no document to go back to, so the last stored one is shown,
    // found through SQL, the server or the local table. An abandoned change on a local table needs
    // no move: the revert alone restores its row.
    if (form.pNewflag) {
        if (form.pcsview) {
            // Quiet when there is none, as undoing the first record of an empty table is no cause
            // for a warning.
            if (!takeLastKey(runtime_.sql(), keyQuery({.dataGroups = true}), true) || !show(master.requery()))
                return;
        } else if (setup_.pSqlview) {
            const auto server = runtime_.server();
            if (!server || !takeLastKey(**server, keyQuery({.condition = true, .company = true})) ||
                !show(master.requery()))
                return;
        } else {
            show(master.last());
        }
    } else if (setup_.pSqlview || form.pcsview) {
        show(master.first());
    }
    if (setup_.pViewdbf)
        show(entry->requeryItems());
    host_.setMode(Mode::Browse);
    // The host is asked for its document after the move, so the log entry is made with the form
    // already back on a stored one.
    log("abortbtn", host_.document());
    host_.refresh();
    host_.switchBar(states::browse);
    host_.enableNavigator(true);
    host_.focusKey();
}

// The loop only removes the rows in the cursor, and the single update at the end writes that. An
// error on the way returns before the update.
Result<> removeAll(Cursor& rows) {
    for (bool found = TRY(rows.first()); found; found = TRY(rows.next()))
        TRY(rows.remove());
    return rows.update(Scope::AllRows, OnConflict::Overwrite);
}

Result<> renumberLines(Cursor& lines) {
    const Field* lineNo = lines.structure().find("line_no");
    if (!lineNo || (lineNo->type != FieldType::Number && lineNo->type != FieldType::Integer))
        return {};
    const RowNumber current = lines.rowNumber();
    int number = 0;
    for (bool found = TRY(lines.first()); found; found = TRY(lines.next()))
        TRY(lines.set("line_no", ++number));
    // Zero means that there was no current row. The test is not for a positive number, because
    // rows not yet stored have negative ones and must be returned to as well.
    if (current != 0)
        TRY(lines.goTo(current));
    return {};
}

} // namespace qn
