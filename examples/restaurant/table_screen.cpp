#include "restaurant/table_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/table_look.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "restaurant/order_screen.h"
#include "restaurant/restaurant_data.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::restaurant {

using orderpad::TableCommand;

namespace {

const orderpad::StateColours colours{0xE6E6E6, 0x70B8F5, 0x90E090, 0xE0A0E0, 0x60C0F0};

QPushButton* touchButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton{text, parent};
    button->setObjectName(name);
    button->setMinimumSize(104, 60);
    QFont font = button->font();
    font.setPointSize(13);
    button->setFont(font);
    return button;
}

/// A modal choice among buttons; the index of the one pressed, or none.
std::optional<int> chooseAmong(QWidget* parent, const QString& name, const QString& title, const QStringList& choices,
                               const QStringList& names) {
    QDialog form{parent};
    form.setObjectName(name);
    form.setWindowTitle(title);
    auto* layout = new QHBoxLayout{&form};
    std::optional<int> chosen;
    for (int at = 0; at < choices.size(); ++at) {
        QPushButton* button = touchButton(choices[at], names[at], &form);
        QObject::connect(button, &QPushButton::clicked, &form, [&, at] {
            chosen = at;
            form.accept();
        });
        layout->addWidget(button);
    }
    QPushButton* cancel = touchButton("取消", "cancelbtn", &form);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    layout->addWidget(cancel);
    form.exec();
    return chosen;
}

} // namespace

TableScreen::TableScreen(Runtime& runtime, bool onServer, QWidget* parent)
    : QWidget(parent), runtime_(runtime), store_(runtime, onServer), map_(store_, *this) {
    setObjectName("tablemap");
    setWindowTitle("桌位圖");
    resize(1366, 768);
    auto* layout = new QVBoxLayout{this};

    auto* bar = new QHBoxLayout;
    areas_ = new QButtonGroup{this};
    for (const auto& [code, name] : {std::pair{"A", "一樓"}, std::pair{"B", "二樓"}}) {
        QPushButton* button = touchButton(name, QString{"area"} + code, this);
        button->setCheckable(true);
        button->setProperty("area", code);
        areas_->addButton(button);
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, code] { showArea(code); });
    }
    bar->addSpacing(24);
    commands_ = new QButtonGroup{this};
    const std::vector<std::tuple<TableCommand, QString, QString>> commands{
        {TableCommand::Order, "點餐", "cmdorder"},      {TableCommand::Change, "換桌", "cmdchange"},
        {TableCommand::Split, "拆桌/還原", "cmdsplit"}, {TableCommand::Clear, "清桌", "cmdclear"},
        {TableCommand::Reserve, "保留", "cmdreserve"},  {TableCommand::Merge, "併桌", "cmdmerge"}};
    for (const auto& [command, text, name] : commands) {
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
    view_->setMinimumSize(1200, 480);
    QPalette floor = view_->palette();
    floor.setColor(QPalette::Window, QColor{250, 246, 236});
    view_->setPalette(floor);
    layout->addWidget(view_, 1);
    connect(view_, &orderpad::TableMapView::touched, this, [this](const orderpad::TableButton& table) {
        guard_.run(runtime_, [&] { return map_.touch(table); });
        hint();
    });

    auto* legend = new QHBoxLayout;
    for (const auto& [text, colour] : {std::pair{"空桌", colours.empty}, std::pair{"用餐中", colours.dining},
                                       std::pair{"已結帳", colours.paid}, std::pair{"保留中", colours.reserved}}) {
        auto* swatch = new QLabel{text, this};
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setMinimumSize(90, 28);
        swatch->setStyleSheet(QString{"background: #%1; border: 1px solid gray;"}.arg(
            QColor{colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}.name().mid(1)));
        legend->addWidget(swatch);
    }
    legend->addStretch();
    layout->addLayout(legend);

    timer_.setObjectName("timer1");
    timer_.setInterval(30'000);
    connect(&timer_, &QTimer::timeout, this, [this] { redraw(); });
    areas_->buttons().front()->setChecked(true);
    commands_->button(0)->setChecked(true);
    showArea("A");
    timer_.start();
}

QPushButton* TableScreen::command(TableCommand command) const {
    return static_cast<QPushButton*>(commands_->button(static_cast<int>(command)));
}

QPushButton* TableScreen::area(const QString& code) const {
    return findChild<QPushButton*>("area" + code);
}

void TableScreen::showArea(const QString& code) {
    map_.state.area = code;
    map_.state.picks.clear();
    map_.state.oldPkno = 0;
    view_->clearMarks();
    redraw();
}

// Also while a touch runs: its commands redraw the map when they have changed rows.
void TableScreen::redraw() {
    const Result<std::vector<Row>> tables =
        store_.rows(orderpad::table::tstable, {{"areano", map_.state.area}}, {"line_no"});
    if (tables)
        view_->draw(*tables, runtime_.settings(), runtime_.clock().now(), colours);
    else
        msgbox(runtime_, "S " + tables.error().message);
    if (QAbstractButton* chosen = commands_->button(static_cast<int>(map_.state.command)))
        chosen->setChecked(true);
    hint();
}

void TableScreen::choose(TableCommand command) {
    map_.state.command = command;
    map_.state.picks.clear();
    map_.state.oldPkno = 0;
    map_.state.mergeTableno.clear();
    view_->clearMarks();
    hint();
}

void TableScreen::hint() {
    QString text;
    switch (map_.state.command) {
    case TableCommand::Order:
        text = "點選桌位開始點餐";
        break;
    case TableCommand::Change:
        text = map_.state.oldPkno ? "再點選要換去的空桌" : "點選要換桌的桌位";
        break;
    case TableCommand::Split:
        text = "點選要拆的桌位；點選已拆的主桌可還原";
        break;
    default:
        text = "點選桌位後按「執行」" + (map_.state.picks.isEmpty() ? QString{} : "：已選 " + map_.state.picks.mid(1));
    }
    hint_->setText(text);
    carryOut_->setEnabled(map_.state.command == TableCommand::Clear || map_.state.command == TableCommand::Reserve ||
                          map_.state.command == TableCommand::Merge);
}

// Clearing, reserving and merging are the screen's own work over the picks.
void TableScreen::carryOut() {
    guard_.run(runtime_, [&]() -> Result<> {
        const QString tables = store_.nameOf(orderpad::table::tstable);
        QStringList picks = map_.state.picks.split(u',', Qt::SkipEmptyParts);
        Transaction transaction{*TRY(store_.store())};
        for (const QString& pick : picks) {
            const Parameters where{map_.state.area, pick.toLongLong()};
            if (map_.state.command == TableCommand::Clear) {
                const std::optional<Row> table = TRY(
                    store_.first(orderpad::table::tstable, {{"areano", map_.state.area}, {"pkno", pick.toLongLong()}}));
                if (table)
                    TRY(store_.execute("delete from " + store_.nameOf(orderpad::table::toutp) + " where deskno = ?",
                                       {sales::textOf(*table, "tableno")}));
                TRY(store_.execute("update " + tables +
                                       " set nowcond = '', intime = '', inpeople = 0, tamount = 0, prncond = 0, "
                                       "tablebind = 0, btableno = '' where areano = ? and pkno = ?",
                                   where));
            } else if (map_.state.command == TableCommand::Reserve) {
                TRY(store_.execute("update " + tables + " set nowcond = ? where areano = ? and pkno = ?",
                                   {orderpad::state::reserved, map_.state.area, pick.toLongLong()}));
            } else {
                TRY(store_.execute("update " + tables +
                                       " set tablebind = 1, btableno = ? where areano = ? and pkno = ?",
                                   {map_.state.mergeTableno, map_.state.area, pick.toLongLong()}));
            }
        }
        if (map_.state.command == TableCommand::Merge && !picks.isEmpty())
            TRY(store_.execute("update " + tables + " set tablebind = 1 where areano = ? and pkno = ?",
                               {map_.state.area, map_.state.mergePkno}));
        TRY(transaction.commit());
        return {};
    });
    map_.state.command = TableCommand::Order;
    choose(TableCommand::Order);
    setTimer(true);
    redraw();
}

orderpad::TableMapHost::Operator TableScreen::checkOperator(bool) {
    const QStringList numbers{"S01", "S02", "S03"};
    const std::optional<int> chosen =
        chooseAmong(this, "class2", "點餐員", {"小美 S01", "阿明 S02", "阿華 S03"}, {"op1", "op2", "op3"});
    return {chosen ? numbers[*chosen] : QString{}, QString{}};
}

void TableScreen::takeOrder(const orderpad::OrderRequest& request) {
    OrderScreen order{runtime_, store_.onServer(), request, this};
    order.exec();
}

std::optional<std::vector<orderpad::SplitTable>> TableScreen::splitTable(const QString& tableno, const QString&,
                                                                         std::int64_t pkno) {
    const std::optional<int> chosen =
        chooseAmong(this, "sptable", "拆桌 " + tableno, {"拆成 2 桌", "拆成 3 桌"}, {"split2", "split3"});
    if (!chosen)
        return std::nullopt;
    const orderpad::TableButtonWidget* button = view_->button(pkno);
    const QRect place = button ? button->geometry() : QRect{0, 0, 150, 110};
    const int count = *chosen + 2, width = std::max(place.width() / 2, 76);
    std::vector<orderpad::SplitTable> laidOut;
    laidOut.reserve(count);
    for (int at = 0; at < count; ++at)
        laidOut.push_back({at == 0 ? tableno : tableno + u'-' + QString::number(at), Decimal{place.top()},
                           Decimal{place.left() + at * (width + 6)}, Decimal{width}, Decimal{place.height()}, 2});
    return laidOut;
}

void TableScreen::setTimer(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void TableScreen::mark(std::int64_t pkno, orderpad::TableMark mark) {
    view_->mark(pkno, mark);
}

QString TableScreen::computerName() const {
    return QHostInfo::localHostName().section(u'#', 0, 0);
}

} // namespace qn::restaurant

namespace qn {

Routine restaurantRoutine() {
    return {"restaurant", Routine::Form,
            [](Runtime& runtime, const Arguments&) -> Result<Value> {
                restaurant::useRestaurantSettings(runtime);
                const bool onServer = runtime.settings().variable("_xconnectionid").integer() > 0;
                if (!onServer)
                    TRY(restaurant::makeRestaurantTables(runtime));
                QDialog window;
                window.setObjectName("restaurant");
                window.setWindowTitle("餐廳桌位圖");
                auto* layout = new QVBoxLayout{&window};
                layout->setContentsMargins({});
                layout->addWidget(new restaurant::TableScreen{runtime, onServer, &window});
                window.resize(1366, 768);
                window.exec();
                return Value{};
            },
            "餐廳桌位與點餐"};
}

} // namespace qn
