#include "retail/display_text.h"

#include <QFontDatabase>

namespace qn::retail {
namespace {

constexpr int padding = 6;
constexpr int linesInSight = 4;
constexpr qreal smallestPoints = 4;

int widest(const QFont& font, const QString& text) {
    const QFontMetrics metrics{font};
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

DisplayText::DisplayText(const QString& name) : font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setObjectName(name);
    font_.setPointSizeF(QFontInfo{font_}.pointSizeF());
    setFont(font_);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet("background: #002b36; color: #b5f29b;");
    setContentsMargins(padding, padding, padding, padding);
    setMinimumHeight(linesInSight * QFontMetrics{font_}.lineSpacing() + 2 * padding + 4);
    // The width is what the layout gives: the text follows it, and never asks for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void DisplayText::setLines(const QString& heading, const QStringList& lines) {
    setText(heading + u'\n' + lines.join(u'\n'));
    fit();
}

void DisplayText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void DisplayText::fit() {
    const int room = contentsRect().width();
    QFont fitted = font_;
    // The advance is not quite proportional to the size, so a size found by the ratio is checked and stepped down.
    if (const int wanted = widest(fitted, text()); wanted > room && room > 0) {
        fitted.setPointSizeF(std::max(smallestPoints, font_.pointSizeF() * room / wanted));
        while (widest(fitted, text()) > room && fitted.pointSizeF() > smallestPoints)
            fitted.setPointSizeF(std::max(smallestPoints, fitted.pointSizeF() - 0.25));
    }
    if (fitted != font())
        setFont(fitted);
}

} // namespace qn::retail
