/*
 * Shows the rows of a RowWindow to Qt views as a table, so a model row is a position in the window
 * and not a record number. A new source is prepared in full and then swapped in under a model
 * reset. Later moves run on a copy of the window, which is swapped in with row signals so that the
 * views keep their state. Entries of columns_ and formats_ with the same index describe the same
 * column and have to be replaced together.
 */
#include "forms/ui/lookup/cursor_model.h"

#include "core/runtime.h"

#include <QColor>

namespace qn {
namespace {

constexpr QColor currentRowColor{128, 255, 255};

} // namespace

CursorModel::CursorModel(const Runtime& runtime)
    : runtime_(runtime), window_(std::make_shared<Cursor>(Cursor::inMemory({}))) {}

Result<> CursorModel::setSource(std::shared_ptr<Cursor> cursor, std::vector<GridColumn> columns) {
    std::vector<EntryFormat> formats;
    for (const GridColumn& column : columns) {
        // A column whose field the cursor lacks ends the call here, before any member has changed,
        // so the views keep the old source.
        formats.push_back({.mask = column.mask, .dateForm = runtime_.dateForm()});
        formats.back().adopt(*TRY(cursor->structure().field(column.field)));
    }
    RowWindow window{std::move(cursor)};
    // The new window takes over the old one's height, since the views on screen have not changed
    // size.
    TRY(window.setHeight(window_.height()));
    beginResetModel();
    window_ = std::move(window);
    columns_ = std::move(columns);
    formats_ = std::move(formats);
    endResetModel();
    Q_EMIT moved();
    return {};
}

Result<> CursorModel::apply(const Move& move) {
    // The move works on a copy because Qt must hear of inserted or removed rows while rowCount
    // still gives the old number.
    RowWindow window = window_;
    Result<> result = move(window);
    // The window is adopted even when the move failed, so the views show wherever it ended; the
    // error is returned afterwards.
    adopt(std::move(window));
    Q_EMIT moved();
    return result;
}

// No reset, which would cost the views their current column and any open editor.
void CursorModel::adopt(RowWindow window) {
    const int before = rowCount();
    const int after = static_cast<int>(window.rows().size());
    // Rows come and go at the end only: from 7 rows to 10, rows 7 to 9 are inserted; from 10 to 7,
    // the same three are removed.
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    window_ = std::move(window);
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    // The rows may hold other records even when their number is unchanged, so all cells are
    // announced. An empty table is left out because it has no valid corner index.
    if (after > 0 && !columns_.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(after - 1, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, after - 1);
    }
}

int CursorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(window_.rows().size());
}

int CursorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

Value CursorModel::valueAt(const QModelIndex& index) const {
    return window_.rows().at(index.row())[columns_.at(index.column()).field];
}

QVariant CursorModel::data(const QModelIndex& index, int role) const {
    const EntryFormat& shown = format(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const Value value = valueAt(index);
        return value.isNull() ? runtime_.environment().nullText : shown.show(value);
    }
    case Qt::TextAlignmentRole:
        return ((shown.type == Value::Type::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
    case Qt::BackgroundRole:
        return index.row() == window_.current() ? currentRowColor : QColor{Qt::white};
    default:
        return {};
    }
}

QVariant CursorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.at(section).caption;
    // The mark moves with the current row, which is why adopt announces the vertical header too.
    return section == window_.current() ? QString{"▶"} : QString{};
}

} // namespace qn
