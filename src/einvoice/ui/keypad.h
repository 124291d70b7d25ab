#pragma once

#include <QObject>

#include <functional>

class QLayout;

namespace qn {

class EntryBox;
class SCmdBtn;
class StdForms;

/// The keys of the range forms. They take no focus, and type at the end of the box that had it last, as far as that
/// box's width and mask allow. The buttons are named "Scmdbtn" and a number. It goes with its form.
class Keypad final : public QObject {
public:
    explicit Keypad(StdForms& form);

    void serve(EntryBox& box);

    /// The digits are numbered from `first` on as they lie, from "7" to "3"; "0" is `first` + 10.
    QLayout* digits(int first, int backspace);
    /// "A" to "Z", the signs and CAPS, numbered from `first` on.
    QLayout* letters(int first);

private:
    SCmdBtn* key(int number, const QString& caption, std::function<void()> press);
    /// It types what it shows.
    SCmdBtn* characterKey(int number, QChar character);
    void edit(int removed, const QString& added);

    StdForms& form_;
    EntryBox* pobjname_ = nullptr;
};

} // namespace qn
