#pragma once

#include "forms/phrases.h"
#include "forms/ui/entry/entry_box.h"

namespace qn {

/// The standard text box. A double click opens the phrase picker, or else the date picker, if one is enabled.
class STextBox : public EntryBox, public PhraseProperties {
    Q_OBJECT
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(bool penablecalendar MEMBER penablecalendar)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString pselectcap MEMBER pselectcap)

public:
    /// The value gives the box its type.
    explicit STextBox(StdForms& form, const Value& value = "", const QString& mask = {});

    QString pselectcap = "共用片語"; ///< its own phrase group
    bool penablecalendar = false;
    QString pcalenform = "qncalendar";

    // For the range chooser: 1 starts the box with the lowest value of that field in that table, 2 with the highest.
    int pdispvalue = 0;
    QString pdispkey = "datadate";
    QString pdispselect = "outp";
};

} // namespace qn
