/*
 * Shows a dialog with a button for each captioned routine, again and again. A click notes the
 * routine and accepts the dialog, which hides it before `open` is called. Quitting or closing the
 * window rejects the dialog and ends the loop.
 */
#include "launcher/menu.h"

#include "core/runtime.h"
#include "platform/base/tr.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {
namespace {

constexpr QSize buttonSize{320, 48};

// The menu must already have its layout. Adding the button to it makes the menu the parent, so the
// dialog deletes the button.
QPushButton* addButton(QDialog& menu, const QString& caption) {
    auto* button = new QPushButton{caption};
    button->setMinimumSize(buttonSize);
    menu.layout()->addWidget(button);
    return button;
}

QLabel* heading(const Runtime& runtime, const QString& systemName) {
    const QString company = runtime.settings().variable("_xtitle").text().trimmed();
    auto* label = new QLabel{company.isEmpty() ? systemName : company};
    // The company name is the user's own text: a "<" in it must show as typed and not be taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("font-size: 20px; font-weight: bold; padding-bottom: 8px;");
    return label;
}

} // namespace

void showMenu(const Runtime& runtime, const std::function<void(const Routine&)>& open) {
    QDialog menu;
    menu.setWindowTitle(runtime.text("電子發票管理", "E-invoice management"));
    auto* layout = new QVBoxLayout{&menu};
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(8);
    layout->addWidget(heading(runtime, menu.windowTitle()));

    const Routine* chosen = nullptr;
    for (const Routine& routine : runtime.registry().all()) {
        if (routine.menuCaption.isEmpty())
            continue;
        // A caption given in English is looked up in the catalogue; one given in Chinese stays as it is.
        const QString caption = QCoreApplication::translate("Menu", routine.menuCaption.toUtf8().constData());
        QObject::connect(addButton(menu, caption), &QPushButton::clicked, &menu, [&, form = &routine] {
            chosen = form;
            menu.accept();
        });
    }
    layout->addSpacing(12);
    QObject::connect(addButton(menu, runtime.text("結束", "Quit")), &QPushButton::clicked, &menu, &QDialog::reject);

    // A form may have ended the runtime, so that is asked before the menu shows again. `chosen`
    // cannot be null here, because the dialog is accepted only by a handler that has just set it.
    while (!runtime.isEnding() && menu.exec() == QDialog::Accepted)
        open(*chosen);
}

} // namespace qn
