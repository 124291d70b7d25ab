#pragma once

#include "forms/ui/lookup/cursor_model.h"

#include <set>

namespace qn {

/// Shows some of its columns as ticks.
class ItemModel final : public CursorModel {
public:
    using CursorModel::CursorModel;

    /// Besides those of logical fields.
    std::set<int> tickColumns;

    bool isTick(int column) const;
    /// In the current row. A numeric field takes 1 and 0.
    Result<> toggle(int column);

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace qn
