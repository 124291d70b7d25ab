/*
 * Shows a sales dialog whose tiles depend on the chosen kind of goods keys and passes each touch
 * to the tile code, with the dialog itself as host. The tile code and the screen share the sale
 * through cursors held by the runtime, and the tile code also reads and writes named boxes. A
 * change of kind runs from chooseAsked to choose, which resets the settings, reads the goods,
 * builds the tiles and starts an empty sale. openShop has to succeed before the dialog is shown,
 * because it makes the first choice of kind. Settings and search path are borrowed from the
 * runtime and given back on destruction.
 */
#include "retail/retail_screen.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/ui/main_window.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "retail/display_text.h"
#include "retail/shop_tables.h"
#include "sales/catalogue.h"
#include "sales/totals.h"
#include "tiles/host_columns.h"
#include "tiles/invoice/invoice.h"
#include "tiles/ui/face_tile.h"
#include "tiles/ui/goods_tile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace qn::retail {

namespace {
// Supplies tr() under a context of its own. The name has to stay equal to the context in the
// QT_TRANSLATE_NOOP entries below, or the headings would no longer find their translations.
struct RetailScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(RetailScreenTexts)
};
} // namespace

using tiles::Box;
using Look = TileKind::Look;

namespace {

// Tiles fill the page row by row: index 5 lands in row 5 / 4 = 1, column 5 % 4 = 1.
constexpr int columns = 4;
// The number of label and field pairs built once and reused by each kind. Boxes that a kind lists
// beyond this number would keep their values but get no field.
constexpr int boxPlaces = 8;

// Just the number of names is used, as the column count. The headings below and the cells in
// showLines follow the same order by position, so a new column has to be added in all three.
const QStringList gridColumns{"line_no", "goodno", "goodname", "tradeqty", "saleprice", "okind", "rem"};
const char* const gridHeadings[]{
    QT_TRANSLATE_NOOP("RetailScreenTexts", "Item"),  QT_TRANSLATE_NOOP("RetailScreenTexts", "Goods no."),
    QT_TRANSLATE_NOOP("RetailScreenTexts", "Name"),  QT_TRANSLATE_NOOP("RetailScreenTexts", "Quantity"),
    QT_TRANSLATE_NOOP("RetailScreenTexts", "Price"), QT_TRANSLATE_NOOP("RetailScreenTexts", "Kind"),
    QT_TRANSLATE_NOOP("RetailScreenTexts", "Remark")};

// Splits at a comma followed by a space, so the comma inside a width stays put: "imaxno I,
// taxamount N(14,4)" gives two clauses, not three. The clauses must parse, as the result is
// dereferenced at once.
Cursor emptyCursor(const QString& clauses) {
    return Cursor::inMemory(*Structure::parse(clauses.split(", ")));
}

// Takes the price from the named field, so that a face can show "wgprice" in place of the list
// price. Trailing blanks of the text fields are dropped.
tiles::TileGoods tileGoods(const Row& goods, const char* priceField = "listprice") {
    return {trimRight(goods["goodno"].text()), trimRight(goods["goodname"].text()), goods[priceField].number(),
            trimRight(goods["photopath"].text())};
}

} // namespace

// The settings and the search path are copied here, before openShop and choose change them. The
// scale gets a function instead of a number: the weight field does not exist until buildTop has
// run, and each reading then takes the value of that moment.
RetailScreen::RetailScreen(Runtime& runtime)
    : QDialog(mainWindowOf(runtime)), runtime_(runtime), saved_(runtime.settings()),
      savedSearchPath_(runtime.paths().searchPath()), pole_(runtime.paths(), false), digits_(runtime.paths(), true),
      scale_([this] { return grams_->value(); }) {
    setObjectName("retail");
    setWindowTitle(RetailScreenTexts::tr("Retail touch sales"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildTop(), 0, 0, 1, 2);
    page_ = new QWidget;
    grid_ = new QGridLayout(page_);
    grid_->setSpacing(8);
    layout->addWidget(page_, 1, 0, 2, 1);

    lines_ = new QTableWidget(0, static_cast<int>(gridColumns.size()));
    lines_->setObjectName("grid1");
    QStringList headings;
    for (const char* heading : gridHeadings)
        headings << RetailScreenTexts::tr(heading);
    lines_->setHorizontalHeaderLabels(headings);
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise set the name column back to
    // its contents. The name takes the width that is left.
    lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(lines_, 1, 1);
    layout->addWidget(buildTotals(), 2, 1);
    layout->setColumnStretch(0, 4);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(1, 1);
    // Set after buildTotals, since showDisplays writes to the two display labels made there.
    pole_.changed = digits_.changed = [this] { showDisplays(); };
}

// Gives the runtime back its settings and search path. Both pairs of cursors are closed, because
// going from a sale kind to a rental kind leaves the first pair open.
RetailScreen::~RetailScreen() {
    runtime_.settings() = saved_;
    runtime_.paths().setSearchPath(savedSearchPath_);
    for (const char* alias : {"outp_v", "opitem_v", "rent_v", "rentitem_v"})
        runtime_.cursors().close(alias);
}

QWidget* RetailScreen::buildTop() {
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    kinds_ = new QComboBox;
    kinds_->setObjectName("tilekind");
    // The entries stand in the order of tileKinds(), so the index of an entry is the index that
    // choose takes.
    for (const TileKind& kind : tileKinds())
        kinds_->addItem(RetailScreenTexts::tr(kind.caption) + "  " + kind.name);
    customer_ = new QLineEdit;
    customer_->setObjectName("fgetkey2");
    customer_->setPlaceholderText("C001");
    customer_->setMaximumWidth(240);
    invoiceKind_ = new QComboBox;
    invoiceKind_->setObjectName("getkey11");
    invoiceKind_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The text of the first entry is replaced in choose, according to the kind and the language;
    // the order of the entries therefore matters.
    invoiceKind_->addItems({sales::taxedInvoiceKind, sales::twoPartInvoiceKind, tiles::taxedKind});
    grams_ = new QSpinBox;
    grams_->setObjectName("scale");
    // The weight in grams that the scale reports when it is read.
    grams_->setRange(0, 30000);
    grams_->setValue(510);
    grams_->setSuffix(" g");
    auto* fresh = new QPushButton(RetailScreenTexts::tr("New sale"));
    fresh->setObjectName("newsale");
    for (QWidget* control : std::initializer_list<QWidget*>{kinds_, customer_, invoiceKind_, grams_, fresh})
        control->setMinimumHeight(40);
    const std::pair<QString, QWidget*> labelled[]{{RetailScreenTexts::tr("Goods keys"), kinds_},
                                                  {RetailScreenTexts::tr("Customer"), customer_},
                                                  {RetailScreenTexts::tr("Invoice"), invoiceKind_},
                                                  {RetailScreenTexts::tr("Weight"), grams_}};
    for (const auto& [caption, control] : labelled) {
        auto* label = new QLabel(caption);
        label->setBuddy(control);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(label);
        row->addWidget(control);
    }
    row->addStretch();
    row->addWidget(fresh);
    // Connected after the entries are in: adding the first one moves the index from -1 to 0, and
    // the signal would reach chooseAsked before the grid exists and a kind is set.
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this](int index) { chooseAsked(index); });
    // Starts over without a question, even when the sale holds lines.
    connect(fresh, &QPushButton::clicked, this, [this] { newSale(); });
    return top;
}

// Builds the fields without captions; choose later gives them captions and hides those that the
// kind leaves unused.
QWidget* RetailScreen::buildTotals() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    auto* totals = new QGroupBox(RetailScreenTexts::tr("This sale"));
    auto* form = new QGridLayout(totals);
    for (int place = 0; place < boxPlaces; ++place) {
        auto* label = new QLabel;
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto* edit = new QLineEdit;
        // The user types nothing here: the values arrive through setBox.
        edit->setReadOnly(true);
        edit->setMinimumSize(100, 32);
        // Two pairs share a row, each taking two columns: place 5 goes to row 2, with its label in
        // column 2 and its field in column 3.
        form->addWidget(label, place / 2, place % 2 * 2);
        form->addWidget(edit, place / 2, place % 2 * 2 + 1);
        places_.emplace_back(label, edit);
    }
    row->addWidget(totals, 3);

    auto* displays = new QGroupBox(RetailScreenTexts::tr("Customer displays"));
    displays->setMinimumWidth(210);
    auto* column = new QVBoxLayout(displays);
    poleText_ = new DisplayText{"poletext"};
    digitText_ = new DisplayText{"digittext"};
    column->addWidget(poleText_);
    column->addWidget(digitText_);
    clicked_ = new QLabel;
    clicked_->setObjectName("clicked");
    column->addWidget(clicked_);
    row->addWidget(displays, 2);
    return panel;
}

// When the shop folder cannot be had, the error returns before the path or the kind is touched.
Result<> RetailScreen::openShop() {
    const QString folder = TRY(shopFolder(runtime_));
    // Built from the saved path and not the current one, so a second call would not pile up
    // folders. It comes before choose, which reads the goods.
    runtime_.paths().setSearchPath(QStringList{folder} + savedSearchPath_);
    choose(0);
    return {};
}

// Answers the user's choice in the box, whereas choose changes the kind without asking.
void RetailScreen::chooseAsked(int kind) {
    // kind_ points into the array of tileKinds(), so the distance from its start is the index of
    // the kind in force.
    const int shown = static_cast<int>(kind_ - tileKinds().data());
    if (kind == shown)
        return;
    // The rows of the grid stand for what would be lost. This also covers picked goods, which are
    // in no cursor.
    const int count = lines_->rowCount();
    const QString question =
        count == 1
            ? RetailScreenTexts::tr("The sale holds one line, which other goods keys drop. Change the goods keys?")
            : RetailScreenTexts::tr("The sale holds %1 lines, which other goods keys drop. Change the goods keys?")
                  .arg(count);
    if (count > 0 && msgbox(runtime_, "Y" + question) != Answer::Yes) {
        // The box already shows the new kind, so a refusal has to put it back to the one in force,
        // without a further signal.
        const QSignalBlocker quiet{kinds_};
        kinds_->setCurrentIndex(shown);
        return;
    }
    choose(kind);
}

// Puts a kind in force and drops the sale. The order matters: the settings come before the tiles,
// whose faces read them, and the goods before the tiles, which are made one for each goods row. An
// index out of range throws.
void RetailScreen::choose(int kind) {
    kind_ = &tileKinds().at(static_cast<std::size_t>(kind));
    // The box differs when the call does not come from it. Its signal is blocked, or chooseAsked
    // would run on top of this call.
    if (kinds_->currentIndex() != kind) {
        const QSignalBlocker quiet{kinds_};
        kinds_->setCurrentIndex(kind);
    }
    // Each kind prepares its settings from the saved ones, so nothing that an earlier kind set
    // carries over.
    runtime_.settings() = saved_;
    kind_->prepare(runtime_.settings());
    // Under the English switch some kinds tax their lines on a kind of another name.
    invoiceKind_->setItemText(0, kind_->taxedInEnglish && runtime_.isEnglish() ? sales::taxedInvoiceKindInEnglish
                                                                               : sales::taxedInvoiceKind);
    boxes_.clear();
    for (std::size_t place = 0; place < places_.size(); ++place) {
        const auto& [label, edit] = places_[place];
        const bool used = place < kind_->boxes.size();
        label->setText(used ? RetailScreenTexts::tr(kind_->boxes[place].second) : QString{});
        // Measured on the translated caption, with 4 pixels to spare, since the width differs with
        // the language.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 4);
        edit->setVisible(used);
        if (used) {
            boxes_[kind_->boxes[place].first] = edit;
            // The field is named by the untranslated caption, so the name stays the same in every
            // language.
            edit->setObjectName(kind_->boxes[place].second);
        }
    }
    sales::Catalogue catalogue{runtime_, false};
    goods_.clear();
    items_.clear();
    for (const QString& goodno : kind_->goods) {
        // A failed lookup and goods that are not found both give an empty row. Skipping them would
        // shift the indexes that goods_, items_, tiles_ and the goods list of the kind have in
        // common.
        goods_.push_back(catalogue.goods(goodno).value_or(std::nullopt).value_or(Row{}));
        const Row& row = goods_.back();
        // Filled for each kind, though the lending look alone reads it. The status is true when
        // the goods row carries no customer number.
        items_.push_back({goodno,
                          trimRight(row["goodname"].text()),
                          trimRight(row["ctmno"].text()),
                          {},
                          trimRight(row["btradeno"].text()),
                          row["bedate"].date(),
                          trim(row["ctmno"].text()).isEmpty(),
                          "255,236,179"});
        // The customer's name is looked up when there is a number; a failed lookup leaves the name
        // empty.
        if (!items_.back().pgstatus)
            items_.back().pctmname =
                trimRight(catalogue.lookUp(sales::table::ctm, {{"ctmno", items_.back().pctmno}}, "ctmname")
                              .value_or(Value{})
                              .text());
    }
    fillTiles();
    newSale();
}

void RetailScreen::fillTiles() {
    // A deleted widget leaves its layout by itself, which frees the cells for the new tiles.
    for (QWidget* tile : tiles_)
        delete tile;
    tiles_.clear();
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        QWidget* tile = nullptr;
        if (kind_->look == Look::Picture) {
            auto* picture = new tiles::GoodsTile(runtime_.paths(), decimalsOf(runtime_.settings()).price);
            // The index is captured by value, as the handler outlives this loop.
            connect(picture, &tiles::GoodsTile::touched, this, [this, i] { touch(i); });
            tile = picture;
        } else {
            auto* face = new tiles::FaceTile(runtime_.paths());
            connect(face, &tiles::FaceTile::touched, this, [this, i] { touch(i); });
            if (kind_->look == Look::Pick)
                connect(face, &tiles::FaceTile::rightClicked, this, [this, i] {
                    tiles::openPickedGoods(runtime_, *this, kind_->goods[static_cast<qsizetype>(i)]);
                });
            tile = face;
        }
        tile->setObjectName(QString{"tile%1"}.arg(i + 1));
        grid_->addWidget(tile, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        // Has to come before refreshTile, which finds the tile in tiles_ by its index.
        tiles_.push_back(tile);
        refreshTile(i);
        tile->show();
    }
    // Three rows share the height even when the tiles fill fewer, so a kind with four tiles does
    // not stretch them over the whole page.
    for (int row = 0; row < 3; ++row)
        grid_->setRowStretch(row, 1);
    for (int column = 0; column < columns; ++column)
        grid_->setColumnStretch(column, 1);
}

// Draws one tile from the goods, items and settings of the moment. fillTiles calls it for each new
// tile, and touch calls it again after a lending touch.
void RetailScreen::refreshTile(std::size_t index) {
    const Row& goods = goods_[index];
    const Decimals decimals = decimalsOf(runtime_.settings());
    const int labelSize = runtime_.settings().number(SettingField{Mark::Three, 91, 2});
    if (auto* picture = dynamic_cast<tiles::GoodsTile*>(tiles_[index])) {
        // A list price of zero gives way to "wgprice", so such goods do not show a price of
        // nought.
        picture->goods = tileGoods(goods, goods["listprice"].number().isZero() ? "wgprice" : "listprice");
        picture->refresh(formSet_);
        return;
    }
    tiles::Face face;
    switch (kind_->look) {
    case Look::Text:
        face = tiles::textTileFace({tileGoods(goods)}, formSet_, decimals.price);
        break;
    case Look::Points:
        face = tiles::pointsFace(tileGoods(goods), goods["pointqty"].number(), decimals.quantity, decimals.price,
                                 labelSize);
        break;
    case Look::Service:
        face = tiles::serviceFace(tileGoods(goods), goods["tunitqty"].number(), decimals.price, labelSize);
        break;
    case Look::PriceLabel:
        face = tiles::priceLabelFace({tileGoods(goods, "wgprice"), trimRight(goods["wunit"].text()), 13434879},
                                     decimals.price);
        break;
    case Look::Market:
        face = tiles::marketFace(tileGoods(goods), formSet_, decimals.price);
        break;
    case Look::Lending:
        // The profile is chosen by the same test as in touch; the two must agree, or a tile would
        // show one profile and act by the other.
        face = tiles::lendingFace(items_[index], kind_->name == "mgobj" ? tiles::mgobj : tiles::gobj,
                                  formatDate(items_[index].pbedate, runtime_.dateForm()));
        break;
    case Look::Pick:
        face = tiles::pickFace(tileGoods(goods), false, decimals.price);
        break;
    // Never drawn here, as fillTiles makes a GoodsTile for this look and that has returned above.
    case Look::Picture:
        break;
    }
    dynamic_cast<tiles::FaceTile&>(*tiles_[index]).showFace(face);
}

// Empties the boxes, the picked goods and the displays, and puts fresh cursors under the aliases
// that the kind's document uses. A kind without a document makes none; cursors of an earlier kind
// may remain, but showLines does not read them. The customer, the invoice kind and the weight stay
// as entered.
void RetailScreen::newSale() {
    values_.clear();
    for (const auto& [box, edit] : boxes_)
        edit->clear();
    if (kind_->document == TileKind::Document::Sale) {
        // The head gets its single row at once, while the lines below start with none. The
        // customer number is the one entered at this moment; a later entry does not change the row
        // from here.
        Cursor head = emptyCursor(tiles::headColumns);
        (void)head.append({{"imaxno", 0},
                           {"bmaxno", 0},
                           {"taxrate", 5},
                           {"tradedate", runtime_.clock().today()},
                           {"tradetime", runtime_.clock().now().time().toString("HH:mm:ss")},
                           {"taxmark", 1},
                           {"recptype", 1},
                           {"ctmno", customer_->text()}});
        runtime_.cursors().add("outp_v", std::move(head));
        runtime_.cursors().add("opitem_v", emptyCursor(tiles::lineColumns));
    } else if (kind_->document == TileKind::Document::Rental) {
        Cursor head = emptyCursor("imaxno I, taxamount N(14,4)");
        (void)head.append({{"imaxno", 0}});
        runtime_.cursors().add("rent_v", std::move(head));
        runtime_.cursors().add("rentitem_v", emptyCursor(tiles::rentalLineColumns));
    }
    // This kind starts with today's date in the box. It is set after the clearing above, which
    // would wipe it.
    if (kind_->name == "thobjpl")
        setBox(Box::getkey6, runtime_.clock().today());
    picked_.fill({});
    pole_.shown.clear();
    digits_.shown.clear();
    clicked_->clear();
    // Emptying the lists directly does not call the displays' change hook, so the labels are
    // redrawn by hand.
    showDisplays();
    showLines();
}

// Runs the touch under guard_, which receives any error as the result. Lending and picking are
// handled here, because they need the screen's own items or picked goods; the other looks go to
// the kind's touch function, which gets this screen as its host.
void RetailScreen::touch(std::size_t index) {
    const QString goodno = kind_->goods[static_cast<qsizetype>(index)];
    guard_.run(runtime_, [&]() -> Result<> {
        if (kind_->look == Look::Lending) {
            const tiles::LendingProfile& profile = kind_->name == "mgobj" ? tiles::mgobj : tiles::gobj;
            const tiles::Redrawn redrawn = TRY(tiles::touchLending(runtime_, *this, items_[index], profile));
            // A change of the form set can alter each face, so all tiles are redrawn; otherwise
            // the touched one is enough.
            for (std::size_t i = 0; i < tiles_.size(); ++i)
                if (redrawn == tiles::Redrawn::FormSet || i == index)
                    refreshTile(i);
            return {};
        }
        if (kind_->look == Look::Pick) {
            const Row& goods = goods_[index];
            tiles::pick(runtime_, picked_, goodno, trimRight(goods["goodname"].text()),
                        trimRight(goods["photopath"].text()));
            // pick is not given the screen and so cannot ask for a redraw; the grid is brought up
            // to date here.
            showLines();
            return {};
        }
        return kind_->touch(runtime_, *this, goodno);
    });
}

Value RetailScreen::box(Box box) const {
    // The customer field at the top answers for this box unless the kind has a box of that name
    // among its own, whose value then counts.
    if (box == Box::fgetkey2 && !boxes_.contains(box))
        return customer_->text();
    if (box == Box::getkey11)
        return invoiceKind_->currentText();
    // The tax box shows what the tiles computed for the kind in force, and this screen takes no tax from the user: a
    // kind without a tax of its own adds none, never what an earlier kind gave.
    if (box == Box::getkey7 && kind_ && kind_->document == TileKind::Document::Sale)
        return Value{};
    // A box that nobody has set since the sale began reads as an empty value.
    const auto found = values_.find(box);
    return found == values_.end() ? Value{} : found->second;
}

// Keeps the value with its type, even when the kind shows no field for it, so box() returns a date
// as a date and not as its formatted text.
void RetailScreen::setBox(Box box, const Value& value) {
    values_[box] = value;
    if (const auto shown = boxes_.find(box); shown != boxes_.end())
        shown->second->setText(value.type() == Value::Type::Date ? formatDate(value.date(), runtime_.dateForm())
                                                                 : value.toString());
}

void RetailScreen::click(tiles::Click click) {
    // Indexed by the number of the click, so the names must stand in the order of the enumeration.
    static const char* const names[]{"shape48", "shape9", "shape64", "scmdbtn2"};
    clicked_->setText(RetailScreenTexts::tr("The main program pressed %1").arg(names[static_cast<int>(click)]));
}

// Escape would make QDialog call reject. While the sale holds lines the key is swallowed, without
// even a question; with an empty grid it closes the screen.
void RetailScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && lines_->rowCount() > 0)
        return event->accept();
    QDialog::keyPressEvent(event);
}

// QDialog also comes here when the window is closed by its title bar, and stays open if this
// returns without calling the base. An empty sale closes without a question.
void RetailScreen::reject() {
    const int count = lines_->rowCount();
    const QString question =
        count == 1 ? RetailScreenTexts::tr("The sale holds one line, which closing the screen drops. Close it anyway?")
                   : RetailScreenTexts::tr("The sale holds %1 lines, which closing the screen drops. Close it anyway?")
                         .arg(count);
    if (count > 0 && msgbox(runtime_, "Y" + question) != Answer::Yes)
        return;
    QDialog::reject();
}

// Whatever part is asked for, the whole grid is rebuilt.
void RetailScreen::redraw(tiles::Redraw) {
    showLines();
}

// Rebuilds the grid from the picked goods or from the line cursor of the kind's document. A
// missing or unreadable cursor gives an empty grid, which chooseAsked, reject and the Escape key
// then take as nothing to lose.
void RetailScreen::showLines() {
    std::vector<std::vector<QString>> rows;
    QString alias;
    if (kind_->look == Look::Pick) {
        // Free places are skipped and the numbers run on: with the first and third places taken,
        // the rows are numbered 1 and 2.
        for (const tiles::Picked& entry : picked_)
            if (!entry.goodno.isEmpty())
                rows.push_back(
                    {QString::number(rows.size() + 1), entry.goodno, entry.goodname, entry.quantity.toString(0)});
    } else if (kind_->document != TileKind::Document::None) {
        alias = kind_->document == TileKind::Document::Rental ? "rentitem_v" : "opitem_v";
        const QString quantity = kind_->document == TileKind::Document::Rental ? "rentqty" : "tradeqty";
        sales::Catalogue catalogue{runtime_, false};
        const std::shared_ptr<Cursor> lines = runtime_.cursors().find(alias);
        for (const Row& line : lines ? lines->rows().value_or(std::vector<Row>{}) : std::vector<Row>{}) {
            const QString goodno = trimRight(line["goodno"].text());
            // A name kept on the line itself goes before the one in the catalogue.
            const QString own = trim(line["goodname2"].text());
            rows.push_back({trim(line["line_no"].toString()), goodno,
                            own.isEmpty() ? catalogue.goodsName(goodno).value_or(QString{}) : own,
                            trim(line[quantity].toString()), trim(line["saleprice"].toString()),
                            trim(line["okind"].text()), trim(line["rem"].text())});
        }
    }
    lines_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < lines_->columnCount(); ++c) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            // Picked goods give four cells out of seven, so the remaining columns get empty items.
            // The table owns the items and deletes those they replace.
            auto* item =
                new QTableWidgetItem(c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : QString{});
            if (c == 3 || c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lines_->setItem(r, c, item);
        }
    // The alias is empty for picked goods and for kinds without a document, and then no row is
    // selected.
    const std::shared_ptr<Cursor> lines = alias.isEmpty() ? nullptr : runtime_.cursors().find(alias);
    if (lines && lines->hasRow()) {
        const std::vector<Row> all = lines->rows().value_or(std::vector<Row>{});
        // Marks the line on which the cursor stands, found by its key. The grid was filled in the
        // same order, so the position among the rows is also the grid row.
        const auto current = std::ranges::find(all, (*lines)["pkno"], [](const Row& row) { return row["pkno"]; });
        lines_->selectRow(static_cast<int>(std::distance(all.begin(), current)));
    }
}

void RetailScreen::showDisplays() {
    poleText_->setLines(RetailScreenTexts::tr("Pole display"), pole_.shown);
    // The display shows the number of each "ESC Q A number CR" and lights the lamp of "ESC s 1" or "ESC s 2".
    QString number, lamp;
    // Later messages override earlier ones, so the last number and the last lamp sent are what
    // shows.
    for (const QString& sent : digits_.shown) {
        if (sent.startsWith("⎋QA"))
            number = sent.mid(3).chopped(1);
        else if (sent.startsWith("⎋s"))
            lamp = sent.endsWith(u'1') ? RetailScreenTexts::tr("Unit price") : RetailScreenTexts::tr("Total");
    }
    // With the number 120 and the second lamp this reads "120  [Total]" in English; without a lamp
    // the brackets are left out.
    digitText_->setLines(RetailScreenTexts::tr("8-digit display"),
                         {number + (lamp.isEmpty() ? QString{} : "  [" + lamp + "]")});
}

} // namespace qn::retail

namespace qn {

// Opens the screen as a modal form and returns an empty value once it closes.
Routine retailRoutine() {
    return {"retail", Routine::Form,
            [](Runtime& runtime, const Arguments&) -> Result<Value> {
                // Lives on the stack, so its destructor restores the settings and the search path
                // both after exec and when openShop fails.
                retail::RetailScreen screen{runtime};
                TRY(screen.openShop());
                // A till fills its screen, title bar and all.
                screen.setWindowState(Qt::WindowMaximized);
                screen.exec();
                return Value{};
            },
            QT_TRANSLATE_NOOP("Menu", "Retail touch sales")};
}

} // namespace qn
