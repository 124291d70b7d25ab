#pragma once

#include <QLabel>

namespace qn {

class StdForms;

/// Its caption is plain text, whatever it looks like.
class SLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)

public:
    explicit SLabel(StdForms& form, const QString& caption = "欄位說明");

    /// As the title of a window without a title bar.
    SLabel* asHeading();
};

} // namespace qn
