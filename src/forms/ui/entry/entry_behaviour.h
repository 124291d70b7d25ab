#pragma once

#include "forms/refusal.h"

#include <QObject>

class QFocusEvent;
class QKeyEvent;

namespace qn {

class StdForms;

/// What makes a widget an entry control of a form. Attach the pieces that it needs, once its inner widgets exist:
/// `new EntryBehaviour{form, *widget, EntryBehaviour::Gate}`. It goes with the widget.
class EntryBehaviour final : public QObject {
    Q_OBJECT

public:
    enum Piece {
        Gate = 1,         ///< no focus, key, click, wheel or drop, unless the form is in mode New or Edit
        FunctionKeys = 2, ///< F3 saves, F4 undoes, F5 to F12 go to the form's targets
        SelectAll = 4,    ///< an empty value is selected on entry; needs a `ValueControl`
        EditMenu = 8,
        All = Gate | FunctionKeys | SelectAll | EditMenu,
    };
    Q_DECLARE_FLAGS(Pieces, Piece)

    EntryBehaviour(StdForms& form, QWidget& control, Pieces pieces);
    /// Null when the widget has none.
    static EntryBehaviour* of(const QWidget* control);

    QWidget& control() const { return control_; }
    bool isOpen() const;
    void setPiece(Piece piece, bool on);
    /// Narrows the gate to mode New, for a record's own key.
    void setNewOnly(bool newOnly);

    /// While it answers true, the control has the Chinese keyboard layout, if layouts are switched at all.
    std::function<bool()> wantsPhonetic;
    std::function<void()> onEnter;
    /// A double click, and F2 if `picksOnF2`.
    std::function<void()> onPick;
    bool picksOnF2 = false;
    /// Checks and stores the entry before the focus leaves. It gives its message rather than showing one.
    std::function<Verdict()> commit;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyGate();
    void entered(Qt::FocusReason reason);
    void left(Qt::FocusReason reason);
    void selectIfEmpty();
    void switchLayout(bool entering);
    bool pressed(const QKeyEvent& key);
    void pressCommandBar(QChar hotKey);

    StdForms& form_;
    QWidget& control_;
    Pieces pieces_;
    Qt::FocusPolicy openPolicy_;
    bool newOnly_ = false;
    bool inside_ = false; ///< stays true while another window has the focus
    bool selectAfterClick_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EntryBehaviour::Pieces)

/// Qt selects the whole text of a line box that is entered by Tab, Shift+Tab or a hot key. A box that holds text
/// keeps it as it stands however it is entered (only an empty value is selected, by `EntryBehaviour::SelectAll`), so
/// a box hands its `focusInEvent` this in place of the event that it was given.
QFocusEvent withoutSelecting(const QFocusEvent& event);

} // namespace qn
