#pragma once

#include "orderpad/table_look.h"

#include <QStringList>

#include <optional>

class QPushButton;
class QWidget;

namespace qn::restaurant {

/// The restaurant's colours of the table states.
inline constexpr orderpad::StateColours tableColours{0xE6E6E6, 0x70B8F5, 0x90E090, 0xE0A0E0, 0x60C0F0};

/// A button big enough for a finger.
QPushButton* touchButton(const QString& text, const QString& name, QWidget* parent);

/// A modal choice among buttons; the index of the one pressed, or none.
std::optional<int> chooseAmong(QWidget* parent, const QString& name, const QString& title, const QStringList& choices,
                               const QStringList& names);

/// A strip of the state colours, as the map shows them.
QWidget* legendOf(const QList<std::pair<QString, int>>& states, QWidget* parent);

} // namespace qn::restaurant
