#pragma once

#include "core/ui/wait_window.h"
#include "einvoice/fixture.h"
#include "support/forms/test_forms.h"

#include <QLabel>
#include <QPainter>

namespace qn {

/// The seller of `InvoiceTest`, with the forms.
class InvoiceFormTest : public InvoiceFixture<FormTest> {
public:
    /// Shows each wait text of the runtime in a real wait window over the form, and gives where the last one stood.
    /// With QN_SCREENSHOTS set, the form is saved with the text on it as SHOT.png.
    void placeWaitTexts(WaitWindow& wait, QRect& text, StdForms& form, const QString& shot) {
        prompts.whileShown = [&wait, &text, &form, shot](const QString& shown) {
            wait.show(shown, WaitWindow::Stay::UntilCleared);
            if (auto* label = form.findChild<QLabel*>("waitWindow"); label && label->isVisible()) {
                text = label->frameGeometry();
                if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty()) {
                    QPixmap both = form.grab();
                    QPainter{&both}.drawPixmap(text.topLeft() - form.frameGeometry().topLeft(), label->grab());
                    both.save(shots + '/' + shot + ".png");
                }
            }
        };
    }
};

} // namespace qn
