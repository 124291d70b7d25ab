#include "core/ui/wait_window.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace qn {
namespace {

constexpr int textRow = 12;
constexpr int textColumn = 30;
constexpr qint64 paintInterval = 200; // milliseconds
/// So many texts in quick succession are all painted, since the last may announce a long step.
constexpr qint64 paintBurst = 4;

QWidget* mainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

QLabel* makeLabel(QWidget* over) {
    auto* label = new QLabel{over, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus};
    label->setObjectName("waitWindow");
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet("background: #fffbe0; color: #202020; border: 1px solid #b0a060; padding: 6px 10px;");
    return label;
}

/// At its row and column of the main window, and moved in where that window is too small for them. A window in front
/// whose controls lie there names, in its property `waitPlace`, a child that it keeps free for the text.
void place(QLabel& label, const QWidget* over) {
    const QRect screen = label.screen()->availableGeometry();
    const QString freeName = over ? over->property("waitPlace").toString() : QString{};
    if (const auto* free = freeName.isEmpty() ? nullptr : over->findChild<QWidget*>(freeName);
        free && free->isVisible()) {
        const QRect room = screen.adjusted(0, 0, -label.width(), -label.height());
        const QPoint at = free->mapToGlobal(QPoint{});
        label.move(std::clamp(at.x(), room.left(), std::max(room.left(), room.right())),
                   std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom())));
        return;
    }
    const QRect area = mainWindow() ? mainWindow()->geometry() : screen;
    const QFontMetrics font = label.fontMetrics();
    const QSize room = (area.size() - label.size()).expandedTo({0, 0});
    label.move(area.topLeft() + QPoint{std::min(textColumn * font.horizontalAdvance(u'0'), room.width()),
                                       std::min(textRow * font.height(), room.height())});
}

/// A new window can be painted only once the window system has put it up.
void repaintWindows(const QWidget* label) {
    const QPointer<const QWidget> waitedFor = label;
    QElapsedTimer waited;
    waited.start();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (waitedFor && waitedFor->isVisible() && !waitedFor->windowHandle()->isExposed() &&
           !waited.hasExpired(paintInterval)) {
        QThread::msleep(2);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

WaitWindow::WaitWindow() {
    clock_.start();
    catchUp_.setSingleShot(true);
    catchUp_.callOnTimeout(this, &WaitWindow::present);
}

WaitWindow::~WaitWindow() {
    delete label_;
}

void WaitWindow::show(const QString& text, Stay stay) {
    text_ = text;
    stay_ = stay;
    if (!mayPaint()) {
        if (!catchUp_.isActive())
            catchUp_.start(0);
        return;
    }
    const bool wasShowing = label_ && label_->isVisible();
    present();
    repaintWindows(wasShowing ? nullptr : label_.data());
}

void WaitWindow::clear() {
    catchUp_.stop();
    qApp->removeEventFilter(this);
    if (label_)
        label_->hide();
}

bool WaitWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (stay_ == Stay::UntilInput && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        clear();
    return false;
}

bool WaitWindow::mayPaint() {
    const qint64 now = clock_.elapsed();
    if (paintedUpTo_ > now + (paintBurst - 1) * paintInterval)
        return false;
    paintedUpTo_ = std::max(paintedUpTo_, now) + paintInterval;
    return true;
}

void WaitWindow::present() {
    catchUp_.stop();
    QWidget* over = windowInFront();
    if (text_.isEmpty() || (over && over->isMinimized())) {
        clear();
        return;
    }
    if (!label_ || label_->parentWidget() != over) {
        delete label_;
        label_ = makeLabel(over);
    }
    label_->setText(text_);
    label_->adjustSize();
    place(*label_, over);
    label_->show();
    label_->repaint();
    qApp->installEventFilter(this);
}

QWidget* windowInFront() {
    QWidget* active = QApplication::activeWindow();
    // Some window systems make the wait window active all the same.
    if (active && active->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        active = active->parentWidget();
    for (QWidget* window : {QApplication::activeModalWidget(), active, mainWindow()})
        if (window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace qn
