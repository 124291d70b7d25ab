/*
 * Builds the tabbed page area from a StdPage whose own tab bar is hidden and a grid of checkable
 * buttons that stands in for it. addPage wraps each content layout in a scroll area and registers
 * a button under the page's number, counted from 1. Clicks and calls from code both go through
 * turnTo, which lets the form commit the typed entry before the page changes.
 */
#include "settings/ui/page_frame.h"

#include "forms/captions.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/form/std_page.h"
#include "forms/ui/look/look.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qn {
namespace {

/// As large as its page asks, within the screen; what does not fit scrolls.
class PageScroll final : public QScrollArea {
public:
    QSize sizeHint() const override {
        // Room for the title strip, the tabs and the pictures below.
        const QSize chrome{2 * look::margin, 6 * look::finger};
        const QSize most = screen()->availableGeometry().size() - chrome;
        // The bar's width is always reserved: horizontal scrolling is off, and a bar that appeared
        // later would take its width from the content.
        const QSize bar{verticalScrollBar()->sizeHint().width(), 0};
        return (widget()->sizeHint() + bar).boundedTo(most);
    }
};

} // namespace

PageFrame::PageFrame(StdForms& form, int tabsPerRow)
    : QWidget{&form}, form_(form), pages_(new StdPage{form, {}}), tabs_(new QButtonGroup{this}),
      tabRows_(new QGridLayout), tabsPerRow_(tabsPerRow) {
    pages_->setObjectName("Stdpage1");
    pages_->tabBar()->hide();
    pages_->setDocumentMode(true);
    tabRows_->setSpacing(2);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->setSpacing(look::gap / 2);
    whole->addLayout(tabRows_);
    whole->addWidget(pages_, 1);
    connect(tabs_, &QButtonGroup::idClicked, this, &PageFrame::turnTo);
}

void PageFrame::addPage(const QString& caption, QLayout* content) {
    QWidget* page = pages_->addPage(caption);
    auto* inner = new QWidget;
    inner->setObjectName(page->objectName() + "Content");
    inner->setAutoFillBackground(false);
    content->setContentsMargins(look::margin, look::margin, look::margin, look::margin);
    // The layout must be in place before the height is measured below, since without one the size
    // hint is invalid.
    inner->setLayout(content);
    // A page that is too high scrolls; it is never squeezed.
    inner->setMinimumHeight(inner->sizeHint().height());
    auto* scroll = new PageScroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    auto* holder = new QVBoxLayout{page};
    holder->setContentsMargins({});
    holder->addWidget(scroll);

    const int number = pages_->count();
    auto* tab = new QToolButton;
    tab->setObjectName("Tab" + QString::number(number));
    tab->setText(withHotKey(caption));
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::StrongFocus);
    tab->setMinimumHeight(look::finger);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->setChecked(number == 1);
    tabs_->addButton(tab, number);
    // With 12 tabs per row, page 13 gives 12 / 12 = 1 and 12 % 12 = 0, the first column of the
    // second row.
    tabRows_->addWidget(tab, (number - 1) / tabsPerRow_, (number - 1) % tabsPerRow_);
}

int PageFrame::count() const {
    return pages_->count();
}

int PageFrame::current() const {
    return pages_->currentIndex() + 1;
}

void PageFrame::turnTo(int page) {
    if (page != current() && form_.commitEntry())
        pages_->setCurrentIndex(page - 1);
    // A click has already checked the button of the wanted page, so after a refusal this checks
    // the one of the page that stayed. setChecked does not emit idClicked, so turnTo is not
    // entered again.
    tabs_->button(current())->setChecked(true);
}

} // namespace qn
