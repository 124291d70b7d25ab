#pragma once

#include "cmdbar/entry_host.h"
#include "cmdbar/entry_setup.h"
#include "cmdbar/key_finder.h"
#include "cmdbar/shown.h"

namespace qn {

class EntryTransaction;

/// The command bar's properties beside the cursors.
struct BarSetup : EntryCursors {
    QString pmainfield = "tradeno";
    bool pdelask = true;
    bool pkillmark = true; ///< the form allows soft delete
};

/// Which cursors failed in a save: '1' for each that was written, or is not used, and '0' for each that was not;
/// the master first, then the ten item cursors.
using FailureCode = QString;

/// What a refused save or delete could show of the document as it is stored now.
enum class StoredShown {
    Stored,      ///< the document itself
    Gone,        ///< another station deleted it: the last one is shown
    Unreachable, ///< the server could not be asked
};

/// The edit cycle of a data-entry form, without its buttons: each action changes the cursors, the form's flags and
/// the buttons through the host. Every user-facing message goes through the runtime's prompts.
class EditCycle {
public:
    EditCycle(Runtime& runtime, EntryHost& host, const BarSetup& setup)
        : runtime_(runtime), host_(host), setup_(setup) {}

    void newRecord();
    void search();
    void edit();
    void close();
    void print();
    void adjust();
    void save();
    void remove();
    void undo();

    /// Whether the rights let the user take the action at this place of the rights string.
    bool allows(int right) const;

private:
    struct Written {
        FailureCode code = FailureCode(11, '1');
        /// Which key of which table refused a row, when one did.
        QString refusedKey;
        /// Another station changed or deleted the document since it was read here.
        bool stale = false;
        bool failed() const { return code.contains('0'); }
        /// The result of the cursor at this place of the code.
        void note(int place, const Result<>& result);
    };

    /// What a save leaves to do once its transaction has ended.
    enum class AfterSave {
        Saved,
        Pending,       ///< the commit failed: the changes are pending again, and the user may save once more
        ShowStored,    ///< another station changed or deleted the document since it was read here
        PutBack,       ///< the entry is put back whole, as the user typed it
        RequeryMaster, ///< over the server, at the greatest key that `pDispkey` now holds
        Browse,        ///< locally, at the last row
    };
    struct SaveEnd {
        AfterSave next = AfterSave::Saved;
        Written written;
        Value key; ///< of the document whose save was refused
    };

    /// Which rows of the master table a key is asked among.
    struct KeyScope {
        bool condition = false; ///< only those that meet the host's condition `psqlwhere`
        bool company = false;
        bool dataGroups = false;
    };

    void setFlags(Mode mode, bool isNew, bool updating, bool notePosition);
    /// Search and print: the host's hook, with the buttons off while it runs.
    void runHook(int right, void (EntryHost::*hook)());
    void enterEntry();
    void toBrowse();
    void log(const QString& command, const QString& document);
    Result<OpenEntry> openEntry();
    /// With item cursors: holds the master's row, and then finds whether another station changed the document.
    void holdDocument(const OpenEntry& entry, Written& written);
    Written writeEntry(const OpenEntry& entry);
    /// Writes the entry, and commits it or rolls it back, all while the transaction is open.
    SaveEnd writeSave(const OpenEntry& entry, EntryTransaction& transaction);
    /// The rest of a save, after the end of its transaction, which would take a requery or a renumbering back.
    void finishSave(const OpenEntry& entry, const SaveEnd& end, const std::vector<Cursor::Bookmark>& snapshot);
    void tellSaveFailed(const FailureCode& code, const QString& why);
    Written deleteEntry(const OpenEntry& entry);
    void discard(const OpenEntry& entry, bool items);
    void putBack(const OpenEntry& entry, const std::vector<Cursor::Bookmark>& snapshot);
    /// The document with this key as it is stored now, or the last when it is gone, with its items. The transaction
    /// must have ended, or its end would take the requery back.
    StoredShown showStored(const OpenEntry& entry, const Value& key);
    /// Sets `pDispkey` to the greatest key, '' when there is none, which is said unless `quietWhenNone`; false after
    /// telling the user that it failed.
    bool takeLastKey(Database& database, KeyFinder::Query query, bool quietWhenNone = false);
    KeyFinder::Query keyQuery(KeyScope scope) const;
    bool tableBuffered(const Cursor& cursor) const;
    template <typename T>
    bool show(const Result<T>& result) {
        return shown(runtime_, result);
    }

    Runtime& runtime_;
    EntryHost& host_;
    const BarSetup& setup_;
};

/// Deletes every row, and writes that over other users' changes.
Result<> removeAll(Cursor& rows);
/// `line_no` of the rows 1, 2, 3 … in their order, where the cursor has such a numeric field; the current row stays.
Result<> renumberLines(Cursor& lines);

} // namespace qn
