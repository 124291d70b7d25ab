#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qn::orderpad {

/// The 30 characters that name a seasoning or set-meal item: its group code in 20, its `pkno` right-aligned in 10.
QString choiceKey(const QString& group, std::int64_t pkno);
/// A size's `pkno` right-aligned in 10.
QString sizeKey(std::int64_t pkno);
/// A taste code in 10.
QString tasteKey(const QString& code);

/// A memo of chosen options, flavours or tastes as the order line stores it: for each choice a comma and its key, and
/// for set-meal items the quantity right-aligned in 5 behind it. Keys match whole entries: taste "1" is not "11".
class ChoiceMemo {
public:
    /// `keyWidth` 30 for options, 10 for tastes; `quantityWidth` 5 for set-meal items, else 0.
    ChoiceMemo(QString text, int keyWidth, int quantityWidth = 0);
    static ChoiceMemo options(const QString& text) { return {text, 30}; }
    static ChoiceMemo setMeal(const QString& text) { return {text, 30, 5}; }
    static ChoiceMemo tastes(const QString& text) { return {text, 10}; }

    const QString& text() const { return text_; }
    bool isBlank() const { return text_.trimmed().isEmpty(); }
    bool contains(const QString& key) const { return indexOf(key).has_value(); }
    /// The quantity of the first entry of the key; none when it is not there.
    std::optional<int> quantityOf(const QString& key) const;
    QStringList keys() const;

    /// At the end, unless it is there; with a quantity, one that is there takes the new quantity in its place.
    void add(const QString& key, int quantity = 0);
    /// Every entry of the key.
    void remove(const QString& key);

private:
    std::optional<qsizetype> indexOf(const QString& key) const;
    qsizetype entryWidth() const { return 1 + keyWidth_ + quantityWidth_; }
    QString padded(const QString& key) const;

    QString text_;
    int keyWidth_, quantityWidth_;
};

} // namespace qn::orderpad
