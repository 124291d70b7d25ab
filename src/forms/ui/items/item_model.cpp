/*
 * Draws tick columns as check boxes and turns the current row's tick; an empty value counts as
 * unticked, both when drawn and when toggled.
 */
#include "forms/ui/items/item_model.h"

namespace qn {

bool ItemModel::isTick(int column) const {
    return tickColumns.contains(column) || format(column).type == Value::Type::Logical;
}

Result<> ItemModel::toggle(int column) {
    const QString& field = columns().at(column).field;
    const bool ticked = cursor()[field].isEmpty();
    return cursor().set(field, format(column).type == Value::Type::Logical ? Value{ticked} : Value{ticked ? 1 : 0});
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::CheckStateRole && isTick(index.column()))
        return valueAt(index).isEmpty() ? Qt::Unchecked : Qt::Checked;
    // Without this the 1 or 0 would be drawn beside the tick.
    if (role == Qt::DisplayRole && isTick(index.column()))
        return {};
    return CursorModel::data(index, role);
}

} // namespace qn
