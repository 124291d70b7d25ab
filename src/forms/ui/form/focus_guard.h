#pragma once

#include "forms/refusal.h"

#include <QObject>

namespace qn {

class EntryBehaviour;
class StdForms;

/// Sees to it that the focus leaves an entry of one form only when the entry is accepted, that the click or key
/// which tried to take it away comes to nothing, and that the refusal's own message box sets off no further check.
class FocusGuard final : public QObject {
public:
    explicit FocusGuard(StdForms& form);

    /// Checks the entry that has the focus; false, after its message, when it is refused.
    bool settle();
    /// `settle`, and then a move of the focus that is not checked again.
    bool leave(const std::function<void()>& move);
    /// For a move that is under way already, as by a click. A refusal takes the focus back, and speaks later.
    void leaving(EntryBehaviour& entry);

    /// Makes the button's hot key act at once, and only past an accepted entry.
    void watchHotKey(QWidget& button);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Verdict ask(EntryBehaviour& entry);
    void tell(const Refusal& refusal);

    StdForms& form_;
    bool busy_ = false;
    bool swallowing_ = false;
};

} // namespace qn
