/*
 * Shows the tables of an area as a touch map, runs commands on them and, through
 * restaurantRoutine(), opens the example's window. TableScreen passes itself to map_ as its host
 * and answers with dialogs, rows and colours. The view's run mode is the switch its methods share:
 * at 0 the rows come from the store, from 1 up they come from the layout editor. map_.state
 * carries the current area and command between the steps. For a split, splitTable() asks for the
 * number of tables and splitPlaces() finds room for them.
 */
#include "restaurant/table_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/open_orders.h"
#include "orderpad/table_look.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "restaurant/area_screen.h"
#include "restaurant/layout_editor.h"
#include "restaurant/order_screen.h"
#include "restaurant/restaurant_data.h"
#include "restaurant/screen_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace qn::restaurant {

namespace {
// The class name is the translation context, so it must stay the same as the "TableMapTexts" given
// to QT_TRANSLATE_NOOP in the constructor below.
struct TableMapTexts {
    Q_DECLARE_TR_FUNCTIONS(TableMapTexts)
};
} // namespace

using orderpad::TableCommand;

// The command texts are only marked for translation here, while the legend texts are translated at
// once. Change has a second hint for its second touch; the commands that end with true are those
// whose hint asks for Carry out after the tables are touched.
TableScreen::TableScreen(Runtime& runtime, bool onServer, QWidget* parent)
    : MapScreen(
          runtime, onServer,
          {{TableCommand::Order, QT_TRANSLATE_NOOP("TableMapTexts", "Order"), "cmdorder",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch a table to start its order")},
           {TableCommand::Change, QT_TRANSLATE_NOOP("TableMapTexts", "Change table"), "cmdchange",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the table to move"),
            QT_TRANSLATE_NOOP("TableMapTexts", "Now touch the free table to move to")},
           {TableCommand::Split, QT_TRANSLATE_NOOP("TableMapTexts", "Split / undo"), "cmdsplit",
            QT_TRANSLATE_NOOP("TableMapTexts",
                              "Touch a table to split it; touch the main table of a split to undo it")},
           {TableCommand::Clear, QT_TRANSLATE_NOOP("TableMapTexts", "Clear"), "cmdclear",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the tables, then press Carry out"), nullptr, true},
           {TableCommand::Reserve, QT_TRANSLATE_NOOP("TableMapTexts", "Reserve"), "cmdreserve",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the tables, then press Carry out"), nullptr, true},
           {TableCommand::Merge, QT_TRANSLATE_NOOP("TableMapTexts", "Merge"), "cmdmerge",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the main table and the tables to merge, then press Carry out"),
            nullptr, true}},
          {{TableMapTexts::tr("Free"), tableColours.empty},
           {orderpad::shownState(orderpad::state::dining, runtime.isEnglish()), tableColours.dining},
           {orderpad::shownState(orderpad::state::paid, runtime.isEnglish()), tableColours.paid},
           {orderpad::shownState(orderpad::state::reserved, runtime.isEnglish()), tableColours.reserved}},
          parent),
      map_(store_, *this) {
    setObjectName("tablemap");
    setWindowTitle(TableMapTexts::tr("Table map"));
    commandLayout_->addSpacing(24);
    if (onServer) {
        // The next table touched is locked for checkout, or unlocked.
        lock_ = touchButton(runtime_.text("鎖定處理", "Lock handling"), "cmdlock", commandBar_);
        lock_->setCheckable(true);
        connect(lock_, &QPushButton::toggled, this, [this](bool on) {
            if (on)
                choose(TableCommand::Order);
            hint();
        });
        commandLayout_->addWidget(lock_);
        // Pressing a command ends the lock handling. The signal is clicked and not toggled,
        // because setChecked() does not emit clicked: a command button checked from code, as may
        // follow from choose() above, leaves the lock on.
        for (const TableCommand other : {TableCommand::Order, TableCommand::Change, TableCommand::Split,
                                         TableCommand::Clear, TableCommand::Reserve, TableCommand::Merge})
            connect(command(other), &QPushButton::clicked, lock_, [this] { lock_->setChecked(false); });
    }
    layout_ = touchButton(TableMapTexts::tr("Layout"), "cmdlayout", commandBar_);
    connect(layout_, &QPushButton::clicked, this, [this] {
        // hint() looks at the lock before the layout mode, so a lock left on would hide the layout
        // hints.
        if (lock_)
            lock_->setChecked(false);
        enterLayout();
    });
    commandLayout_->addWidget(layout_);
    editor_ = new LayoutEditor{runtime_, store_, *view_, map_.state, this};
    editor_->hide();
    middle_->addWidget(editor_);
    connect(editor_, &LayoutEditor::changed, this, [this] { redraw(); });
    connect(editor_, &LayoutEditor::finished, this, [this] { leaveLayout(); });
    // The layout hint depends on map_.state.resizing, so it is set anew after either button.
    for (QPushButton* toggle : {editor_->moveButton(), editor_->sizeButton()})
        connect(toggle, &QPushButton::clicked, this, [this] { hint(); });
    // Comes last, when lock_, layout_ and editor_, which the methods below use, have been set.
    start();
}

// In the layout mode the editor can refuse the change of area. map_.state.area still holds the old
// area then, and its button is checked again so that the buttons agree with the map.
void TableScreen::showArea(const QString& code) {
    if (view_->runMode() >= 1) {
        if (!editor_->mayLeave()) {
            area(map_.state.area)->setChecked(true);
            return;
        }
        if (const Result<> loaded = editor_->load(code); !loaded)
            msgbox(runtime_, "S " + loaded.error().message);
    }
    map_.state.oldPkno = 0;
    MapScreen::showArea(code);
}

// In the layout mode the map shows the editor's rows.
Result<std::vector<Row>> TableScreen::tables() {
    if (view_->runMode() >= 1)
        return editor_->rows();
    return store_.rows(orderpad::table::tstable, {{"areano", map_.state.area}}, {"line_no"});
}

orderpad::TableLook TableScreen::look(const Row& table, const QDateTime& now) const {
    return orderpad::lookOf(table, runtime_.settings(), now, tableColours);
}

// The editor loads first, so a failure returns with the map still in its normal mode. The run mode
// must be 1 before redraw(), because tables() goes by it to choose the editor's rows. The timer
// stays off until leaveLayout() starts it again.
void TableScreen::enterLayout() {
    if (const Result<> loaded = editor_->load(map_.state.area); !loaded) {
        msgbox(runtime_, "S " + loaded.error().message);
        return;
    }
    choose(TableCommand::Order);
    // A finger on the room moves the tables now, not the room.
    QScroller::ungrabGesture(room_->viewport());
    view_->setRunMode(1);
    setTimer(false);
    commandBar_->hide();
    legend_->hide();
    editor_->show();
    redraw();
}

// Undoes enterLayout(): the room scrolls under the finger again, and the run mode is back at 0
// before redraw(), so that tables() reads the store.
void TableScreen::leaveLayout() {
    QScroller::grabGesture(room_->viewport(), QScroller::TouchGesture);
    view_->setRunMode(0);
    view_->clearMarks();
    map_.state.layoutPkno = 0;
    editor_->hide();
    commandBar_->show();
    legend_->show();
    setTimer(true);
    redraw();
}

std::optional<Row> TableScreen::layoutRow(std::int64_t pkno) {
    return editor_->row(pkno);
}

void TableScreen::showLayout(const Row& table) {
    editor_->fill(table);
}

// lock_ is made only on the server; elsewhere it is null and the answer is false.
bool TableScreen::isHandlingLocks() const {
    return lock_ && lock_->isChecked();
}

// Needs lock_, so it may be called only where isHandlingLocks() can be true. Unchecking the button
// also sets the hint anew through its toggled handler.
void TableScreen::endLockHandling() {
    lock_->setChecked(false);
}

void TableScreen::hint() {
    if (isHandlingLocks())
        hint_->setText(runtime_.text("鎖定處理", "Lock handling"));
    else if (view_->runMode() >= 1)
        hint_->setText(map_.state.resizing
                           ? TableMapTexts::tr("Drag the chosen table, or use the arrow keys, to move or resize it")
                           : TableMapTexts::tr("Touch the table to lay out"));
    else
        MapScreen::hint();
}

// Whatever map_.carryOut() returns, the screen goes back to Order, starts the timer and redraws.
void TableScreen::carryOut() {
    guard_.run(runtime_, [&] { return map_.carryOut(); });
    map_.state.command = TableCommand::Order;
    choose(TableCommand::Order);
    setTimer(true);
    redraw();
}

// The numbers, button texts and object names run in parallel, so index 1 gives "S02". Cancelling
// gives an empty number, and the second part of the answer is empty in either case.
orderpad::TableMapHost::Operator TableScreen::checkOperator(bool) {
    const QStringList numbers{"S01", "S02", "S03"};
    const std::optional<int> chosen =
        chooseAmong(this, "class2", TableMapTexts::tr("Operator"),
                    {TableMapTexts::tr("Mei S01"), TableMapTexts::tr("Ming S02"), TableMapTexts::tr("Hua S03")},
                    {"op1", "op2", "op3"});
    return {chosen ? numbers[*chosen] : QString{}, QString{}};
}

// exec() returns when the order screen closes, so the screen can live on the stack.
void TableScreen::takeOrder(const orderpad::OrderRequest& request) {
    OrderScreen order{runtime_, store_.onServer(), request, this};
    order.exec();
}

// Returns the places of the new tables, with the table being split first, or nothing if the
// operator cancels or the map has no room. Nothing is stored here.
std::optional<std::vector<orderpad::SplitTable>> TableScreen::splitTable(const QString& tableno, const QString&,
                                                                         std::int64_t pkno) {
    const std::optional<int> chosen =
        chooseAmong(this, "sptable", TableMapTexts::tr("Split %1").arg(tableno),
                    {TableMapTexts::tr("Into 2 tables"), TableMapTexts::tr("Into 3 tables")}, {"split2", "split3"});
    if (!chosen)
        return std::nullopt;
    // The choices start at two tables: index 0 means 2 and index 1 means 3.
    const int count = *chosen + 2;
    const orderpad::TableButtonWidget* button = view_->button(pkno);
    std::vector<QRect> others;
    // The table's own button is left out, since the new tables may take its place.
    for (const orderpad::TableButtonWidget* other : view_->buttons())
        if (other != button)
            others.push_back(other->geometry());
    // Without a button for pkno, the search starts from a 150 by 110 place in the top left corner.
    const std::vector<QRect> places =
        splitPlaces(button ? button->geometry() : QRect{0, 0, 150, 110}, count, others, view_->rect());
    if (places.empty()) {
        msgbox(runtime_,
               "S " + TableMapTexts::tr("The map has no free room for %1 tables here; move the tables apart first.")
                          .arg(count));
        return std::nullopt;
    }
    std::vector<orderpad::SplitTable> laidOut;
    laidOut.reserve(count);
    for (int at = 0; at < count; ++at) {
        const QRect& place = places[at];
        // The first part keeps the table's number and the others add a suffix: "A5" split in three
        // gives "A5", "A5-1" and "A5-2". The place goes in as top, left, width, height.
        laidOut.push_back({at == 0 ? tableno : tableno + u'-' + QString::number(at), Decimal{place.top()},
                           Decimal{place.left()}, Decimal{place.width()}, Decimal{place.height()}, 2});
    }
    return laidOut;
}

// The tables of a split share the table's place, two abreast, in as many rows as they need: as tall as the room
// around the table allows, and never smaller than a finger. Where even that block would reach another table or leave
// the map, it moves by the least distance that clears it.
std::vector<QRect> splitPlaces(QRect place, int count, const std::vector<QRect>& others, QRect bounds) {
    constexpr int gap = 6, smallest = 60;
    // The row count rounds up: 3 tables in 2 columns give (3 + 1) / 2 = 2 rows.
    const int columns = count < 2 ? 1 : 2, rows = (count + columns - 1) / columns;
    // A place 150 wide gives two tables of (150 - 6) / 2 = 72. One 100 wide would give 47, which
    // is raised to 60, so the block becomes 126 wide and sticks out of the old place.
    const int width = std::max((place.width() - (columns - 1) * gap) / columns, smallest);
    const auto blockOf = [&](int height) {
        return QSize{columns * width + (columns - 1) * gap, rows * height + (rows - 1) * gap};
    };
    // The block is widened by the gap on each side for the test against other tables, but not for
    // the test against the map, so it may lie right at the map's edge.
    const auto isFree = [&](QPoint at, QSize block) {
        const QRect room{at, block};
        return bounds.contains(room) && std::ranges::none_of(others, [&](const QRect& other) {
                   return room.adjusted(-gap, -gap, gap, gap).intersects(other);
               });
    };
    int height = std::max(place.height(), smallest);
    // height is that of one row, so a block of two rows loses 4 for each step. A table 110 high
    // split in three starts with a block of 2 * 110 + 6 = 226 and can shrink to 126.
    while (height > smallest && !isFree(place.topLeft(), blockOf(height)))
        height -= 2;
    // Steps of 2 from an odd height can pass the limit: 61 goes to 59 and is put back to 60.
    height = std::max(height, smallest);
    const QSize block = blockOf(height);
    std::optional<QPoint> best;
    if (isFree(place.topLeft(), block)) {
        best = place.topLeft();
    } else {
        const auto distance = [&](QPoint at) { return (at - place.topLeft()).manhattanLength(); };
        // QRect::bottom() and right() are the last pixels inside, hence the + 1, which lets a
        // block end exactly at the edge.
        for (int y = bounds.top(); y + block.height() <= bounds.bottom() + 1; y += 2)
            for (int x = bounds.left(); x + block.width() <= bounds.right() + 1; x += 2)
                if (const QPoint at{x, y}; (!best || distance(at) < distance(*best)) && isFree(at, block))
                    best = at;
    }
    // An empty result means that no spot on the map is free even at this height; splitTable()
    // turns it into a message.
    if (!best)
        return {};
    std::vector<QRect> places;
    places.reserve(count);
    // Fills row by row. With tables 72 wide, the second lies 78 to the right of the first, and the
    // third starts the next row below the first.
    for (int at = 0; at < count; ++at)
        places.push_back(
            {*best + QPoint{(at % columns) * (width + gap), (at / columns) * (height + gap)}, QSize{width, height}});
    return places;
}

} // namespace qn::restaurant

namespace qn {

Routine restaurantRoutine() {
    return {"restaurant", Routine::Form,
            [](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
                restaurant::useRestaurantSettings(runtime);
                const bool onServer = runtime.settings().variable("_xconnectionid").integer() > 0;
                // The first argument picks the screen: "area" in upper or lower case, with blanks
                // around it ignored, opens the area map, and other text the table map.
                const bool area = trim(textArgument(arguments, 0)).compare("area", Qt::CaseInsensitive) == 0;
                // The restaurant's folder leads the search path while its screens are open.
                const QStringList searchPath = runtime.paths().searchPath();
                // Set up before makeRestaurantTables() changes the path, so the old path also
                // comes back when TRY returns early with an error. The window is declared later
                // and so destroyed earlier, while the restaurant's folder still leads.
                const auto restore = qScopeGuard([&] { runtime.paths().setSearchPath(searchPath); });
                if (!onServer)
                    TRY(restaurant::makeRestaurantTables(runtime, area ? restaurant::MapLayout::Area
                                                                       : restaurant::MapLayout::OneATable));
                QDialog window;
                window.setObjectName("restaurant");
                window.setWindowTitle(area ? restaurant::TableMapTexts::tr("Restaurant area map")
                                           : restaurant::TableMapTexts::tr("Restaurant table map"));
                auto* layout = new QVBoxLayout{&window};
                layout->setContentsMargins({});
                if (area)
                    layout->addWidget(new restaurant::AreaScreen{runtime, onServer, &window});
                else
                    layout->addWidget(new restaurant::TableScreen{runtime, onServer, &window});
                // The size the window takes when it is no longer maximized.
                window.resize(1366, 768);
                // A station fills its screen, title bar and all.
                window.setWindowState(Qt::WindowMaximized);
                window.exec();
                return Value{};
            },
            QT_TRANSLATE_NOOP("Menu", "Restaurant tables and ordering")};
}

} // namespace qn
