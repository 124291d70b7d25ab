#include "restaurant/area_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/positions.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "restaurant/order_screen.h"
#include "restaurant/screen_parts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::restaurant {

using orderpad::groupColumn;
using orderpad::TableCommand;
using sales::textOf;

AreaScreen::AreaScreen(Runtime& runtime, bool onServer, QWidget* parent)
    : QWidget(parent), runtime_(runtime), store_(runtime, onServer), map_(store_, *this) {
    setObjectName("areamap");
    setWindowTitle("區域桌位圖");
    resize(1366, 768);
    auto* layout = new QVBoxLayout{this};
    auto* bar = new QHBoxLayout;
    areas_ = new QButtonGroup{this};
    for (const auto& [code, name] : {std::pair{"A", "一樓"}, std::pair{"B", "二樓"}}) {
        QPushButton* button = touchButton(name, QString{"area"} + code, this);
        button->setCheckable(true);
        areas_->addButton(button);
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, code] { showArea(code); });
    }
    bar->addSpacing(24);
    commands_ = new QButtonGroup{this};
    for (const auto& [command, text, name] :
         {std::tuple{TableCommand::Order, "點餐", "cmdorder"}, std::tuple{TableCommand::Change, "換桌", "cmdchange"},
          std::tuple{TableCommand::Clear, "清桌", "cmdclear"}}) {
        QPushButton* button = touchButton(text, name, this);
        button->setCheckable(true);
        commands_->addButton(button, static_cast<int>(command));
        bar->addWidget(button);
    }
    connect(commands_, &QButtonGroup::idClicked, this, [this](int id) { choose(static_cast<TableCommand>(id)); });
    carryOut_ = touchButton("執行", "carryout", this);
    connect(carryOut_, &QPushButton::clicked, this, [this] { carryOut(); });
    bar->addWidget(carryOut_);
    bar->addStretch();
    layout->addLayout(bar);

    hint_ = new QLabel{this};
    hint_->setObjectName("stextbox1");
    QFont font = hint_->font();
    font.setPointSize(13);
    hint_->setFont(font);
    layout->addWidget(hint_);
    view_ = new orderpad::TableMapView{this};
    view_->setMinimumSize(900, 480);
    QPalette floor = view_->palette();
    floor.setColor(QPalette::Window, QColor{244, 248, 240});
    view_->setPalette(floor);
    layout->addWidget(view_, 1);
    connect(view_, &orderpad::TableMapView::touched, this, [this](const orderpad::TableButton& table) {
        guard_.run(runtime_, [&] { return map_.touch(table); });
        hint();
    });
    layout->addWidget(legendOf({{"空桌", tableColours.empty},
                                {runtime_.text(orderpad::state::dining, "Dine In"), tableColours.dining},
                                {"併桌用餐", tableColours.merged}},
                               this));

    timer_.setObjectName("timer1");
    timer_.setInterval(30'000);
    connect(&timer_, &QTimer::timeout, this, [this] { redraw(); });
    areas_->buttons().front()->setChecked(true);
    commands_->button(0)->setChecked(true);
    showArea("A");
    timer_.start();
}

QPushButton* AreaScreen::command(TableCommand command) const {
    return static_cast<QPushButton*>(commands_->button(static_cast<int>(command)));
}

QPushButton* AreaScreen::area(const QString& code) const {
    return findChild<QPushButton*>("area" + code);
}

// A table change may go on to the other floor: its source stays chosen.
void AreaScreen::showArea(const QString& code) {
    map_.state.area = code;
    map_.state.picks.clear();
    view_->clearMarks();
    redraw();
    if (map_.state.oldPkno != 0 && map_.state.oldTableno.left(1) == code)
        view_->mark(map_.state.oldPkno, orderpad::TableMark::Picked);
}

void AreaScreen::redraw() {
    const auto tables = [&]() -> Result<std::vector<Row>> {
        const std::optional<Row> row = TRY(store_.first(orderpad::table::areaMap, {{"areano", map_.state.area}}));
        return row ? orderpad::areaTables(*row, runtime_.settings().is(setting::english, '!')) : std::vector<Row>{};
    }();
    const QDateTime now = runtime_.clock().now();
    if (tables)
        view_->draw(*tables, [&](const Row& table) {
            return orderpad::areaLookOf(table, runtime_.settings(), now, tableColours);
        });
    else
        msgbox(runtime_, "S " + tables.error().message);
    if (QAbstractButton* chosen = commands_->button(static_cast<int>(map_.state.command)))
        chosen->setChecked(true);
    hint();
}

void AreaScreen::choose(TableCommand command) {
    map_.state.command = command;
    map_.state.picks.clear();
    map_.state.oldPkno = 0;
    view_->clearMarks();
    hint();
}

void AreaScreen::hint() {
    QString text;
    switch (map_.state.command) {
    case TableCommand::Order:
        text = "點選桌位開始點餐";
        break;
    case TableCommand::Change:
        text = map_.state.oldPkno ? "再點選要換去的空桌，可先換樓層" : "點選要換桌的桌位";
        break;
    default:
        text = "點選要清的桌位後按「執行」" +
               (map_.state.picks.isEmpty() ? QString{} : "：已選 " + map_.state.picks.mid(1));
    }
    hint_->setText(text);
    carryOut_->setEnabled(map_.state.command == TableCommand::Clear);
}

Result<std::int64_t> AreaScreen::groupOf(const QString& area, const QString& tableno) {
    const Row row = TRY(store_.first(orderpad::table::areaMap, {{"areano", area}})).value_or(Row{});
    for (int group = 1; group <= orderpad::areaGroups; ++group)
        if (textOf(row, TRY(groupColumn("tabno", group))) == trim(tableno))
            return group;
    return fail(Error::Missing, "區域" + area + "沒有桌位" + tableno);
}

// Clearing is the screen's own work over the picks: the tables become free and their open orders go.
void AreaScreen::carryOut() {
    guard_.run(runtime_, [&]() -> Result<> {
        const QString area = map_.state.area, tables = store_.nameOf(orderpad::table::areaMap);
        const Row row = TRY(store_.first(orderpad::table::areaMap, {{"areano", area}})).value_or(Row{});
        Transaction transaction{*TRY(store_.store())};
        for (const QString& pick : map_.state.picks.split(u',', Qt::SkipEmptyParts)) {
            const std::int64_t group = pick.toLongLong();
            const QString tableno = textOf(row, TRY(groupColumn("tabno", group)));
            TRY(store_.execute("delete from " + store_.nameOf(orderpad::table::toutp) + " where deskno = ?",
                               {tableno}));
            QString clear = TRY(groupColumn("ttime", group)) + " = '', " + TRY(groupColumn("tmqty", group)) + " = 0, " +
                            TRY(groupColumn("tamo", group)) + " = 0";
            if (const QString master = TRY(groupColumn("btrem", group)); row.structure().has(master))
                clear += ", " + master + " = ''";
            TRY(store_.execute("update " + tables + " set " + clear + " where areano = ?", {area}));
        }
        TRY(transaction.commit());
        return {};
    });
    choose(TableCommand::Order);
    setTimer(true);
    redraw();
}

// The ordering screen seats the table in its area's row, the columns of its group.
void AreaScreen::takeOrder(const orderpad::OrderRequest& request) {
    OrderScreen order{runtime_, store_.onServer(), request, this};
    order.setSeating([this, request](orderpad::PadStore& store, Decimal total, int diners) -> Result<> {
        const std::int64_t group = TRY(groupOf(request.area, request.tableno));
        const QString time = TRY(groupColumn("ttime", group));
        const std::int64_t met =
            TRY(store.execute("update " + store.nameOf(orderpad::table::areaMap) + " set " + time +
                                  " = case when rtrim(coalesce(" + time + ", '')) = '' then ? else " + time + " end, " +
                                  TRY(groupColumn("tmqty", group)) + " = ?, " + TRY(groupColumn("tamo", group)) +
                                  " = coalesce(" + TRY(groupColumn("tamo", group)) + ", 0) + ? where areano = ?",
                              {request.time, diners, total, request.area}));
        if (met == 0)
            return fail(Error::Missing, "區域" + request.area + "不在了");
        return {};
    });
    order.exec();
}

void AreaScreen::setTimer(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void AreaScreen::mark(std::int64_t pkno, orderpad::TableMark mark) {
    view_->mark(pkno, mark);
}

QString AreaScreen::computerName() const {
    return QHostInfo::localHostName().section(u'#', 0, 0);
}

} // namespace qn::restaurant
