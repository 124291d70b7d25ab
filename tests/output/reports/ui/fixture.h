#pragma once

#include "output/reports/fixture.h"
#include "output/reports/ui/runners.h"
#include "support/forms/test_forms.h"

#include <QAbstractButton>
#include <QApplication>

namespace qn {

/// The sample report of `ReportFixture` over a runtime that drives forms and dialogs.
class ReportFormTest : public ReportFixture<FormTest> {
protected:
    ~ReportFormTest() override {
        for (const QTimer& watch : watches_)
            EXPECT_FALSE(watch.isActive()) << "a dialog never opened";
    }

    /// As `whenOpen`, for a dialog that is not one of our forms.
    template <typename Dialog>
    void whenShown(std::function<void(Dialog&)> script) {
        QTimer& watch = watches_.emplace_back();
        watch.callOnTimeout([&watch, script = std::move(script)] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeWindow());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            EXPECT_NO_THROW(script(*dialog));
            EXPECT_FALSE(dialog->isVisible()) << "a dialog was left open";
            QWidget* behind = dialog->parentWidget();
            dialog->hide();
            if (behind)
                behind->activateWindow();
        });
        watch.start(1);
    }

private:
    std::list<QTimer> watches_;
};

/// Plays the user of the page chooser.
inline std::function<void(StdForms&)> choosingPages(const QString& range) {
    return [range](StdForms& chooser) {
        user::click(chooser.control("Optiongroup1")->findChildren<QAbstractButton*>().at(1));
        user::type(range);
        user::press(Qt::Key_Return);
    };
}

} // namespace qn
