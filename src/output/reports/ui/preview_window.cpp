/*
 * Builds a modal window around a page view: a toolbar with search, a row for paging and a zoom
 * list. The controls call the view and learn of its changes through pageChanged, which refreshes
 * the page number and decides which paging buttons are enabled. A derived class adds its tools
 * once this constructor has built the toolbar, and before run sets the tab order. The zoom buttons
 * do not touch the view; they choose another entry of the list, which passes it on.
 */
#include "output/reports/ui/preview_window.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/ui/wait_window.h"
#include "forms/pictures.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/reports/ui/page_view.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace qn {
namespace {

// Kept ascending, as stepZoom does a binary search in it. The first zoom must be one of these
// values, or findData finds no entry for it.
constexpr std::array zoomSteps{50, 75, 100, 125, 150, 200, 300, 400};
constexpr int firstZoom = 125;

} // namespace

PreviewWindow::PreviewWindow(Runtime& runtime)
    : QDialog{windowInFront(), Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint}, runtime_(runtime),
      view_(new PageView{this}) {
    using namespace layout;
    setObjectName("preview");
    setWindowTitle(runtime.text("報表預視", "Report preview"));
    setWindowIcon(pictureIcon(runtime.paths(), "velmora.ico"));
    QBoxLayout* whole = column({makeToolbar(), view_, row({makePaging(), stretch, makeZoom()})});
    whole->setContentsMargins(QMargins{} + look::gap);
    whole->setStretchFactor(view_, 1);
    setLayout(whole);
}

void PreviewWindow::run(report::Document document) {
    display(std::make_shared<report::Document>(std::move(document)));
    // Done here and not in the constructor, so that tools added by a derived class are in the tab
    // order too.
    layout::orderTabs(*this);
    view_->setFocus();
    resize(screen()->availableSize() * 0.8);
    setWindowState(Qt::WindowMaximized);
    exec();
}

void PreviewWindow::display(std::shared_ptr<const report::Document> document) {
    view_->setDocument(std::move(document));
    // setDocument keeps the page index of the document before it, so the first page has to be
    // asked for.
    view_->showPage(1);
}

void PreviewWindow::addTool(const QString& name, const QString& picture, const QString& tip, Action click) {
    tools_->addWidget(tool(name, picture, tip, std::move(click)));
}

void PreviewWindow::addSeparator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    setForeColor(*line, look::outline);
    tools_->addWidget(line);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->matches(QKeySequence::Find)) {
        sought_->setFocus();
        sought_->selectAll();
    } else if (event->key() == Qt::Key_F3 || (isEnter && sought_->hasFocus())) {
        findText();
    } else if (auto* focused = qobject_cast<QToolButton*>(focusWidget()); focused && isEnter) {
        // Turns Enter into a click on the tool button that has the focus; otherwise the key would
        // go on to the dialog.
        focused->click();
    } else {
        QDialog::keyPressEvent(event);
    }
}

QToolButton* PreviewWindow::button(const QString& name, const QIcon& icon, const QString& tip, Action click) {
    auto* made = new QToolButton{this};
    made->setObjectName(name);
    made->setIcon(icon);
    made->setIconSize({22, 22});
    made->setText(tip);
    made->setToolTip(tip);
    made->setMinimumSize(look::finger, look::finger);
    // A mouse click leaves the focus where it was, such as in the page view, whose keys then go on
    // working.
    made->setFocusPolicy(Qt::TabFocus);
    connect(made, &QToolButton::clicked, this, std::move(click));
    return made;
}

QToolButton* PreviewWindow::tool(const QString& name, const QString& picture, const QString& tip, Action click) {
    QToolButton* made = button(name, pictureIcon(runtime_.paths(), picture), tip, std::move(click));
    // The picture must be one that findPicture knows, as its record supplies the caption under the
    // icon. The tip is left as the tooltip only.
    const Picture& known = *findPicture(picture);
    made->setText(runtime_.text(known.caption, known.english));
    made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    made->setIconSize({32, 32});
    made->setMinimumSize(64, 64);
    setFontSize(*made, 14);
    return made;
}

QWidget* PreviewWindow::makeToolbar() {
    using namespace layout;
    // Empty for now: addTool and addSeparator append to this row, which puts their widgets to the
    // left of the search field.
    tools_ = row({});
    sought_ = new QLineEdit{this};
    sought_->setObjectName("txtFind");
    sought_->setPlaceholderText(runtime_.text("尋找文字", "Find text"));
    sought_->setMaximumWidth(200);
    QWidget* toolbar =
        panel("tbrpreviewer",
              row({tools_, stretch, sought_, tool("cmdFind", "search2.png", "Seek string data", [this] { findText(); }),
                   tool("cmdQuit", "qnexit.bmp", "結束", [this] { reject(); })}));
    toolbar->setWindowTitle("Report Tool v1.0");
    return toolbar;
}

QLayout* PreviewWindow::makePaging() {
    auto* number = new QLineEdit{this};
    number->setObjectName("txtPage");
    number->setAlignment(Qt::AlignCenter);
    number->setFixedWidth(64);
    auto* total = new QLabel{this};
    const auto showPosition = [=, this] {
        number->setText(QString::number(view_->page()));
        total->setText("/ " + QString::number(view_->pageCount()));
    };
    connect(view_, &PageView::pageChanged, this, showPosition);
    connect(number, &QLineEdit::editingFinished, view_, [=, this] {
        // Text that is no number gives 0, and showPage ignores numbers outside the document. No
        // signal comes then, so the call below puts the current page back in the field.
        view_->showPage(number->text().toInt());
        showPosition();
    });
    // The target is worked out anew at each click and page change, and the button is enabled only
    // where it leads to another existing page. On page 1 of 5, first and previous lead to 1 and 0
    // and are disabled, while next and last lead to 2 and 5 and are enabled.
    const auto turn = [this](const char* name, const char* icon, const QString& tip, std::function<int()> target) {
        QToolButton* made = button(name, QIcon::fromTheme(icon), tip, [=, this] { view_->showPage(target()); });
        connect(view_, &PageView::pageChanged, made, [=, this, page = std::move(target)] {
            made->setEnabled(page() != view_->page() && page() >= 1 && page() <= view_->pageCount());
        });
        return made;
    };
    return layout::row(
        {turn("cmdFirst", "go-first", runtime_.text("第一頁", "First page"), [] { return 1; }),
         turn("cmdPrevious", "go-previous", runtime_.text("上一頁", "Previous page"),
              [this] { return view_->page() - 1; }),
         number, total,
         turn("cmdNext", "go-next", runtime_.text("下一頁", "Next page"), [this] { return view_->page() + 1; }),
         turn("cmdLast", "go-last", runtime_.text("最後一頁", "Last page"), [this] { return view_->pageCount(); })});
}

QLayout* PreviewWindow::makeZoom() {
    zoom_ = new QComboBox{this};
    zoom_->setObjectName("cboZoom");
    zoom_->addItem(runtime_.text("整頁", "Whole page"), PageView::fitPage);
    zoom_->addItem(runtime_.text("頁寬", "Page width"), PageView::fitWidth);
    for (const int step : zoomSteps)
        zoom_->addItem(QString::number(step) + u'%', step);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { view_->setZoom(zoom_->currentData().toInt()); });
    // Comes after the connection, so that the change of index passes 125 on to the view.
    zoom_->setCurrentIndex(zoom_->findData(firstZoom));
    return layout::row(
        {button("cmdZoomOut", QIcon::fromTheme("zoom-out"), runtime_.text("縮小", "Zoom out"),
                [this] { stepZoom(-1); }),
         zoom_,
         button("cmdZoomIn", QIcon::fromTheme("zoom-in"), runtime_.text("放大", "Zoom in"), [this] { stepZoom(1); })});
}

// Steps from the percentage in force, so it also works from a fitted zoom. At 110, up goes to 125
// and down to 100; at exactly 125, they go to 150 and 100. Going down from 50 or less, or up from
// 400 or more, the index falls outside the list and nothing changes.
void PreviewWindow::stepZoom(int direction) {
    const std::ptrdiff_t next = direction > 0
                                    ? std::ranges::upper_bound(zoomSteps, view_->percent()) - zoomSteps.begin()
                                    : std::ranges::lower_bound(zoomSteps, view_->percent()) - zoomSteps.begin() - 1;
    if (next >= 0 && next < std::ssize(zoomSteps))
        zoom_->setCurrentIndex(zoom_->findData(zoomSteps[next]));
}

void PreviewWindow::findText() {
    const QString text = sought_->text();
    if (text.isEmpty())
        sought_->setFocus();
    else if (!view_->findNext(text))
        msgbox(runtime_, "S找不到:" + text, "SNot found:" + text);
}

} // namespace qn
