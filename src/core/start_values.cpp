/*
 * Builds the variables that a run starts with in layers, where a later layer may overwrite an
 * earlier one. `startValues` puts defaults into a new `Settings`, copies the saved variables and
 * arrays over them, then corrects lengths, fills gaps and resets what must not carry over.
 * `firstSettings` sends a few seeds down the same path as if they had been saved. `searchPathOf`
 * only reads a finished `Settings`.
 */
#include "core/start_values.h"

#include "platform/base/text.h"

#include <utility>

namespace qn {
namespace {

// A main string that has to be made up gets 400 zeros, and padding then takes it to 500
// characters, the last 100 of them spaces.
constexpr int stringLength = 500;
constexpr int usedLength = 400;

using Values = std::initializer_list<std::pair<const char*, Value>>;

// Has to run before the saved values are copied in, or it would wipe them.
void declareDefaults(Settings& settings) {
    for (const char* name :
         {"_xaddress",    "_xtel",       "_xfax",     "_xprogram", "_xprogram2",  "_xnowuser",   "_xtouchmode",
          "_xoldverno",   "_xchoice",    "_xcolor1",  "_xcolor2",  "_xuserright", "_xtitleno",   "_xtextfile",
          "_xbeginno",    "_xendno",     "_xdbcname", "_xsysname", "_xdirpath",   "_xfaxpath",   "_xwebapi",
          "_xservername", "_xftpserver", "_xftpuser", "_xftppwd",  "_xftpsource", "_xftptarget", "_xftpruntime"})
        settings.setVariable(name, "");
    for (const QChar number : QString{"12345"}) {
        settings.setVariable(QString{"_xtop"} + number, 0);
        settings.setVariable(QString{"_xleft"} + number, 0);
    }
    for (const Mark mark : mainMarks)
        settings.setVariable(snapshotOf(mark), QString(stringLength, u'0'));
    settings.setVariable("_xbkdisk", "C");
    settings.setVariable("_xbkdir", "QN_BACK");
    settings.setVariable("_xconnectionid", {});
}

void bringStringsToLength(Settings& settings) {
    for (const Mark mark : mainMarks) {
        QString string = settings.string(mark);
        // A blank `Mark::One` stays blank and becomes 500 spaces; the other main strings turn to
        // zeros when blank.
        if (mark != Mark::One && isBlank(string))
            string = QString(usedLength, u'0');
        // The last argument makes this cut as well as pad: 520 characters come out as 500, and 400
        // gain 100 spaces.
        settings.setVariable(variableOf(mark), string.leftJustified(stringLength, u' ', true));
    }
    // Stepping by the underlying number needs the marks in this range to have consecutive values.
    for (auto mark = Mark::A; mark <= Mark::J; mark = Mark{std::to_underlying(mark) + 1})
        if (isBlank(settings.string(mark)))
            settings.setVariable(variableOf(mark), QString(stringLength, u'0'));
}

// Works on the merged variables, so a saved value that is not empty wins over these.
void fillEmptyValues(Settings& settings) {
    for (const auto& [name, value] : Values{{"_xcpyaeskey", ""},
                                            {"_xcpyaespwd", ""},
                                            {"_xprgver", "DBF"},
                                            {"_xsyspath", "rpt;prg;udf;jpg;form;lib"},
                                            {"_xlog_head", ""},
                                            {"_xcpymk", 0}})
        if (settings.variable(name).isEmpty())
            settings.setVariable(name, value);
    // A path of 11 characters or fewer is replaced whole: "rpt;prg;udf" has 11 and goes, while the
    // 24 characters filled in above pass.
    if (trim(settings.variable("_xsyspath").text()).size() <= 11)
        settings.setVariable("_xsyspath", "data;jpg;prg;rpt;form;upt;lib");
    // Zero counts as unset, so a saved zero does not outlast a start.
    if (settings.variable("_xformrgb").number().isZero())
        settings.setVariable("_xformrgb", 14215660);
}

// Comes last, so that saved values under these names do not reach the new run.
void setFixedValues(Settings& settings) {
    for (const auto& [name, value] : Values{{"_xdtglist", "DBUSER"},
                                            {"_xnowdtgno", "DBUSER"},
                                            {"_xdtgmark", 0},
                                            {"_xlibverno", "03.00.0001"},
                                            {"_xsethelp", ""},
                                            {"_xusername", ""},
                                            {"_xnowpwd", ""}})
        settings.setVariable(name, value);
}

} // namespace

Settings firstSettings() {
    Settings settings;
    // Seeded here because `bringStringsToLength` gives a blank `Mark::One` no zeros.
    settings.setVariable(variableOf(Mark::One), QString(usedLength, u'0'));
    settings.setVariable("_xtemppath", "tmp\\");
    settings.setVariable("_xtitle", "");
    settings = startValues(settings);
    settings.set(setting::c0401Folder, "xml\\C0401\\");
    settings.set(setting::c0501Folder, "xml\\C0501\\");
    settings.set(setting::d0401Folder, "xml\\D0401\\");
    settings.set(setting::d0501Folder, "xml\\D0501\\");
    settings.set(setting::e0402Folder, "xml\\E0402\\");
    return settings;
}

Settings startValues(const Settings& saved) {
    Settings settings;
    declareDefaults(settings);
    for (const auto& [name, value] : saved.variables())
        settings.setVariable(name, value);
    for (const auto& [name, rows] : saved.arrays())
        settings.setArray(name, rows);
    bringStringsToLength(settings);
    fillEmptyValues(settings);
    setFixedValues(settings);
    return settings;
}

QStringList searchPathOf(const Settings& settings) {
    QStringList folders{R"(\qntools\dll)",   R"(\qntools\jpg)", R"(\qntools\prg\)",
                        R"(\qntools\tools)", R"(\qntools\lib)", R"(\qntools\export)"};
    // Empty pieces are dropped: "rpt;;prg" adds two folders, not three.
    for (const QString& folder : settings.variable("_xsyspath").text().split(u';'))
        if (!isBlank(folder))
            folders << trim(folder);
    // Compares whole entries, so "DATA" counts as present. When it is missing, `data` is searched
    // last.
    if (!folders.contains("data", Qt::CaseInsensitive))
        folders << "data";
    return folders;
}

} // namespace qn
