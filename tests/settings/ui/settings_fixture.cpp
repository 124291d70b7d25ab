/*
 * Registers the routines that the settings forms call on, and brings a control into view so that a
 * simulated click can reach it.
 */
#include "settings/ui/settings_fixture.h"

#include "einvoice/ui/routines.h"
#include "output/ui/tool_routines.h"
#include "settings/ui/routines.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QStackedWidget>

namespace qn {

void addSettingsForms(Registry& registry) {
    addOutputTools(registry);
    addInvoiceRoutines(registry);
    addSettingsRoutines(registry);
}

void SettingsTest::bringIntoSight(QWidget& control) {
    for (QWidget* above = control.parentWidget(); above; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(above->parentWidget())) {
            if (pages->indexOf(above) >= 0 && pages->currentWidget() != above &&
                above->objectName().startsWith("Page")) {
                // Page14 becomes Tab14: the digits after the four letters name the tab to click.
                const QString tab = "Tab" + above->objectName().mid(4);
                if (QWidget* button = control.window()->findChild<QWidget*>(tab))
                    user::click(button);
            }
        }
    }
    // Scrolling waits for a second walk, when the pages around the control have been turned.
    for (QWidget* above = control.parentWidget(); above; above = above->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(above))
            scroll->ensureWidgetVisible(&control);
    }
    // Lets pending layout and scroll events run before the caller clicks.
    QCoreApplication::processEvents();
}

} // namespace qn
