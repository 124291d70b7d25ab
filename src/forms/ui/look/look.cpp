/*
 * Sets the look of the whole application and adjusts single widgets. applyLook takes an installed
 * FlatStyle as the sign that it has already run, and otherwise sets style, palette, icons and font
 * in turn. The setters for one widget copy its palette or font, change the part in question and
 * set the copy, which keeps the rest.
 */
#include "forms/ui/look/look.h"

#include "forms/ui/look/flat_style.h"

#include <QApplication>
#include <QFontInfo>
#include <QStandardPaths>
#include <QWidget>

namespace qn {
namespace {

QPalette palette() {
    // Qt derives the remaining roles from these two, the button and the window colour.
    QPalette colors{QColor{0xF8, 0xFA, 0xFE}, QColor{0xEE, 0xF3, 0xFC}};
    // Setting a role without a group covers all groups, so the disabled colour has to follow it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        colors.setColor(role, look::ink);
        colors.setColor(QPalette::Disabled, role, look::faintInk);
    }
    // Replaces what the loop set for disabled buttons, and so must come after it.
    colors.setColor(QPalette::Disabled, QPalette::ButtonText, look::outline.darker(110));
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Disabled, QPalette::Base, look::closedEntry);
    colors.setColor(QPalette::AlternateBase, look::closedEntry);
    colors.setColor(QPalette::Highlight, look::accent);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    colors.setColor(QPalette::PlaceholderText, look::faintInk);
    colors.setColor(QPalette::Link, look::accent);
    return colors;
}

/// 16 pixels high. Sized in points, since some of Qt's own widgets scale a default font by its point size.
QFont applicationFont() {
    QFont font{"WenQuanYi Zen Hei"};
    font.setPixelSize(16);
    // QFontInfo converts the pixels to points at the screen's resolution; at 96 dots per inch, 16
    // pixels are 12 points.
    font.setPointSizeF(QFontInfo{font}.pointSizeF());
    return font;
}

// Without a desktop Qt knows neither a theme nor where themes lie.
void useBreezeIcons() {
    QIcon::setThemeSearchPaths(
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory)
        << "/usr/share/icons");
    QIcon::setThemeName("breeze");
}

} // namespace

void applyLook() {
    if (dynamic_cast<FlatStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new FlatStyle);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the application took the style
    QApplication::setPalette(palette());
    useBreezeIcons();
    QApplication::setFont(applicationFont());
}

void setBackColor(QWidget& widget, const QColor& color) {
    QPalette colors = widget.palette();
    colors.setColor(widget.backgroundRole(), color);
    widget.setPalette(colors);
    // A widget with the window role paints no background unless told to. One with another role,
    // such as a button, is painted with its colour by the style, so filling stays off.
    widget.setAutoFillBackground(widget.backgroundRole() == QPalette::Window);
}

void setForeColor(QWidget& widget, const QColor& color) {
    QPalette colors = widget.palette();
    colors.setColor(widget.foregroundRole(), color);
    widget.setPalette(colors);
}

void setFontSize(QWidget& widget, int size, bool bold) {
    QFont font = widget.font();
    font.setPixelSize(size);
    font.setBold(bold);
    widget.setFont(font);
}

} // namespace qn
