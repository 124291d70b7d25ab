/*
 * Arranges a page's controls, labels and notes: sections become grids, and sections with the same
 * column number are stacked in one column. The controls are made first and kept in a map by the
 * address of their entry; the layout functions then look them up there. The page must therefore
 * stay unmoved for the whole call, and entries have to be passed on by reference, never as copies.
 */
#include "forms/ui/pages/page_layout.h"

#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"

#include <QGridLayout>
#include <QLabel>

#include <map>
#include <span>

namespace qn::page {
namespace {

using layout::Items;
using Controls = std::map<const Entry*, QWidget*>;

constexpr int noteSize = 14;

// Plain text, so that a label with angle brackets is shown as written and not read as markup.
QLabel* words(const QString& text) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* remark(const QString& text) {
    QLabel* label = words(text);
    setFontSize(*label, noteSize);
    setForeColor(*label, look::faintInk.darker(130));
    return label;
}

QLabel* heading(const QString& text) {
    QLabel* label = words(text);
    setForeColor(*label, look::accent.darker(125));
    return label;
}

// Sets entries side by side, each as label, control and note. Without withFirstLabel, the first
// entry's label is left out because addLine has already put it in the grid's label column; later
// entries keep theirs.
QLayout* rowOf(std::span<const Entry> entries, const Controls& controls, bool withFirstLabel) {
    Items items;
    for (const Entry& entry : entries) {
        if (!entry.label.isEmpty() && (withFirstLabel || &entry != entries.data()))
            items.emplace_back(words(entry.label));
        if (entry.kind != Entry::Words)
            items.emplace_back(controls.at(&entry));
        if (!entry.note.isEmpty())
            items.emplace_back(remark(entry.note));
    }
    // The stretch takes up the spare width, so the items stay together at the start of the row.
    items.emplace_back(layout::stretch);
    return layout::row(items);
}

void addLine(QGridLayout& grid, int y, const Line& line, const Controls& controls) {
    const Entry& first = line.entries.front();
    // A line that is a single piece of words spans both the label and the control column and needs
    // less height than one with controls.
    if (first.kind == Entry::Words && line.entries.size() == 1) {
        grid.addLayout(rowOf(line.entries, controls, true), y, 0, 1, 2);
        grid.setRowMinimumHeight(y, look::finger - look::margin);
        return;
    }
    if (!first.label.isEmpty()) {
        QLabel* label = words(first.label);
        label->setMinimumHeight(look::finger);
        // A stacked control is several options high, so its label goes to the top, beside the
        // first option, and is not centred on the whole.
        grid.addWidget(label, y, 0, first.isStacked ? Qt::AlignTop : Qt::Alignment{});
    }
    grid.addLayout(rowOf(line.entries, controls, false), y, 1);
}

layout::Item layOut(const Section& section, const Controls& controls) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(look::margin);
    grid->setVerticalSpacing(2);
    for (int x = 0; x < section.headings.size(); ++x)
        grid->addWidget(heading(section.headings[x]), 0, x);
    for (int y = 0; y < std::ssize(section.lines); ++y) {
        const Line& line = section.lines[y];
        if (!section.isTable) {
            addLine(*grid, y, line, controls);
            continue;
        }
        // In a table each entry has a cell of its own, and row 0 is left to the headings: the
        // second entry of the third line goes to row 3, column 1. Labels are shown inside the
        // cell, as there is no label column.
        for (int x = 0; x < std::ssize(line.entries); ++x)
            grid->addLayout(rowOf({&line.entries[x], 1}, controls, true), y + 1, x);
    }
    // The last column takes the spare width, so the ones before it stay as narrow as their
    // contents allow.
    grid->setColumnStretch(grid->columnCount() - 1, 1);
    return section.title.isEmpty() ? layout::Item{grid} : layout::group(section.title, grid);
}

} // namespace

Result<QLayout*> layOut(const Page& page, const ControlMaker& make) {
    // All controls come first: they belong to the form, while a layout that a failure left unfinished has no owner.
    Controls controls;
    for (const Section& section : page.sections) {
        for (const Line& line : section.lines) {
            for (const Entry& entry : line.entries) {
                if (entry.kind != Entry::Words)
                    controls[&entry] = TRY(make(entry));
            }
        }
    }
    // The map sorts by column number, whatever the order in the page. Numbers 5 and 2 give two
    // columns, 2 before 5, and the unused numbers between take no room. Within a column the
    // sections keep the page's order.
    std::map<int, Items> columns;
    for (const Section& section : page.sections)
        columns[section.column].push_back(layOut(section, controls));
    QBoxLayout* whole = layout::row({});
    whole->setSpacing(look::margin);
    for (auto& [number, sections] : columns) {
        // Pushes the sections to the top when a neighbouring column is taller.
        sections.emplace_back(layout::stretch);
        whole->addLayout(layout::column(sections));
    }
    return whole;
}

} // namespace qn::page
