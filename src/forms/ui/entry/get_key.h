#pragma once

#include "forms/phrases.h"
#include "forms/ui/entry/labelled_box.h"

namespace qn {

/// The labelled entry box. A double click opens the first picker that is enabled: phrase, date, photo, workbook.
/// Its caption is also its phrase group.
class GetKey : public LabelledBox, public PhraseProperties {
    Q_OBJECT
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(bool penablecalendar MEMBER penablecalendar)
    Q_PROPERTY(bool penablephoto MEMBER penablephoto)
    Q_PROPERTY(bool penableexcel MEMBER penableexcel)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString prefdata MEMBER prefdata)

public:
    explicit GetKey(StdForms& form, const QString& caption = "欄位說明", const Value& value = "");

    QString prefdata = "NOT_USE"; ///< an expression for the `phrefdata` that the server's phrases must have
    bool penablecalendar = false;
    QString pcalenform = "qncalendar";
    bool penablephoto = false;
    QString pphotoform = "showphoto";
    int pphotostype = 1;
    bool penableexcel = false;

private:
    void pick();
    Result<QString> reference() const;
};

} // namespace qn
