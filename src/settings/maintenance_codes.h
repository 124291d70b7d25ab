#pragma once

#include <QString>

#include <span>

namespace qn {

/// The work that a code of the maintenance code box selects.
enum class CodeWork {
    Command,      ///< '@' and one command of the command language
    Quit,         ///< '@QUIT': ends the commands
    Empty,        ///< 'ZAP'
    Samples,      ///< 'DEMO'
    TableCommand, ///< '#', a table, '@' and a command for that table
    BackUp,       ///< 'BAK\'
    SampleFolder, ///< 'SMP\'
    Fresh,        ///< 'NEW'
    Folder,       ///< any other text: the beginning of the names of the tables that hold the rows
};

/// How a typed code is compared with the code of its row.
enum class Letters {
    Exact,   ///< letter case counts, and nothing may follow
    AnyCase, ///< letter case does not count
    Prefix,  ///< the code begins with it
    None,    ///< never: the text is an ordinary folder code there
    Rest,    ///< whatever no other row takes
};

/// One code of the maintenance form and of the bare maintenance panel. The texts are English, translated where they
/// are shown.
struct MaintenanceCode {
    QString code; ///< as compared: "ZAP", "@"
    CodeWork work;
    Letters form;     ///< how the maintenance form compares it
    Letters panel;    ///< how a host of the bare panel compares it
    bool asks;        ///< the maintain asks before it changes anything
    QString shown;    ///< as the help and the documentation show it: "#TABLE@command"
    QString maintain; ///< what the maintain does with it
    QString update;   ///< what the structure update does with it
};

/// Every code, in the order of the help.
std::span<const MaintenanceCode> maintenanceCodes();
/// The row of the work.
const MaintenanceCode& maintenanceCode(CodeWork work);
/// Whether the typed code selects the work, on the maintenance form or on the bare panel.
bool isCode(CodeWork work, const QString& typed, bool panelsOwn = false);

/// The codes as the code box's help shows them, in the user's language: one line each.
QString maintenanceCodesHelp();
/// The codes as the documentation's table shows them, in English.
QString maintenanceCodesTable();

} // namespace qn
