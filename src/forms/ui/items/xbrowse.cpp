#include "forms/ui/items/xbrowse.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/lines.h"
#include "forms/positions.h"
#include "forms/ui/entry/entry_behaviour.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>

namespace qn {

XBrowse::XBrowse(StdForms& form)
    : QWidget{&form}, Grid1(form.add<ItemGrid>("Grid1")),
      Scmdbtn1(form.picture("Scmdbtn1", "qninst.bmp", [this] { changeLines(insertLine); })),
      Scmdbtn2(form.picture("Scmdbtn2", "qncutter.bmp",
                            [this] {
                                const bool renumber = form_.runtime().settings().is(setting::keepLineNumbers, '0');
                                changeLines([renumber](Cursor& lines) { return deleteLine(lines, renumber); });
                            })),
      Scmdbtn3(form.picture("Scmdbtn3", "qncopy.bmp", [this] { changeLines(copyLine); })), form_(form) {
    // A line button is a way out of a cell that is refused, as Esc is: a click does not first check the cell.
    for (PictureButton* button : {Scmdbtn1, Scmdbtn2, Scmdbtn3}) {
        StdForms::cancels(*button->compact());
        new EntryBehaviour{form, *button, EntryBehaviour::Gate};
    }
    // They look as dead as they are while the form only shows its lines.
    const auto showMode = [this] {
        for (PictureButton* button : {Scmdbtn1, Scmdbtn2, Scmdbtn3})
            button->setEnabled(form_.acceptsInput());
    };
    connect(&form, &StdForms::modeChanged, this, showMode);
    showMode();
    using namespace layout;
    setLayout(row({Grid1, column({Scmdbtn1, Scmdbtn2, Scmdbtn3, stretch})}));

    Grid1->isWritable = [this](int column) { return pbrowmark.mid(column - 1, 1) != "0"; };
    connect(Grid1, &ItemGrid::entered, this, &XBrowse::enter);
    connect(Grid1, &ItemGrid::cellChanged, this, [this](int row, int column) {
        pactiverow = row;
        pactivecol = column;
        pnowrecno = Grid1->model().cursor().rowNumber();
    });
}

Result<> XBrowse::bind(const std::vector<GridColumn>& columns) {
    return Grid1->bind(TRY(form_.runtime().cursors().get(pbrowselect)), columns);
}

void XBrowse::hideLineButtons() {
    for (PictureButton* button : {Scmdbtn1, Scmdbtn2, Scmdbtn3})
        button->hide();
}

void XBrowse::changeLines(const std::function<Result<>(Cursor&)>& operation) {
    // What was typed in a cell is stored first when it passes, and dropped when it is refused.
    if (auto* cell = qobject_cast<EntryBox*>(form_.focusWidget()); cell && Grid1->isAncestorOf(cell))
        if (const EntryBehaviour& entry = cell->behaviour(); entry.commit && entry.commit())
            cell->takeBack();
    if (!succeeded(form_.runtime(), operation(Grid1->model().cursor())))
        return;
    if (afterChange)
        afterChange();
    form_.refresh();
    Grid1->focusColumn(1);
}

void XBrowse::enter(bool byClick) {
    const int row = pactiverow;
    const int column = pactivecol;
    Grid1->refresh();
    const bool started = form_.acceptsInput() && Grid1->model().rowCount() == 0 &&
                         succeeded(form_.runtime(), Grid1->model().cursor().append());
    if (started) {
        Grid1->refresh();
        Grid1->activateCell(0, 0);
        return;
    }
    // Scrolling now would put another line under the finger.
    if (byClick)
        return;
    if (form_.acceptsInput())
        Grid1->first();
    Grid1->activateCell(row - 1, column - 1);
}

} // namespace qn
