/*
 * Keeps a list of chosen keys inside one fixed-width text and edits it in place. Each entry is a
 * comma, the key padded to its width and, for set meals, a quantity; look-up, change and removal
 * all go through one search that compares whole entries. The key builders give keys of the width
 * the memo expects.
 */
#include "orderpad/choice_memo.h"

#include "platform/base/text.h"

namespace qn::orderpad {
namespace {

// Cuts as well as pads, so two taste codes that share their first 10 characters count as the same
// key.
QString fitted(const QString& text, int width) {
    return text.left(width).leftJustified(width, u' ');
}

} // namespace

QString choiceKey(const QString& group, std::int64_t pkno) {
    return fitted(group, 20) + QString::number(pkno).rightJustified(10, u' ');
}

QString sizeKey(std::int64_t pkno) {
    return QString::number(pkno).rightJustified(10, u' ');
}

QString tasteKey(const QString& code) {
    return fitted(code, 10);
}

// A table field gives the memo back without its trailing blanks, which belong to its last entry.
ChoiceMemo::ChoiceMemo(QString text, int keyWidth, int quantityWidth)
    : text_(std::move(text)), keyWidth_(keyWidth), quantityWidth_(quantityWidth) {
    // Restores the last entry to full width; otherwise the comma of the next one added would fall
    // inside it. For tastes an entry is 11 wide, so ",A1" grows from 3 to 11 characters, and a
    // text of 14 to 22.
    if (const qsizetype whole = entryWidth(); text_.size() % whole != 0 && text_.startsWith(u','))
        text_ = text_.leftJustified((text_.size() / whole + 1) * whole, u' ');
}

QString ChoiceMemo::padded(const QString& key) const {
    return fitted(key, keyWidth_);
}

// Entries stand at fixed widths from each comma; a stray text between them is passed over.
std::optional<qsizetype> ChoiceMemo::indexOf(const QString& key) const {
    const QString wanted = padded(key);
    for (qsizetype at = text_.indexOf(u','); at >= 0; at = text_.indexOf(u',', at + 1)) {
        const QString entry = text_.mid(at + 1, keyWidth_);
        const qsizetype next = at + 1 + keyWidth_ + quantityWidth_;
        // A match counts only if a comma or the end of the text follows at the entry's full width.
        const bool ends = next >= text_.size() || text_[next] == u',';
        if (fitted(entry, keyWidth_) == wanted && ends)
            return at;
    }
    return std::nullopt;
}

std::optional<int> ChoiceMemo::quantityOf(const QString& key) const {
    const std::optional<qsizetype> at = indexOf(key);
    if (!at)
        return std::nullopt;
    // A blank quantity reads as 0, which differs from the empty result for a missing key.
    return text_.mid(*at + 1 + keyWidth_, quantityWidth_).trimmed().toInt();
}

QStringList ChoiceMemo::keys() const {
    QStringList found;
    // Only trailing blanks go; the leading ones of a right-aligned number are part of the key.
    for (qsizetype at = text_.indexOf(u','); at >= 0; at = text_.indexOf(u',', at + 1))
        found << trimRight(text_.mid(at + 1, keyWidth_));
    return found;
}

void ChoiceMemo::add(const QString& key, int quantity) {
    const QString amount = quantityWidth_ ? QString::number(quantity).rightJustified(quantityWidth_, u' ') : QString{};
    if (const std::optional<qsizetype> at = indexOf(key)) {
        // With a quantity width of 0 this replaces nothing by nothing, so adding a present key
        // leaves the memo as it was.
        text_.replace(*at + 1 + keyWidth_, quantityWidth_, amount);
        return;
    }
    text_ += u',' + padded(key) + amount;
}

void ChoiceMemo::remove(const QString& key) {
    while (const std::optional<qsizetype> at = indexOf(key))
        text_.remove(*at, entryWidth());
}

} // namespace qn::orderpad
