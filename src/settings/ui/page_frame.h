#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QLayout;

namespace qn {

class StdForms;
class StdPage;

/// The page frame of the settings forms. Every tab stays in sight, in as many rows as they need, and a page that is
/// too high for the screen scrolls. Its pages are named "Page1", "Page2" and so on, as those of `StdPage`.
class PageFrame : public QWidget {
public:
    PageFrame(StdForms& form, int tabsPerRow);

    void addPage(const QString& caption, QLayout* content);
    int count() const;
    /// From 1.
    int current() const;
    /// A typed entry that is refused keeps the page.
    void turnTo(int page);

private:
    StdForms& form_;
    StdPage* pages_;
    QButtonGroup* tabs_;
    QGridLayout* tabRows_;
    int tabsPerRow_;
};

} // namespace qn
