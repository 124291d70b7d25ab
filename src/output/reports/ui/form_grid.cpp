/*
 * Holds a report form as text cells, one row for each of its lines, and parses them back on
 * request. While the form is edited the cells are its only store: reading starts at the top and
 * adds row after row to a new form, so the order of rows matters. Row 0 belongs to the paper; its
 * kind and lengths are locked, and inserting, copying and removing leave it in place. A delegate
 * supplies the list of kinds and the shading.
 */
#include "output/reports/ui/form_grid.h"

#include "forms/ui/look/look.h"
#include "platform/base/tr.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace qn {
namespace {

struct FormGridTexts {
    Q_DECLARE_TR_FUNCTIONS(FormGridTexts)
};

constexpr int rowPixels = 36;

struct Heading {
    const char* text;
    int width;
};
// In the order of FormGrid::Column, because the constructor numbers the columns as it walks
// through these. The macro only marks a text for translation; tr looks it up when the header is
// made.
constexpr Heading headings[] = {{QT_TRANSLATE_NOOP("FormGridTexts", "Kind"), 92},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Left"), 52},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Top"), 52},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Width"), 58},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Height"), 62},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Options"), 190},
                                {QT_TRANSLATE_NOOP("FormGridTexts", "Text or expression"), 200}};

/// Offers the kinds in a list, and shades the rows that begin a band.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
        if (cell.column() != FormGrid::Kind)
            return QStyledItemDelegate::createEditor(parent, option, cell);
        // The base class fills and reads the list through its user property, the current text, so
        // no further override is needed.
        auto* kinds = new QComboBox{parent};
        kinds->addItems({report::itemWords.begin(), report::itemWords.end()});
        kinds->addItems({report::bandWords.begin(), report::bandWords.end()});
        return kinds;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override {
        QStyledItemDelegate::initStyleOption(option, cell);
        // Taken from the row's first column whichever cell is painted, so the shade covers the
        // whole row. Whatever is not an item word gets it.
        const QString kind = cell.siblingAtColumn(FormGrid::Kind).data().toString();
        if (!report::named<report::ItemKind>(report::itemWords, kind))
            option->backgroundBrush = look::closedEntry.darker(106);
    }
};

} // namespace

FormGrid::FormGrid(const report::Form& form, QWidget* parent) : QTableWidget{0, Count, parent} {
    setObjectName("grid");
    setItemDelegate(new RowDelegate{this});
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    // Tab then leads out of the grid to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(rowPixels);
    horizontalHeader()->setStretchLastSection(true);
    int column = 0;
    for (const Heading& heading : headings) {
        setHorizontalHeaderItem(column, new QTableWidgetItem{FormGridTexts::tr(heading.text)});
        setColumnWidth(column++, heading.width);
    }
    for (const report::FormLine& line : linesOf(form))
        insertLine(rowCount(), line);
    // Without ItemIsEditable the paper's kind and its four lengths can be selected but not
    // changed. This relies on linesOf giving at least one line, since item would otherwise be
    // null.
    for (column = Kind; column < Options; ++column)
        item(0, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The paper's options take the text column too: 7 - 5 = 2 columns.
    setSpan(0, Options, 1, Count - Options);
    // The first row below the paper, or the paper's own when it is the only one.
    setCurrentCell(std::min(rowCount() - 1, 1), Kind);
}

Result<report::Form> FormGrid::form() const {
    report::Form form;
    // Stops at the first row that is refused. Rows are counted from 1 in the message, so index 2
    // reads as row 3.
    for (int row = 0; row < rowCount(); ++row)
        if (const Result<> added = addLine(form, lineAt(row)); !added)
            return fail(FormGridTexts::tr("row %1").arg(row + 1), added.error());
    return form;
}

void FormGrid::insertElement() {
    // The first item word at the top left corner, 30 mm wide and 6 mm high.
    insertBelow({report::itemWords.front(), {"0", "0", "30", "6"}});
}

void FormGrid::copyRow() {
    // The current row is -1 when no cell is current, so this test excludes that case along with
    // the paper's row.
    if (currentRow() > 0)
        insertBelow(lineAt(currentRow()));
}

void FormGrid::removeCurrentRow() {
    if (currentRow() > 0)
        removeRow(currentRow());
}

report::FormLine FormGrid::lineAt(int row) const {
    // A cell may have no item yet, because insertLine signals changes while it is still filling a
    // row; it then reads as empty text.
    const auto text = [&](Column column) { return item(row, column) ? item(row, column)->text() : QString{}; };
    return {text(Kind), {text(Left), text(Top), text(Width), text(Height)}, text(Options), text(Text)};
}

void FormGrid::insertLine(int row, const report::FormLine& line) {
    const auto& [left, top, width, height] = line.lengths;
    insertRow(row);
    int column = 0;
    // The order must match Column. Each setItem emits itemChanged, so a listener may read the grid
    // before the row is complete.
    for (const QString& text : {line.kind, left, top, width, height, line.options, line.text})
        setItem(row, column++, new QTableWidgetItem{text});
}

void FormGrid::insertBelow(const report::FormLine& line) {
    // With no current row, -1 is raised to 0 and the new row becomes row 1, never above the paper.
    const int row = std::max(currentRow(), 0) + 1;
    insertLine(row, line);
    setCurrentCell(row, Text);
    setFocus();
}

} // namespace qn
