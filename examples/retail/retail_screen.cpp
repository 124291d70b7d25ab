#include "retail/retail_screen.h"

#include "core/decimals.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "retail/shop_tables.h"
#include "sales/catalogue.h"
#include "tiles/ui/goods_tile.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace qn::retail {

using tiles::Box;

namespace {

constexpr int columns = 4;
constexpr int pageSize = 12;

constexpr int boxPlaces = 8;

const QStringList lineColumns{"line_no", "goodno", "goodname", "tradeqty", "saleprice", "okind", "rem"};
const QStringList lineHeadings{"行", "貨號", "品名", "數量", "單價", "類", "備註"};

Cursor emptyDocument(const QString& clauses) {
    return Cursor::inMemory(*Structure::parse(clauses.split(", ")));
}

} // namespace

RetailScreen::RetailScreen(Runtime& runtime)
    : QDialog(runtime.mainWindow()), runtime_(runtime), saved_(runtime.settings()),
      savedSearchPath_(runtime.paths().searchPath()), pole_(runtime.paths(), false), digits_(runtime.paths(), true),
      scale_([this] { return grams_->value(); }) {
    setObjectName("retail");
    setWindowTitle("零售觸控銷售");
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildTop(), 0, 0, 1, 2);

    auto* page = new QWidget;
    grid_ = new QGridLayout(page);
    grid_->setSpacing(8);
    for (int i = 0; i < pageSize; ++i) {
        auto* tile = new tiles::GoodsTile(runtime.paths(), decimalsOf(runtime.settings()).price);
        tile->setObjectName(QString{"tile%1"}.arg(i + 1));
        connect(tile, &tiles::GoodsTile::touched, this, [this](const QString& goodno) { touch(goodno); });
        grid_->addWidget(tile, i / columns, i % columns);
        tiles_.push_back(tile);
    }
    layout->addWidget(page, 1, 0, 2, 1);

    lines_ = new QTableWidget(0, static_cast<int>(lineColumns.size()));
    lines_->setObjectName("grid1");
    lines_->setHorizontalHeaderLabels(lineHeadings);
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(lines_, 1, 1);
    layout->addWidget(buildTotals(), 2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 1);
    pole_.changed = digits_.changed = [this] { showDisplays(); };
}

RetailScreen::~RetailScreen() {
    runtime_.settings() = saved_;
    runtime_.paths().setSearchPath(savedSearchPath_);
    runtime_.cursors().close("outp_v");
    runtime_.cursors().close("opitem_v");
}

QWidget* RetailScreen::buildTop() {
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    kinds_ = new QComboBox;
    kinds_->setObjectName("tilekind");
    for (const TileKind& kind : tileKinds())
        kinds_->addItem(kind.caption + "  " + kind.name);
    customer_ = new QLineEdit;
    customer_->setObjectName("fgetkey2");
    customer_->setPlaceholderText("C001");
    invoiceKind_ = new QComboBox;
    invoiceKind_->setObjectName("getkey11");
    invoiceKind_->addItems({"三聯", "二聯"});
    grams_ = new QSpinBox;
    grams_->setObjectName("scale");
    grams_->setRange(0, 30000);
    grams_->setValue(510);
    grams_->setSuffix(" g");
    auto* fresh = new QPushButton("新單");
    fresh->setObjectName("newsale");
    for (QWidget* control : std::initializer_list<QWidget*>{kinds_, customer_, invoiceKind_, grams_, fresh})
        control->setMinimumHeight(40);
    row->addWidget(new QLabel("磁磚"));
    row->addWidget(kinds_);
    row->addWidget(new QLabel("客戶"));
    row->addWidget(customer_);
    row->addWidget(new QLabel("發票"));
    row->addWidget(invoiceKind_);
    row->addWidget(new QLabel("秤上"));
    row->addWidget(grams_);
    row->addStretch();
    row->addWidget(fresh);
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this](int index) { choose(index); });
    connect(fresh, &QPushButton::clicked, this, [this] { newSale(); });
    return top;
}

QWidget* RetailScreen::buildTotals() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    auto* totals = new QGroupBox("本單");
    auto* form = new QGridLayout(totals);
    for (int place = 0; place < boxPlaces; ++place) {
        auto* label = new QLabel;
        auto* edit = new QLineEdit;
        edit->setReadOnly(true);
        edit->setMinimumHeight(32);
        form->addWidget(label, place / 2, place % 2 * 2);
        form->addWidget(edit, place / 2, place % 2 * 2 + 1);
        places_.emplace_back(label, edit);
    }
    row->addWidget(totals, 3);

    auto* displays = new QGroupBox("顧客顯示器");
    auto* column = new QVBoxLayout(displays);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    poleText_ = new QLabel;
    poleText_->setObjectName("poletext");
    digitText_ = new QLabel;
    digitText_->setObjectName("digittext");
    for (QLabel* text : {poleText_, digitText_}) {
        text->setFont(fixed);
        text->setMinimumHeight(3 * QFontMetrics{fixed}.lineSpacing() + 14);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setStyleSheet("background: #002b36; color: #b5f29b; padding: 6px;");
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(text);
    }
    row->addWidget(displays, 2);
    return panel;
}

Result<> RetailScreen::openShop() {
    const QString folder = TRY(shopFolder(runtime_));
    runtime_.paths().setSearchPath(QStringList{folder} + savedSearchPath_);
    choose(0);
    return {};
}

void RetailScreen::choose(int kind) {
    kind_ = &tileKinds().at(static_cast<std::size_t>(kind));
    runtime_.settings() = saved_;
    kind_->prepare(runtime_.settings());
    boxes_.clear();
    for (std::size_t place = 0; place < places_.size(); ++place) {
        const auto& [label, edit] = places_[place];
        const bool used = place < kind_->boxes.size();
        label->setText(used ? kind_->boxes[place].second : QString{});
        edit->setVisible(used);
        if (used) {
            boxes_[kind_->boxes[place].first] = edit;
            edit->setObjectName(kind_->boxes[place].second);
        }
    }
    sales::Catalogue catalogue{runtime_, false};
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles::GoodsTile& tile = *tiles_[i];
        const QString goodno =
            i < static_cast<std::size_t>(kind_->goods.size()) ? kind_->goods[static_cast<qsizetype>(i)] : QString{};
        const std::optional<Row> goods = catalogue.goods(goodno).value_or(std::nullopt);
        tile.goods =
            goods ? tiles::TileGoods{goodno, trimRight((*goods)["goodname"].text()), (*goods)["listprice"].number(), {}}
                  : tiles::TileGoods{};
        tile.refresh(formSet_);
    }
    newSale();
}

void RetailScreen::newSale() {
    const QString head = "imaxno I, bmaxno I, taxrate N(6,2), taxamount N(14,4), taxamount0 N(14,4), tradedate D, "
                         "tradetime C(8), ctmno C(10), taxmark N(1,0)";
    Cursor document = emptyDocument(head);
    (void)document.append({{"imaxno", 0}, {"taxrate", 5}, {"tradedate", runtime_.clock().today()}, {"taxmark", 1}});
    runtime_.cursors().add("outp_v", std::move(document));
    runtime_.cursors().add(
        "opitem_v",
        emptyDocument("line_no N(7,1), goodno C(20), tradeqty N(13,3), saleprice N(14,4), saleprice2 N(14,4), "
                      "pkno I, rem C(60), cost N(14,4), stax N(14,4), okind C(4), prodno C(20), gnote15 C(13), "
                      "discrate N(6,2), wtradeqty N(13,3), goodno2 C(20), prtmark N(1,0)"));
    values_.clear();
    for (const auto& [box, edit] : boxes_)
        edit->clear();
    pole_.shown.clear();
    digits_.shown.clear();
    showDisplays();
    redraw(tiles::Redraw::grid);
}

void RetailScreen::touch(const QString& goodno) {
    guard_.run(runtime_, [&] { return kind_->touch(runtime_, *this, goodno); });
}

Value RetailScreen::box(Box box) const {
    if (box == Box::fgetkey2)
        return customer_->text();
    if (box == Box::getkey11)
        return invoiceKind_->currentText();
    const auto found = values_.find(box);
    return found == values_.end() ? Value{} : found->second;
}

void RetailScreen::setBox(Box box, const Value& value) {
    values_[box] = value;
    if (const auto shown = boxes_.find(box); shown != boxes_.end())
        shown->second->setText(value.toString());
}

void RetailScreen::redraw(tiles::Redraw) {
    const std::shared_ptr<Cursor> lines = runtime_.cursors().find("opitem_v");
    const std::vector<Row> rows = lines ? lines->rows().value_or(std::vector<Row>{}) : std::vector<Row>{};
    sales::Catalogue catalogue{runtime_, false};
    lines_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& line = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(lineColumns.size()); ++c) {
            const QString& field = lineColumns[c];
            const QString text = field == "goodname"
                                     ? catalogue.goodsName(trimRight(line["goodno"].text())).value_or(QString{})
                                     : trim(line[field].toString());
            auto* item = new QTableWidgetItem(text);
            if (c == 3 || c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lines_->setItem(r, c, item);
        }
    }
    if (lines && lines->hasRow())
        lines_->selectRow(static_cast<int>(std::distance(
            rows.begin(), std::ranges::find(rows, (*lines)["pkno"], [](const Row& row) { return row["pkno"]; }))));
}

void RetailScreen::showDisplays() {
    poleText_->setText("柱顯示器\n" + (pole_.shown.isEmpty() ? QString{} : pole_.shown.join(u'\n')));
    // The display shows the number of each "ESC Q A number CR" and lights the lamp of "ESC s 1" or "ESC s 2".
    QString number, lamp;
    for (const QString& sent : digits_.shown) {
        if (sent.startsWith("⎋QA"))
            number = sent.mid(3).chopped(1);
        else if (sent.startsWith("⎋s"))
            lamp = sent.endsWith(u'1') ? "單價" : "總計";
    }
    digitText_->setText("八位數顯示器\n" + number + (lamp.isEmpty() ? QString{} : "  [" + lamp + "]"));
}

tiles::AddOnChoice RetailScreen::getitemg(const tiles::AddOnOffer& offer) {
    bool confirmed = false;
    const int quantity =
        QInputDialog::getInt(this, "加購", QString{"買%1可加購%2,數量:"}.arg(offer.goodsName, offer.addOnName), 1, 0,
                             std::max(1, static_cast<int>(offer.maximum.toInteger().value_or(1))), 1, &confirmed);
    return {Decimal{quantity}, confirmed};
}

Decimal RetailScreen::gettare() {
    return Decimal::parse(QInputDialog::getText(this, "容器重", "容器重(斤):", QLineEdit::Normal, "0"))
        .value_or(Decimal{});
}

void addRetailRoutines(Registry& registry) {
    registry.add({"retail", Routine::Form,
                  [](Runtime& runtime, const Arguments&) -> Result<Value> {
                      RetailScreen screen{runtime};
                      TRY(screen.openShop());
                      screen.resize(1366, 768);
                      screen.exec();
                      return Value{};
                  },
                  "零售觸控銷售"});
}

} // namespace qn::retail
