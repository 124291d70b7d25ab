#pragma once

#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/entry/stext_box.h"

class QBoxLayout;

namespace qn {

/// A from-to range. A right click on a label or on the second box copies the first value into it.
class RangeChooser : public QWidget {
public:
    SLabel* const Slabel1;
    SLabel* const Slabel2;

    /// Puts a control of the host's, such as a calendar button, behind one of the two boxes.
    void addBehind(QWidget* box, QWidget* tool);

protected:
    RangeChooser(StdForms& form, const QString& caption);
    void arrange(EntryBox& first, EntryBox& last);

private:
    QBoxLayout* line_ = nullptr;
};

/// Of dates or numbers.
class PChoiceX : public RangeChooser {
public:
    /// The value gives both boxes their type.
    explicit PChoiceX(StdForms& form, const Value& value = QDate{});

    STextBox* const xbeginno;
    STextBox* const xendno;

    /// Gives each box the value that its `pdispvalue` asks for. Call it in `build`, once the boxes have their
    /// properties.
    Result<> start();
};

/// Of codes.
class PChoiceW : public RangeChooser {
public:
    explicit PChoiceW(StdForms& form);

    BGetKey* const xbeginno;
    BGetKey* const xendno;

    /// As `PChoiceX::start`. When the server fails the user is told, and the box keeps its value.
    Result<> start();
};

} // namespace qn
