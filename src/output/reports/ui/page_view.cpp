/*
 * Draws one page of a laid-out report, scaled from millimetres to pixels, and turns scrolling,
 * keys and text searches into page changes. The scale, the sheet's rectangle and the scroll ranges
 * all follow from the zoom, the paper and the viewport, so a change to one of these has to pass
 * through fitScrollBars, which also repaints. The page index is kept from 0 inside and given out
 * from 1. A marked item belongs to the page shown, so turning the page drops the mark.
 */
#include "output/reports/ui/page_view.h"

#include "forms/ui/look/look.h"
#include "platform/report/painting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

namespace qn {
namespace {

// Pixels per millimetre at 100 per cent, with 96 pixels to the inch: about 3.78, so paper 210 mm
// wide takes about 794 pixels.
constexpr double actualSize = 96 / 25.4;
constexpr QColor backdrop{0xC9, 0xD2, 0xE3};
constexpr QColor marker{0xFF, 0xE0, 0x66};

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea{parent} {
    setObjectName("pageView");
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(look::finger);
    verticalScrollBar()->setSingleStep(look::finger);
    QScroller::grabGesture(viewport());
}

void PageView::setDocument(std::shared_ptr<const report::Document> document) {
    document_ = std::move(document);
    // A document with no pages gives -1 inside, which the outer max brings back to 0. Page index 7
    // with a new document of 3 pages becomes 2.
    page_ = std::max(std::min(page_, pageCount() - 1), 0);
    found_ = -1;
    fitScrollBars();
    Q_EMIT pageChanged();
}

void PageView::showPage(int page) {
    if (page < 1 || page > pageCount() || page == this->page())
        return;
    page_ = page - 1;
    found_ = -1;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT pageChanged();
}

void PageView::setZoom(int zoom) {
    zoom_ = zoom;
    fitScrollBars();
}

int PageView::percent() const {
    return qRound(100 * pixelsPerMillimetre() / actualSize);
}

bool PageView::findNext(const QString& text) {
    // The last step comes back to the starting page and reads it from its first item, so a match
    // at or before the mark is still found. On the third of 3 pages, the order of indexes is 2, 0,
    // 1, 2.
    for (int step = 0; pageCount() > 0 && step <= pageCount(); ++step) {
        const int page = (page_ + step) % pageCount();
        const report::Page& items = document_->pages[page];
        for (int item = step == 0 ? found_ + 1 : 0; item < std::ssize(items); ++item) {
            if (items[item].text.contains(text, Qt::CaseInsensitive)) {
                mark(page, item);
                return true;
            }
        }
    }
    return false;
}

const report::Item* PageView::found() const {
    return found_ < 0 ? nullptr : &document_->pages[page_][found_];
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{viewport()};
    painter.fillRect(viewport()->rect(), backdrop);
    if (pageCount() == 0)
        return;
    const double scale = pixelsPerMillimetre();
    painter.fillRect(sheet().translated(2, 2), look::outline);
    painter.fillRect(sheet(), Qt::white);
    painter.setClipRect(sheet());
    painter.translate(sheet().topLeft());
    // Filled before the page is painted, so the text lies over the mark.
    if (const report::Item* item = found())
        painter.fillRect(QRectF{item->place.topLeft() * scale, item->place.size() * scale}, marker);
    paintPage(painter, document_->pages[page_], scale);
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    fitScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Home || key == Qt::Key_End)
        showPage(key == Qt::Key_Home ? 1 : pageCount());
    else if ((key != Qt::Key_PageDown && key != Qt::Key_PageUp) || !turnAtEdge(key == Qt::Key_PageDown ? 1 : -1))
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event) {
    const int rolled = event->angleDelta().y();
    if (rolled == 0 || !turnAtEdge(rolled < 0 ? 1 : -1))
        QAbstractScrollArea::wheelEvent(event);
}

double PageView::pixelsPerMillimetre() const {
    if (zoom_ > 0)
        return actualSize * zoom_ / 100;
    // At least one pixel each way, so a tiny viewport cannot make the scale zero or negative.
    const QSize room = viewport()->size().shrunkBy(QMargins{} + look::margin).expandedTo({1, 1});
    const double across = room.width() / document_->paper.width();
    return zoom_ == fitWidth ? across : std::min(across, room.height() / document_->paper.height());
}

QRectF PageView::sheet() const {
    const QSizeF size = document_->paper * pixelsPerMillimetre();
    const int left = std::max(qRound((viewport()->width() - size.width()) / 2), look::margin);
    return {QPointF(left - horizontalScrollBar()->value(), look::margin - verticalScrollBar()->value()), size};
}

void PageView::fitScrollBars() {
    // Negative when the page is smaller than the viewport; Qt then reduces the range to 0 alone.
    const QSize beyond = sheet().size().toSize().grownBy(QMargins{} + look::margin) - viewport()->size();
    horizontalScrollBar()->setRange(0, beyond.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, beyond.height());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

// Turns only when the bar already stands at the end being scrolled towards; otherwise the caller
// lets the base class scroll. Going back, the previous page opens at its bottom, so reading goes
// on from there.
bool PageView::turnAtEdge(int direction) {
    QScrollBar& bar = *verticalScrollBar();
    const int next = page() + direction;
    if (bar.value() != (direction > 0 ? bar.maximum() : 0) || next < 1 || next > pageCount())
        return false;
    showPage(next);
    bar.setValue(direction > 0 ? 0 : bar.maximum());
    return true;
}

void PageView::mark(int page, int item) {
    showPage(page + 1);
    // Set after showPage, which clears the mark when the page changes.
    found_ = item;
    const QPoint middle = (found()->place.center() * pixelsPerMillimetre()).toPoint() - viewport()->rect().center();
    horizontalScrollBar()->setValue(middle.x());
    verticalScrollBar()->setValue(middle.y());
    viewport()->update();
}

} // namespace qn
