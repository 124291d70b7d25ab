/*
 * Sets up the backdrop window from the settings and the picture folder, and registers it with the
 * runtime from the end of its constructor until its destructor. The runtime is held by reference,
 * so it must outlive the window.
 */
#include "core/ui/main_window.h"

#include "core/runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

namespace qn {
namespace {

// Spaces inside the company name are removed as well, not just those at its ends.
QString captionOf(const Settings& settings) {
    return "澄曜電子發票管理系統 公司名稱:" + settings.variable("_xtitle").text().remove(u' ') + "   軟體版本:V" +
           settings.variable("_xverno").text();
}

} // namespace

MainWindow::MainWindow(Runtime& runtime)
    : QMainWindow(nullptr, Qt::FramelessWindowHint), runtime_(runtime),
      background_(runtime.paths().real(R"(\qntools\jpg\qnbk.jpg)")) {
    setWindowTitle(captionOf(runtime.settings()));
    if (const std::optional<QString> icon = runtime.paths().find(R"(\qntools\jpg\velmora.ico)"))
        setWindowIcon(QIcon{*icon});
    if (runtime.settings().isOn(setting::statusBar))
        statusBar()->addWidget(new QLabel{windowTitle()});
    // Also fills the screen where no window manager maximises it.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    runtime.setMainWindow(this);
}

QWidget* mainWindowOf(const Runtime& runtime) {
    return qobject_cast<QWidget*>(runtime.mainWindow());
}

MainWindow::~MainWindow() {
    runtime_.setMainWindow(nullptr);
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    // The pixmap is null when the picture could not be loaded; a shade darker than the palette's
    // window colour then stands in.
    if (background_.isNull())
        painter.fillRect(rect(), palette().window().color().darker(112));
    else
        painter.drawTiledPixmap(rect(), background_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A spontaneous close comes from the window system and is refused, except while the session
    // ends. The program's own `close()` goes through.
    event->setAccepted(!event->spontaneous() || qApp->isSavingSession());
}

} // namespace qn
