#pragma once

#include "forms/ui/look/look.h"
#include "orderpad/ui/pad_grid.h"
#include "support/checks.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace qn {

/// Acts on the next modal form of that name once it stands, as the user would.
inline void whenShown(const QString& name, std::function<void(QWidget*)> act) {
    QTimer::singleShot(10, [name, act = std::move(act)]() mutable {
        QWidget* form = QApplication::activeModalWidget();
        if (form && form->objectName() == name)
            act(form);
        else
            whenShown(name, std::move(act));
    });
}

inline void click(QWidget* form, const QString& button) {
    auto* found = form->findChild<QPushButton*>(button);
    ASSERT_TRUE(found) << qPrintable(button);
    ASSERT_TRUE(found->isVisible()) << qPrintable(button);
    QTest::mouseClick(found, Qt::LeftButton);
}

/// The button of a grid that shows this text first.
inline void touch(orderpad::PadGrid* grid, const QString& caption) {
    for (int number = 1; grid->button(number); ++number)
        if (QPushButton* button = grid->button(number); button->isVisible() && button->text().startsWith(caption)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    FAIL() << "no button " << qPrintable(caption);
}

inline void shoot(QWidget* widget, const QString& name) {
    if (const QString folder = qEnvironmentVariable("QN_SCREENSHOTS"); !folder.isEmpty())
        widget->grab().save(folder + u'/' + name + ".png");
}

/// As the programs show it: the look comes before the first widget.
struct Looked {
    Looked() { applyLook(); }
};

/// The first shown button of the form whose text begins so.
inline void clickCaption(QWidget* form, const QString& caption) {
    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (button->isVisible() && button->text().startsWith(caption)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    FAIL() << "no button " << qPrintable(caption);
}

} // namespace qn
