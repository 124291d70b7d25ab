#pragma once

#include <QObject>

class QWidget;

namespace qn {

/// Brings a dialog straight back when a window manager minimises it. Some managers offer that on every dialog,
/// whatever it asks for, and take its owner down with it; with no task bar nothing would bring either back.
/// It goes with the dialog.
class StaysUp final : public QObject {
public:
    explicit StaysUp(QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& dialog_;
};

} // namespace qn
