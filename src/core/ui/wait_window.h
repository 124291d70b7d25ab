#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace qn {

/// The small window that holds the wait text, over the window in front. It never takes the focus.
class WaitWindow final : public QObject {
public:
    enum class Stay { UntilInput, UntilCleared };

    WaitWindow();
    ~WaitWindow() override;

    /// Repaints the program's windows, unless it has done so too often of late; then the text follows soon.
    void show(const QString& text, Stay stay);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayPaint();
    void present();

    QString text_;
    Stay stay_ = Stay::UntilInput;
    QPointer<QLabel> label_; ///< goes with the window that it stands over
    QTimer catchUp_;
    QElapsedTimer clock_;
    qint64 paintedUpTo_ = 0;
};

/// The modal window on top, or else the active one or the main window; null when none is showing.
QWidget* windowInFront();

} // namespace qn
