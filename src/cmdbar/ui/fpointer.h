#pragma once

#include "cmdbar/record_moves.h"
#include "cmdbar/ui/bar_buttons.h"

namespace qn {

/// The record navigator `fpointer`: first, previous, next and last record, and a browse button for the host.
class FPointer : public ButtonRow, public NavigatorHost {
    Q_OBJECT

public:
    explicit FPointer(StdForms& form);

    NavigatorSetup setup;

    void onoffbtn(int where);
    void onoffpor(std::span<const QString> codes);
    /// Every control at once, as the command bar does while an entry is under way.
    void enableAll(bool enabled);

    PictureButton* const topbtn;
    PictureButton* const backbtn;
    PictureButton* const nextbtn;
    PictureButton* const endbtn;
    PictureButton* const browbtn;

private:
    FormProperties& properties() override;
    Value shownKey() override;
    void switchButtons(int where) override { onoffbtn(where); }
    void bell() override;
    void refresh() override;

    RecordMoves moves_;
};

} // namespace qn
