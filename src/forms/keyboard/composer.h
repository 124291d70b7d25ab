#pragma once

#include "platform/table/cursor.h"

#include <array>

namespace qn {
class Workspace;
}

namespace qn::keyboard {

/// Collects phonetic symbols and tone marks, and knows the words of `wordset` that are spelt with the first four.
class Composer {
public:
    static constexpr int wordsPerRow = 8;

    explicit Composer(Workspace& tables) : tables_(tables) {}

    const QString& composition() const { return composition_; }
    /// The first symbol reads the dictionary; the others only narrow it down.
    Result<> sendchar(QChar symbol);
    void clear();

    /// In code page 950 order.
    QStringList words() const;
    /// The same, row by row in the fields `wdname1` to `wdname8`.
    Cursor wordRows() const;

private:
    static constexpr int symbolSlots = 4;

    struct Word {
        QString text;
        std::array<QChar, symbolSlots> symbols;
    };
    Result<> readDictionary();

    Workspace& tables_;
    std::optional<std::vector<Word>> dictionary_;
    std::vector<Word> matches_;
    QString composition_;
};

} // namespace qn::keyboard
