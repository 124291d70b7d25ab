#pragma once

class QWidget;

namespace qn {

/// A control that shows something kept elsewhere, such as a field of a current row.
class Refreshable {
public:
    virtual ~Refreshable() = default;

    virtual void refresh() = 0;
};

/// Refreshes every such control inside a widget.
void refreshControls(QWidget& container);

} // namespace qn
