#pragma once

#include "platform/base/result.h"

#include <QStringList>

#include <array>
#include <memory>

namespace qn {

class Cursor;
class Runtime;

/// What the command bar and the navigator both are told of the cursors that a form edits.
struct EntryCursors {
    QString ptablename = "outp_v";
    /// `pitemtable`, `pitemtable2` to `pitemtable9` and `pitemtablea`; an empty one is passed over.
    std::array<QString, 10> pitemtables{"opitem_v"};
    QString psqlmaindbf = "outp";
    QString psqlwhere; ///< begins with "where"; statement text of the host's own
    bool pViewdbf = false;
    bool pSqlview = false;
    bool potom = false;

    /// The item aliases that are named, with their places (0 for `pitemtable`).
    std::vector<std::pair<int, QString>> items() const;
};

/// The cursors themselves, found under their aliases at each action.
struct OpenEntry {
    std::shared_ptr<Cursor> master;
    /// Beside each, its place among the ten.
    std::vector<std::pair<int, std::shared_ptr<Cursor>>> items;

    /// The named item cursors when `potom` says that the master has them, otherwise none.
    static Result<OpenEntry> find(Runtime& runtime, const EntryCursors& cursors);
    Result<> requeryItems() const;
};

/// The fields of the candidate key that the catalogue declares for the table, which keeps a server table of that name
/// unique too, for the message when the server refuses a row by it. None when the catalogue declares none or several.
QStringList declaredKey(const QString& table);

} // namespace qn
