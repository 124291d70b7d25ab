/*
 * Keeps one table of the codes that the maintenance takes, and answers from it whether a typed
 * text is a certain code, what the help says, and what a Markdown table of the codes holds.
 * Matching and descriptions read the same rows, so how a code is compared and how that is
 * described change together. The texts stand in the rows in English and are translated only when
 * the help is put together.
 */
#include "settings/maintenance_codes.h"

#include "platform/base/tr.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace qn {
namespace {

struct MaintenanceCodeTexts {
    Q_DECLARE_TR_FUNCTIONS(MaintenanceCodeTexts)
};

// Marks the text for the translators and leaves it in English; `translated` looks it up later
// under the same context name.
const char* const asAnyOther = QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "as any other text");
const char* const packsOnly = QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "packs and re-indexes every table");

// Each `CodeWork` that is asked for needs its row here, since `maintenanceCode` does not check
// that it found one. A code compared in any letter case must be written in capitals. The sequence
// of the rows is that of the help and does not settle which code wins: `@QUIT` matches the row `@`
// too, so whoever runs the commands has to test for it.
const MaintenanceCode codes[] = {
    {"@", CodeWork::Command, Letters::Prefix, Letters::Prefix, false, "@command",
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts",
                       "runs one command of the command language (do, sql, reindex, pack); the form stays open"),
     asAnyOther},
    {"@QUIT", CodeWork::Quit, Letters::AnyCase, Letters::AnyCase, false, "@QUIT",
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts",
                       "ends the commands: says that the data maintenance is complete; the form stays open"),
     asAnyOther},
    {"ZAP", CodeWork::Empty, Letters::Exact, Letters::Exact, true, "ZAP",
     QT_TRANSLATE_NOOP(
         "MaintenanceCodeTexts",
         "asks once, naming every table; on yes packs, empties and re-indexes every table, on no does nothing"),
     asAnyOther},
    {"DEMO", CodeWork::Samples, Letters::Exact, Letters::Exact, true, "DEMO",
     QT_TRANSLATE_NOOP(
         "MaintenanceCodeTexts",
         "asks once whether to load the sample data; on yes does the data update with 'SMP\\', on no nothing"),
     asAnyOther},
    {"#", CodeWork::TableCommand, Letters::Prefix, Letters::Prefix, false, "#TABLE@command",
     QT_TRANSLATE_NOOP(
         "MaintenanceCodeTexts",
         "packs and re-indexes every table and runs the command at that table, a bare pack or reindex meaning "
         "that table; a command that cannot run is refused before the first table"),
     asAnyOther},
    {"BAK\\", CodeWork::BackUp, Letters::AnyCase, Letters::Exact, false, "BAK\\", packsOnly,
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts",
                       "backs data up into bak and into a dated folder, then takes the rows from bak")},
    {"SMP\\", CodeWork::SampleFolder, Letters::Exact, Letters::Exact, false, "SMP\\", packsOnly,
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "takes the rows from the sample folder SMP\\, unchecked")},
    {"NEW", CodeWork::Fresh, Letters::Exact, Letters::None, false, "NEW", packsOnly,
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "leaves every table empty")},
    {"", CodeWork::Folder, Letters::Rest, Letters::Rest, false,
     QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "any other text"), packsOnly,
     QT_TRANSLATE_NOOP(
         "MaintenanceCodeTexts",
         "takes the rows from the files whose names begin with the code, relative to data; refused when they "
         "lack a table that holds rows now")},
};

QString translated(const QString& text) {
    return QCoreApplication::translate("MaintenanceCodeTexts", text.toUtf8().constData());
}

/// How the letters are compared, in English; empty where the code's own text says it.
QString lettersNote(Letters letters) {
    switch (letters) {
    case Letters::Exact:
        return QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "exactly");
    case Letters::AnyCase:
        return QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "in any letter case");
    case Letters::None:
        return QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "a folder code");
    case Letters::Prefix:
        return QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "by its beginning");
    case Letters::Rest:
        break;
    }
    return {};
}

/// The letters of the form and, where they differ, of the bare panel.
QString lettersOf(const MaintenanceCode& code, const std::function<QString(const QString&)>& language) {
    // The note with `%1` is translated before the place is filled, because the lookup needs the
    // literal as it was marked. `AnyCase` for the form with `Exact` for the panel reads `in any
    // letter case; on the bare panel: exactly`.
    QString note = language(lettersNote(code.form));
    if (code.panel != code.form)
        note += language(QT_TRANSLATE_NOOP("MaintenanceCodeTexts", "; on the bare panel: %1"))
                    .arg(language(lettersNote(code.panel)));
    return note;
}

} // namespace

std::span<const MaintenanceCode> maintenanceCodes() {
    return codes;
}

const MaintenanceCode& maintenanceCode(CodeWork work) {
    return *std::ranges::find(codes, work, &MaintenanceCode::work);
}

bool isCode(CodeWork work, const QString& typed, bool panelsOwn) {
    const MaintenanceCode& code = maintenanceCode(work);
    switch (panelsOwn ? code.panel : code.form) {
    case Letters::Exact:
        return typed == code.code;
    case Letters::AnyCase:
        // Only the typed text is raised, so `bak\` equals `BAK\`.
        return typed.toUpper() == code.code;
    case Letters::Prefix:
        return typed.startsWith(code.code);
    // No typed text matches here. `Rest` is what is left when the other codes have been ruled out,
    // and `None` makes the text fall through to that.
    case Letters::None:
    case Letters::Rest:
        break;
    }
    return false;
}

QString maintenanceCodesHelp() {
    QStringList lines;
    for (const MaintenanceCode& code : codes) {
        const QString letters = lettersOf(code, translated);
        // Only the folder row's label is a description and gets translated; the other labels show
        // what the user types.
        lines << MaintenanceCodeTexts::tr("%1%2 — Maintain: %3. Data update: %4.")
                     .arg(code.work == CodeWork::Folder ? translated(code.shown) : code.shown,
                          letters.isEmpty() ? QString{} : MaintenanceCodeTexts::tr(" (%1)").arg(letters),
                          translated(code.maintain), translated(code.update));
    }
    return lines.join(u'\n');
}

QString maintenanceCodesTable() {
    // Takes the place of `translated`, so that the table is in English whatever language the
    // program runs in.
    const auto english = [](const QString& text) { return text; };
    QStringList rows{"| code | compared | asks | maintain | structure update |", "|---|---|---|---|---|"};
    for (const MaintenanceCode& code : codes)
        rows << QString{"| %1 | %2 | %3 | %4 | %5 |"}.arg(
            code.work == CodeWork::Folder ? code.shown : u'`' + code.shown + u'`', lettersOf(code, english),
            code.asks ? "yes" : "no", code.maintain, code.update);
    return rows.join(u'\n') + u'\n';
}

} // namespace qn
