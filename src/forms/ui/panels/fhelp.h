#pragma once

#include <QWidget>

namespace qn {

class StdForms;

/// The help panel: the calculator, the form's help topic, and a calendar to look at.
class FHelp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString ptopic MEMBER ptopic)

public:
    explicit FHelp(StdForms& form);

    QString ptopic; ///< blank for none

private:
    void showTopic();
    void showCalendar();

    StdForms& form_;
};

} // namespace qn
