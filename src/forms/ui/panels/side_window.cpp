/*
 * Runs a modal dialog that lives on the stack; its layout makes the content a child, so the
 * content is destroyed when the function returns.
 */
#include "forms/ui/panels/side_window.h"

#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>
#include <QScreen>

namespace qn {

void showBeside(StdForms& form, const QString& caption, QWidget* content) {
    QDialog window{&form, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint};
    window.setWindowTitle(caption);
    window.setPalette(form.palette());
    window.setLayout(layout::column({content}));
    // Sizes the window first, because centring uses its rectangle.
    window.adjustSize();
    window.move(form.screen()->availableGeometry().center() - window.rect().center());
    window.exec();
}

} // namespace qn
