#pragma once

#include "forms/ui/form/refreshable.h"
#include "platform/table/cursor.h"

#include <QWidget>

namespace qn {

class PictureView;
class StdForms;

/// The photo that is kept in a general field of a current row, with buttons to add, modify and enlarge it.
class GetPhoto : public QWidget, public Refreshable {
public:
    explicit GetPhoto(StdForms& form);
    ~GetPhoto() override;

    /// To the field `pphofield` of the cursor that is open under this alias.
    Result<> bind(const QString& alias);
    void refresh() override;

    PictureView* const photokey;
    QString pphofield = "gphoto";

private:
    /// A copy of the photo that another program has been given to edit.
    struct Loan {
        QString path;
        std::string written;
        RowNumber row = 0;
        QByteArray stored;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool canChange() const;
    QByteArray stored() const;
    Result<> store(const QString& path, const std::string& content);
    Result<> add();
    Result<> lend();
    Result<> takeBack();
    void endLoan();
    void enlarge();

    StdForms& form_;
    std::shared_ptr<Cursor> record_;
    std::optional<Loan> loan_;
};

} // namespace qn
