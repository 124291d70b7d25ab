#pragma once

#include "platform/base/value.h"

#include <QStringList>

namespace qn {

enum class Mode { New = 1, Browse = 2, Edit = 3, Delete = 4, Abort = 7 };

/// What a look-up form answers when the user cancels.
inline const QString noChoice = "NOSHOW";

/// What a form says about itself to the base form, its controls and the command bar. A path names a control by the
/// object names that lead to it, in any case; one that names none is passed over.
struct FormProperties {    // NOLINT(clang-analyzer-optin.performance.Padding): grouped by subject
    int psetbackcolor = 1; ///< not 0: the form takes the colour `_xformrgb`
    int pxytype = 0;       ///< 1 to 4: opens at `_xtop<n>`, `_xleft<n>`; 5: centred; otherwise where it was put
    QString pscrprg;       ///< the start-up hook and the adjustment form; blank for "Scr_" and the form's name
    /// Right-click entries, each "caption@command", up to the first blank one.
    QString pShortcut1, pShortcut2, pShortcut3, pShortcut4, pShortcut5;

    // The menu position that the form was opened from, and the rights that go with it.
    Value pMenucol = "";
    Value pMenurow = "";
    QString pUserright = QString(10, ' ');

    // Paths.
    QString pGetkey = "form1.fgetkey1.text1";
    QString pPointer = "form1.fpointer1";
    QString pcmdmenu = "form1.cmdmenu1";
    QString pfocus_f5 = "form1.fgetkey1";
    QString pfocus_f6 = "form1.xbrowse1.grid1";
    QString pfocus_f7 = "form1.getkey1";
    QString pfocus_f8, pfocus_f9, pfocus_f10, pfocus_f11, pfocus_f12;

    // Look-ups.
    Value pKeyvalue = "";       ///< where the look-up views begin; in the end, the answer
    bool pShowmark = false;     ///< the last look-up gave a key
    QString pFuture2;           ///< "WINDOWS" while a key box's look-up is open
    std::int64_t pshowfind = 0; ///< the row that a key box found last

    // The command bar's.
    Value pDispkey = ""; ///< the key of the record that the edit views show
    std::int64_t pNowpos = 0;
    bool pNewflag = false;
    bool pUpdmode = false;
    bool pcsview = false;
    QString peoffile = "@"; ///< the table that must hold a row before Edit; "@" for none

    // Working over the server, the form opens on its last record.
    bool pSqlQuery = false;
    QString pSqlmainfield = "tradeno";
    QString pSqlmaindbf = "outp";
    QString pSqlwhere; ///< a whole clause, "where" included
    QString pSqlmaintable = "outp_v";
    QString pSqlItemtable, pSqlItem2table, pSqlItem3table, pSqlItem4table, pSqlItem5table, pSqlItem6table,
        pSqlItem7table, pSqlItem8table, pSqlItem9table, pSqlItematable;

    // Kept for the family's host screens; we read none of them.
    int pqtydec = 0, ppridec = 0, ptotdec = 0, ptotdec2 = 0;
    int pscroget = 1, pscroloop = 1, pscroorder = 1, pscrotime = 0;
    QString pfuture1, pdisp2key, pdisp3key, pscromsg;

    /// The names that are set, in the order in which the views are requeried.
    QStringList itemViews() const;
    /// The path for F5 to F12.
    QString focusTarget(int functionKey) const;

    struct Shortcut {
        QString caption;
        QString command;
    };
    std::vector<Shortcut> shortcuts() const;
};

} // namespace qn
