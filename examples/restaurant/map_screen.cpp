/*
 * Builds the frame that the restaurant's table maps share and keeps it in step with the state that
 * `mapState()` returns. The constructor lays out the widgets; `start`, called once the derived
 * screen stands, shows the first floor and starts the timer. Clicks on areas and commands write to
 * the state, touches on a table go through `guard_` to the derived `touch`, and `redraw` draws the
 * rows from `tables()` with the appearance from `look()`. `hint` then puts the command and its
 * picks into words.
 */
#include "restaurant/map_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/tr.h"
#include "restaurant/screen_parts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace qn::restaurant {

namespace {
struct TableMapTexts {
    Q_DECLARE_TR_FUNCTIONS(TableMapTexts)
};
} // namespace

using orderpad::TableCommand;
using orderpad::TableMapState;

// Must not draw: `mapState()`, `tables()` and `look()` are pure virtual here and answer only once
// the derived class is built. That is why the first drawing waits for `start`.
MapScreen::MapScreen(Runtime& runtime, bool onServer, const std::vector<CommandButton>& commands,
                     const QList<std::pair<QString, int>>& legend, QWidget* parent)
    : QWidget(parent), runtime_(runtime), store_(runtime, onServer), commands_(commands) {
    resize(1366, 768);
    auto* layout = new QVBoxLayout{this};
    auto* bar = new QHBoxLayout;
    areas_ = new QButtonGroup{this};
    for (const auto& [code, name] :
         {std::pair{"A", TableMapTexts::tr("1st floor")}, std::pair{"B", TableMapTexts::tr("2nd floor")}}) {
        QPushButton* button = touchButton(name, QString{"area"} + code, this);
        button->setCheckable(true);
        areas_->addButton(button);
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, code] { showArea(code); });
    }
    bar->addSpacing(24);
    commandBar_ = new QWidget{this};
    commandLayout_ = new QHBoxLayout{commandBar_};
    commandLayout_->setContentsMargins({});
    commandGroup_ = new QButtonGroup{this};
    for (const CommandButton& each : commands) {
        QPushButton* button = touchButton(TableMapTexts::tr(each.text), each.name, commandBar_);
        button->setCheckable(true);
        // The button's id is the value of its `TableCommand`, which `idClicked`, `command`,
        // `start` and `redraw` turn back into the command.
        commandGroup_->addButton(button, static_cast<int>(each.command));
        commandLayout_->addWidget(button);
    }
    connect(commandGroup_, &QButtonGroup::idClicked, this, [this](int id) { choose(static_cast<TableCommand>(id)); });
    carryOut_ = touchButton(TableMapTexts::tr("Carry out"), "carryout", commandBar_);
    connect(carryOut_, &QPushButton::clicked, this, [this] { carryOut(); });
    commandLayout_->addWidget(carryOut_);
    bar->addWidget(commandBar_);
    bar->addStretch();
    layout->addLayout(bar);

    hint_ = new QLabel{this};
    hint_->setObjectName("stextbox1");
    QFont font = hint_->font();
    font.setPointSize(13);
    hint_->setFont(font);
    layout->addWidget(hint_);
    middle_ = new QHBoxLayout;
    // The room scrolls, by finger too, when its tables reach beyond it.
    room_ = new QScrollArea{this};
    room_->setObjectName("room");
    room_->setWidgetResizable(true);
    room_->setFrameShape(QFrame::NoFrame);
    room_->setMinimumSize(900, 480);
    view_ = new orderpad::TableMapView{room_};
    QPalette floor = view_->palette();
    floor.setColor(QPalette::Window, QColor{250, 246, 236});
    view_->setPalette(floor);
    view_->setAutoFillBackground(true);
    room_->setWidget(view_);
    QScroller::grabGesture(room_->viewport(), QScroller::TouchGesture);
    middle_->addWidget(room_, 1);
    layout->addLayout(middle_, 1);
    connect(view_, &orderpad::TableMapView::touched, this, [this](const orderpad::TableButton& table) {
        // `touch` may change the picks or the first table of a change without drawing the map, so
        // the hint is written anew after each touch.
        guard_.run(runtime_, [&] { return touch(table); });
        hint();
    });
    legend_ = legendOf(legend, this);
    layout->addWidget(legend_);

    timer_.setObjectName("timer1");
    // Half a minute, in milliseconds.
    timer_.setInterval(30'000);
    connect(&timer_, &QTimer::timeout, this, [this] { redraw(); });
}

// Checking a button by code emits no click, so the area is shown by a call of its own. The first
// area button is "A", the same floor that is shown. The commands must include one whose value is
// 0, as its button is used without a test for null.
void MapScreen::start() {
    areas_->buttons().front()->setChecked(true);
    commandGroup_->button(0)->setChecked(true);
    showArea("A");
    timer_.start();
}

// Null when the map does not offer the command.
QPushButton* MapScreen::command(TableCommand command) const {
    return static_cast<QPushButton*>(commandGroup_->button(static_cast<int>(command)));
}

QPushButton* MapScreen::area(const QString& code) const {
    return findChild<QPushButton*>("area" + code);
}

// Only the picks and their marks go. The command and `oldPkno` stay, so a table change begun on
// one floor can find its second table on the other.
void MapScreen::showArea(const QString& code) {
    mapState().area = code;
    mapState().picks.clear();
    view_->clearMarks();
    redraw();
}

// A failed read shows its message and leaves the tables as last drawn. The time is taken once, so
// all the tables are judged by the same moment.
void MapScreen::redraw() {
    const Result<std::vector<Row>> rows = tables();
    const QDateTime now = runtime_.clock().now();
    if (rows) {
        view_->draw(*rows, [&](const Row& table) { return look(table, now); });
        QRect extent;
        for (const orderpad::TableButtonWidget* table : view_->buttons())
            extent |= table->geometry();
        constexpr int margin = 12;
        // Makes the scroll area offer bars when tables lie beyond the window. `right()` is the
        // last pixel inside, hence the 1: a table at 1300 with width 80 ends at 1379, giving a
        // width of 1392. With no tables the empty rectangle ends at -1, which gives 12.
        view_->setMinimumSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
    } else
        msgbox(runtime_, "S " + rows.error().message);
    // The state may have changed its command without a click, so the button follows it. This does
    // not run `choose`, and the picks stay.
    if (QAbstractButton* chosen = commandGroup_->button(static_cast<int>(mapState().command)))
        chosen->setChecked(true);
    hint();
}

// A new command starts from nothing: a first table or a main table left from the command before
// would otherwise be taken as its own.
void MapScreen::choose(TableCommand command) {
    mapState().command = command;
    mapState().picks.clear();
    mapState().oldPkno = 0;
    mapState().mergeTableno.clear();
    view_->clearMarks();
    hint();
}

// A command that is not among this map's commands leaves the hint and the button as they are.
void MapScreen::hint() {
    const TableMapState& state = mapState();
    const auto now = std::ranges::find(commands_, state.command, &CommandButton::command);
    if (now == commands_.end())
        return;
    QString text = TableMapTexts::tr(state.oldPkno != 0 && now->again ? now->again : now->hint);
    // The picks by their table numbers, as the waiter knows them; a merge names its main table first.
    QStringList picked;
    // `picks` holds keys separated by commas, which are looked up among the drawn buttons; a key
    // without a button is left out of the text.
    for (const QString& pkno : state.picks.split(u',', Qt::SkipEmptyParts))
        if (const orderpad::TableButtonWidget* table = view_->button(pkno.toLongLong()))
            picked << table->table().tableno;
    // With main table 5 and tables 6 and 7 picked, the text ends in ": main table 5, merged 6, 7".
    if (state.command == TableCommand::Merge && !state.mergeTableno.isEmpty())
        text += TableMapTexts::tr(": main table %1, merged %2")
                    .arg(state.mergeTableno, picked.isEmpty() ? TableMapTexts::tr("none yet") : picked.join(", "));
    else if (now->picks && !picked.isEmpty())
        text += TableMapTexts::tr(": picked %1").arg(picked.join(", "));
    hint_->setText(text);
    // Depends on the command alone, so `carryOut` can also be called with nothing picked.
    carryOut_->setEnabled(now->picks);
}

// Switching on a timer that already runs begins its 30 seconds again.
void MapScreen::setTimer(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void MapScreen::mark(std::int64_t pkno, orderpad::TableMark mark) {
    view_->mark(pkno, mark);
}

// The part of the host name before the first "#": "till#2" gives "till", and a name without one is
// kept whole.
QString MapScreen::computerName() const {
    return QHostInfo::localHostName().section(u'#', 0, 0);
}

} // namespace qn::restaurant
