/*
 * A tab widget whose pages are refreshed as they come to the front, and whose tab bar and keys do
 * not turn a page past an unchecked entry. A click on a tab takes the focus and so leaves the
 * entry, the wheel over the tab bar is swallowed, and the Tab keys ask commitEntry first.
 */
#include "forms/ui/form/std_page.h"

#include "forms/captions.h"
#include "forms/ui/form/refreshable.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTabBar>

namespace qn {

StdPage::StdPage(StdForms& form, const QStringList& captions) : QTabWidget{&form}, form_(form) {
    // No way of turning the page may hide an entry that has not been checked: a click, the wheel, Ctrl+Tab.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabBar()->installEventFilter(this);
    for (const QString& caption : captions)
        addPage(caption);
    // Connected after the first pages are added, so adding them refreshes nothing. When the last
    // page is removed there is no current widget.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (currentWidget())
            refreshControls(*currentWidget());
    });
}

QWidget* StdPage::addPage(const QString& caption, QLayout* content) {
    auto* page = new QWidget;
    page->setObjectName("Page" + QString::number(count() + 1));
    setBackColor(*page, formColor(form_.runtime()));
    addTab(page, withHotKey(caption));
    if (content)
        setContent(count(), content);
    return page;
}

void StdPage::setContent(int page, QLayout* content) {
    content->setContentsMargins(look::margin, look::margin, look::margin, look::margin);
    widget(page - 1)->setLayout(content);
}

void StdPage::keyPressEvent(QKeyEvent* event) {
    const bool turns = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!turns || form_.commitEntry())
        QTabWidget::keyPressEvent(event);
}

bool StdPage::eventFilter(QObject* /*watched*/, QEvent* event) {
    return event->type() == QEvent::Wheel;
}

} // namespace qn
