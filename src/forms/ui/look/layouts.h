#pragma once

#include <QString>

#include <variant>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QWidget;

/// A form is laid out by nesting these, and its tab order is the order in which they name its controls:
///
///     setLayout(column({fields({{"字軌", track}, {"發票", row({first, "~", last})}}), row({stretch, ok, cancel})}));
namespace qn::layout {

inline constexpr struct Stretch {
} stretch;

/// A control, a nested layout, a plain label, or the space that is left over.
struct Item {
    Item(QWidget* widget) : held(widget) {}
    Item(QLayout* layout) : held(layout) {}
    Item(const QString& label);
    Item(const char* label) : Item(QString{label}) {}
    Item(Stretch space) : held(space) {}

    std::variant<QWidget*, QLayout*, Stretch> held;
};
using Items = std::vector<Item>;

// None has margins of its own; a form, a page and a group give their layout some.
QBoxLayout* row(const Items& items);
QBoxLayout* column(const Items& items);
QGridLayout* grid(const std::vector<Items>& rows);
/// A grid of labels and their controls, which keep their own widths.
QGridLayout* fields(const std::vector<Items>& rows);

/// A frame with a title.
QWidget* group(const QString& title, QLayout* content);
/// An invisible container, for a control path to name or to hide several controls as one.
QWidget* panel(const QString& name, QLayout* content);

/// Makes the tab order of everything in a window that of its layouts.
void orderTabs(QWidget& window);

} // namespace qn::layout
