#pragma once

#include "forms/pages/page.h"

// What the pictures and buttons of the settings pages do, for the page tables.
namespace qn::page {

/// Opens the look-up of invoice-number purchases over all of them; a serial chosen goes into the place's box, which
/// takes the focus either way.
Action lookUpPurchase(const Place& serial);
/// Tests a link to a server with the four boxes as they show, and keeps its handle in the variable.
Action testLink(const Place& host, const Place& login, const Place& password, const Place& database,
                const QString& handleVariable);
/// The printer chosen becomes the box's text, and an empty one when the chooser is cancelled. A name chosen clears
/// the port, when one is given.
Action choosePrinter(const Place& printer, const Place& port = {});
/// Makes the printer of the box current and opens each report form of `rpt` in turn in its designer.
Action designReports(const Place& printer, QStringList forms, bool labels = false);
/// Opens a program of `prg` in the editor and checks it afterwards; when it is missing, says so with the text that
/// begins the message ("S匯出檔(").
Action editProgram(const std::function<QString(const SettingsForm&)>& name, QString missingText,
                   QString missingEnglish);
/// Opens another form over this one.
Action openForm(QString name);

} // namespace qn::page
