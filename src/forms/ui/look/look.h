#pragma once

#include <QColor>

class QWidget;

namespace qn {

/// The colours and measures that all windows share.
namespace look {

inline constexpr QColor accent{0x1F, 0x5F, 0xBF};
inline constexpr QColor ink{0x1D, 0x27, 0x38};
inline constexpr QColor faintInk{0x6B, 0x77, 0x8C};
inline constexpr QColor outline{0x9C, 0xAC, 0xC8};
inline constexpr QColor closedEntry{0xEB, 0xF0, 0xF9};

/// The least height and width of what a finger must hit.
inline constexpr int finger = 40;
inline constexpr int gap = 8;
inline constexpr int margin = 14;
/// What a window manager may add above and below a window with a title bar: the bar and the frame.
inline constexpr int titleBarRoom = 40;

/// The dynamic property that is true of a control while the form's mode keeps it from taking input.
inline constexpr const char* closedProperty = "closedToInput";

} // namespace look

/// Gives the application its style, font, colours and icons, whatever desktop it runs on. A program calls it once,
/// before its first window; further calls do nothing.
void applyLook();

void setBackColor(QWidget& widget, const QColor& color);
void setForeColor(QWidget& widget, const QColor& color);
/// In pixels; the ordinary text has 16.
void setFontSize(QWidget& widget, int size, bool bold = false);

} // namespace qn
