#pragma once

#include <QWidget>

namespace qn {

class SCmdBtn;
class StdForms;

/// A button that hands a mail to the mail client, and leaves in its form's `pKeyvalue` whether that worked.
class MsMail : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pmailaddr MEMBER pmailaddr)
    Q_PROPERTY(QString pmaisub MEMBER pmaisub)
    Q_PROPERTY(QString pmailtext MEMBER pmailtext)
    Q_PROPERTY(QString pmailattach MEMBER pmailattach)

public:
    explicit MsMail(StdForms& form);

    SCmdBtn* const SCMDBTN1;
    QString pmailaddr;
    QString pmaisub;
    QString pmailtext;
    QString pmailattach;

private:
    void send(StdForms& form) const;
};

} // namespace qn
