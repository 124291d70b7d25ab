#include "forms/keyboard/composer.h"

#include "platform/base/text.h"
#include "platform/table/workspace.h"

namespace qn::keyboard {
namespace {

constexpr std::size_t longestComposition = 250;

} // namespace

Result<> Composer::sendchar(QChar symbol) {
    if (!dictionary_)
        TRY(readDictionary());
    const std::size_t slot = composition_.size();
    if (slot == 0)
        matches_ = *dictionary_;
    if (slot < symbolSlots)
        std::erase_if(matches_, [&](const Word& word) { return word.symbols[slot] != symbol; });
    if (slot < longestComposition)
        composition_ += symbol;
    return {};
}

void Composer::clear() {
    composition_.clear();
    matches_.clear();
}

QStringList Composer::words() const {
    QStringList words;
    for (const Word& word : matches_)
        words << word.text;
    return words;
}

Cursor Composer::wordRows() const {
    std::vector<Field> fields;
    for (int column = 1; column <= wordsPerRow; ++column)
        fields.push_back({.name = "wdname" + QString::number(column)});
    std::vector<std::vector<Value>> rows;
    for (std::size_t i = 0; i < matches_.size(); ++i) {
        if (i % wordsPerRow == 0)
            rows.emplace_back(wordsPerRow, "");
        rows.back()[i % wordsPerRow] = matches_[i].text;
    }
    return Cursor::inMemory(fields, rows);
}

Result<> Composer::readDictionary() {
    Cursor wordset = TRY(tables_.cursor("wordset"));
    const QStringList symbolFields{"s1", "s2", "s3", "s4"};
    TRY(wordset.structure().require(symbolFields));
    TRY(wordset.setOrder("wordsetn"));
    std::vector<Word> words;
    TRY(wordset.forEach([&](const Row& row) {
        Word& word = words.emplace_back(trim(row["wdname"].text()));
        for (int slot = 0; slot < symbolSlots; ++slot)
            word.symbols[slot] = row[symbolFields[slot]].text().leftJustified(1).front();
    }));
    dictionary_ = std::move(words);
    return {};
}

} // namespace qn::keyboard
