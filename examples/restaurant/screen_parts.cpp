/*
 * Builds touch widgets for the restaurant's screens. chooseAmong() makes its choices and its
 * Cancel button with touchButton(), so they share one size and font, while legendOf() stands apart
 * and paints plain labels. What touchButton() and legendOf() return belongs to the parent passed
 * in.
 */
#include "restaurant/screen_parts.h"
#include "platform/base/tr.h"

#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qn::restaurant {

namespace {
struct ScreenPartsTexts {
    Q_DECLARE_TR_FUNCTIONS(ScreenPartsTexts)
};
} // namespace

QPushButton* touchButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton{text, parent};
    button->setObjectName(name);
    button->setMinimumSize(104, 60);
    QFont font = button->font();
    font.setPointSize(13);
    button->setFont(font);
    return button;
}

// Each button takes its object name from names, which needs at least as many entries as choices.
std::optional<int> chooseAmong(QWidget* parent, const QString& name, const QString& title, const QStringList& choices,
                               const QStringList& names) {
    QDialog form{parent};
    form.setObjectName(name);
    form.setWindowTitle(title);
    auto* layout = new QHBoxLayout{&form};
    std::optional<int> chosen;
    for (int at = 0; at < choices.size(); ++at) {
        QPushButton* button = touchButton(choices[at], names[at], &form);
        // chosen and form may be captured by reference because exec() returns only once the dialog
        // has closed; at is copied, as the loop changes it. Cancelling leaves chosen empty.
        QObject::connect(button, &QPushButton::clicked, &form, [&, at] {
            chosen = at;
            form.accept();
        });
        layout->addWidget(button);
    }
    QPushButton* cancel = touchButton(ScreenPartsTexts::tr("Cancel"), "cancelbtn", &form);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    layout->addWidget(cancel);
    form.exec();
    return chosen;
}

QWidget* legendOf(const QList<std::pair<QString, int>>& states, QWidget* parent) {
    auto* legend = new QWidget{parent};
    auto* layout = new QHBoxLayout{legend};
    layout->setContentsMargins({});
    for (const auto& [text, colour] : states) {
        auto* swatch = new QLabel{text, legend};
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setMinimumSize(90, 28);
        // Red is in the lowest byte, so 0x70B8F5 gives #f5b870. mid(1) drops the # of name(), as
        // the pattern has its own.
        swatch->setStyleSheet(QString{"background: #%1; border: 1px solid gray;"}.arg(
            QColor{colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}.name().mid(1)));
        layout->addWidget(swatch);
    }
    layout->addStretch();
    return legend;
}

} // namespace qn::restaurant
