/*
 * Runs the edit cycle of a form that edits the rows of one cursor in place. Edit, save and undo
 * change the form's mode, flags and buttons through `enter`, while save writes the whole cursor in
 * one transaction. Once the cursor is found, save ends in browse mode whether or not the write
 * succeeded. The cursor is looked up by its alias at each action, so no pointer to it is kept
 * between them.
 */
#include "cmdbar/edit_only.h"

#include "cmdbar/buttons.h"
#include "cmdbar/entry_transaction.h"
#include "cmdbar/shown.h"
#include "core/change_log.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"

namespace qn {
namespace {

// A name that the bar does not have gives 0.
int rightOf(const char* name) {
    for (const BarButton& button : editOnlyButtons())
        if (QString{button.name} == name)
            return button.right;
    return 0;
}

} // namespace

bool EditOnlyCycle::allows(int right) const {
    return rightAllows(runtime_.settings(), host_.properties().pUserright, right);
}

// `pNowpos` keeps its earlier value when the cursor is not open.
void EditOnlyCycle::enter(Mode mode, bool notePosition) {
    FormProperties& form = host_.properties();
    if (notePosition)
        if (const auto rows = runtime_.cursors().find(trim(setup_.ptablename)))
            form.pNowpos = rows->rowNumber();
    host_.setMode(mode);
    form.pNewflag = false;
    form.pUpdmode = mode == Mode::Edit;
    host_.showEntry(mode == Mode::Edit);
    host_.refresh();
}

void EditOnlyCycle::edit() {
    if (allows(rightOf("editbtn")))
        enter(Mode::Edit, true);
}

Result<> EditOnlyCycle::dropEmptyRows(Cursor& rows) {
    for (bool found = TRY(rows.first()); found; found = TRY(rows.next()))
        if (TRY(host_.meets(setup_.pdelkey, rows.row())))
            TRY(rows.remove());
    return {};
}

void EditOnlyCycle::save() {
    const auto rows = runtime_.cursors().get(trim(setup_.ptablename));
    if (!shown(runtime_, rows))
        return;
    Cursor& cursor = **rows;
    // Without `pSqlview` the store is null, which makes the transaction a local one.
    EntryTransaction transaction{runtime_, setup_.pSqlview ? cursor.store() : nullptr, EntryTransaction::Tries::Once};
    Result<> written = dropEmptyRows(cursor);
    // The chain stops at the first failure, so nothing is written unless the rows were dropped and
    // the transaction opened.
    const bool done = written && transaction.begin() &&
                      (written = cursor.update(Scope::AllRows, OnConflict::Overwrite)) && transaction.commit();
    if (done) {
        msgbox(runtime_, "S存檔完畢!", "SSave completed!");
    } else {
        // `written` holds only an error of the deletion or the update; those of begin and commit
        // are reported within the transaction.
        if (!written)
            reportQuietly(written.error());
        transaction.rollBack();
        cursor.revert(Scope::AllRows);
        msgbox(runtime_, "W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!");
    }
    // The transaction must end before the requery, or its end would take the requery back.
    transaction.end();
    if (setup_.pViewdbf)
        succeeded(runtime_, cursor.requery());
    enter(Mode::Browse, false);
}

void EditOnlyCycle::undo() {
    if (const auto rows = runtime_.cursors().find(trim(setup_.ptablename))) {
        rows->revert(Scope::AllRows);
        if (setup_.pViewdbf)
            succeeded(runtime_, rows->requery());
    }
    enter(Mode::Browse, false);
}

void EditOnlyCycle::close() {
    // A server log is always written to, a local one only where it exists.
    const LogTarget target = setup_.pSqlview ? LogTarget::Server : LogTarget::Local;
    if (target == LogTarget::Server || hasLocalLog(runtime_))
        insertlog(runtime_, {.sysname = host_.caption(),
                             .tradeno = runtime_.text("離開處理", "Quit"),
                             .cmdname = "closebtn",
                             .target = target});
    host_.release();
}

void EditOnlyCycle::adjust() {
    if (allows(rightOf("showbtn")))
        host_.adjust();
}

} // namespace qn
