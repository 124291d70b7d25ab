#include "output/ui/right_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace qn {
namespace {

/// The menu's event comes while the button is still down, when a window that opened would not get the mouse.
bool asksForAction(const QEvent& event) {
    if (event.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(event).reason() != QContextMenuEvent::Mouse;
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

class RightClick final : public QObject {
public:
    RightClick(QWidget& widget, std::function<void()> action) : QObject{&widget}, action_(std::move(action)) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool asks = asksForAction(*event);
        if (asks && static_cast<QWidget*>(watched)->isEnabled())
            action_();
        if (!asks && event->type() != QEvent::ContextMenu)
            return false;
        event->accept();
        return true;
    }

    std::function<void()> action_;
};

} // namespace

void onRightClick(QWidget& widget, std::function<void()> action) {
    widget.installEventFilter(new RightClick{widget, std::move(action)});
}

} // namespace qn
