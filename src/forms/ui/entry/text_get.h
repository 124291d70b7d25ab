#pragma once

#include "forms/phrases.h"
#include "forms/ui/entry/value_control.h"

#include <QPlainTextEdit>

namespace qn {

/// The box for a memo, stored when the focus leaves. A double click opens the phrase picker, if that is enabled.
class TextGet : public QPlainTextEdit, public ValueControl, public PhraseProperties {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ scriptValue WRITE setScriptValue)
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString pphrasefilter MEMBER pphrasefilter)

public:
    explicit TextGet(StdForms& form);

    /// Lines end in CR LF, as the family's other programs want them.
    Value value() const override;
    QSize sizeHint() const override { return {360, 100}; }

    QString pphrasefilter = "備註片語"; ///< its own phrase group

private:
    void display(const Value& value) override;
    Verdict commit();

    Value value_ = ""; ///< stands until the text is edited
};

} // namespace qn
