#include "forms/ui/form/refreshable.h"

#include <QPointer>
#include <QWidget>

namespace qn {

void refreshControls(QWidget& container) {
    // A control may rebuild its own parts as it refreshes.
    const QWidgetList children = container.findChildren<QWidget*>();
    for (const QPointer<QWidget>& child : QList<QPointer<QWidget>>{children.begin(), children.end()}) {
        if (auto* control = dynamic_cast<Refreshable*>(child.data()))
            control->refresh();
    }
}

} // namespace qn
