#pragma once

#include "orderpad/option_picker.h"

#include <QDialog>

namespace qn::orderpad {
class PadGrid;
}

namespace qn::restaurant {

/// The option forms of a goods: sizes and seasonings (`tsbomadd1`), or the items of a set meal (`tsbomadd2`), and
/// their mobile twins, which fill the phone's window with fewer and bigger buttons. The pad's picker makes the
/// choices; the form shows them and gives them back when confirmed.
class OptionDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { SizesAndSeasonings, SetMeal };

    OptionDialog(orderpad::PadStore& store, Kind kind, const orderpad::OptionRequest& request,
                 orderpad::GoodsOptions options, const QString& goodsName, QWidget* parent);

    orderpad::GoodsOptions options() const { return picker_.options(); }
    orderpad::PadGrid* sizes() const { return sizes_; }
    orderpad::PadGrid* groups() const { return groups_; }
    orderpad::PadGrid* items() const { return items_; }

private:
    orderpad::ItemKind itemKind() const;
    void showGroup(const QString& group);
    void showSummary();
    void report(const Result<>& result);

    orderpad::PadStore& store_;
    orderpad::OptionPicker picker_;
    Kind kind_;
    orderpad::PadGrid *sizes_ = nullptr, *groups_, *items_;
    QString group_;
};

} // namespace qn::restaurant
