#pragma once

#include "platform/table/cursor.h"

#include <QWidget>

namespace qn {

class CursorGrid;
class StdForms;

/// All the words that the keyboard suggests, eight to a row, and the pictures that page through them.
class WordList : public QWidget {
public:
    /// A touch on an empty cell chooses the empty text.
    WordList(StdForms& form, std::function<void(const QString& word)> choose);

    Result<> setWords(Cursor rows);

private:
    CursorGrid* grid_;
};

} // namespace qn
