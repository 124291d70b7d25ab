#pragma once

#include "orderpad/pad_host.h"

#include <functional>

namespace qn::orderpad {

class PadStore;

/// The size and seasoning form `tsbomadd1`, or the set-meal form `tsbomadd2`, at 113, 447; with `_xMobilemark` 1
/// their mobile twins at 0, 0.
FormCall optionForm(bool setMeal, int mobileMark);
/// The quantity form of a set-meal item: `tqtyadd` at 113, 447, or `mtqtyadd` at 0, 0 on any station but a desktop one.
FormCall itemQuantityForm(int mobileMark);
/// Only a desktop station (`_xMobilemark` 0) raises its quantity pad after a line that asks for one.
inline bool raisesQuantityPad(int mobileMark) {
    return mobileMark == 0;
}

/// The two kinds of option items, with their tables.
enum class ItemKind { Seasoning = 1, SetMeal = 2 };

/// The rules of an option form: the sizes, groups and items that it offers, and the choices that each touch makes.
/// The memos are the truth; a form marks its buttons from `isChosen` after every touch and page.
class OptionPicker {
public:
    /// `askQuantity` opens the quantity form of a set-meal item that asks for one.
    OptionPicker(PadStore& store, OptionRequest request, GoodsOptions options,
                 std::function<int(const FormCall&, int)> askQuantity);

    const OptionRequest& request() const { return request_; }
    const GoodsOptions& options() const { return options_; }
    void confirm(bool confirmed) { options_.confirmed = confirmed; }

    /// In `line_no` order.
    Result<std::vector<Row>> sizes();
    struct Group {
        QString code;    ///< `gtstno`
        QString caption; ///< `gtstname` of a seasoning group, `pkname` of a set-meal group
    };
    /// In `line_no` order.
    Result<std::vector<Group>> groups(ItemKind kind);
    Result<std::vector<Row>> items(ItemKind kind, const QString& group);

    bool isSizeChosen(std::int64_t pkno) const;
    bool isChosen(ItemKind kind, const QString& group, std::int64_t pkno) const;
    /// Of a chosen set-meal item; 0 otherwise.
    int quantityOf(const QString& group, std::int64_t pkno) const;

    /// At most one size: a second moves the choice, the chosen one clears it.
    Result<> touchSize(std::int64_t pkno);
    /// Chooses or clears the item under its group's rules, which count only the items of the page on show.
    /// A refusal is shown and changes nothing.
    Result<> touchItem(ItemKind kind, const QString& group, std::int64_t pkno, const std::vector<std::int64_t>& page);

private:
    Result<> summarise(ItemKind kind, const QString& touchedGroup);
    QString& memoOf(ItemKind kind) {
        return kind == ItemKind::Seasoning ? options_.seasoningMemo : options_.setMealMemo;
    }
    const QString& memoOf(ItemKind kind) const {
        return kind == ItemKind::Seasoning ? options_.seasoningMemo : options_.setMealMemo;
    }

    PadStore& store_;
    OptionRequest request_;
    GoodsOptions options_;
    std::function<int(const FormCall&, int)> askQuantity_;
};

} // namespace qn::orderpad
