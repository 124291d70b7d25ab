#pragma once

#include <QTabWidget>

namespace qn {

class StdForms;

/// A page frame in the forms' colour. A page is refreshed as it comes to the front.
class StdPage : public QTabWidget {
public:
    /// Its pages are named "Page1", "Page2" and so on.
    explicit StdPage(StdForms& form, const QStringList& captions = {"Page1", "Page2"});

    QWidget* addPage(const QString& caption, QLayout* content = nullptr);
    /// Pages count from 1.
    void setContent(int page, QLayout* content);

private:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    StdForms& form_;
};

} // namespace qn
