/*
 * Lets a user rearrange the tables of one area and writes the result back in a single transaction.
 * `load` reads the area into two equal copies: `rows_`, which takes the edits, and `saved_`, the
 * state to compare with. Typed values reach `rows_` through `apply`, dragged ones through `place`;
 * both emit `changed` so that the map can draw again. Nothing goes to the store until `save`,
 * which updates the rows whose layout differs and then makes `saved_` equal to `rows_`. The table
 * being edited is the one that the shared `state_.layoutPkno` names, and `load` resets it to 0.
 */
#include "restaurant/layout_editor.h"

#include "core/messages.h"
#include "orderpad/pad_store.h"
#include "orderpad/table_map.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/transaction.h"
#include "restaurant/screen_parts.h"
#include "sales/document.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::restaurant {
namespace {

// Gives the free functions here a `tr()` without a QObject. Its name is the translation context,
// so it must stay the same as the context in the `QT_TRANSLATE_NOOP` entries below, or the
// captions are no longer found.
struct LayoutEditorTexts {
    Q_DECLARE_TR_FUNCTIONS(LayoutEditorTexts)
};

using sales::textOf;

/// The editor's fields, `getkey2` on, and the columns that they show.
struct LayoutField {
    const char* column;
    const char* caption;
};
// The order is the numbering: the entry at index 0 is `getkey2`, the last one `getkey11`. `apply`
// reads the fields by these fixed numbers, so a row inserted in the middle shifts every field
// after it. The captions are only marked here and are translated when the constructor builds the
// labels.
const std::vector<LayoutField> layoutFields{
    {"tbtype", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Shape (rounding 0-99)")},
    {"tbwidth", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Width")},
    {"tbheight", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Height")},
    {"tbcolor", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Colour (RGB, 0 the default)")},
    {"tbfont", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Font (name,size,)")},
    {"tableno", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Table number")},
    {"tablename", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Table name")},
    {"pkno", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Key")},
    {"tbleft", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Left")},
    {"tbtop", QT_TRANSLATE_NOOP("LayoutEditorTexts", "Top")}};
// A field's index is its getkey less 2: `keyField` 9 is index 7, the `pkno` entry.
constexpr int firstGetkey = 2, keyField = 9;

// A number that the server holds as null is shown as the 0 that it counts as.
QString shown(const Row& table, const QString& column) {
    const Field* field = table.structure().find(column);
    const bool number = field && (field->type == FieldType::Number || field->type == FieldType::Integer);
    return number || table[column].type() == Value::Type::Number ? table[column].number().toString()
                                                                 : textOf(table, column);
}

// The layout as texts, for telling whether a row has changed. As `shown` turns a null number into
// 0, applying an untouched table whose number was null does not count as a change.
QStringList layoutOf(const Row& table) {
    QStringList texts;
    for (const LayoutField& field : layoutFields)
        texts << shown(table, field.column);
    return texts;
}

// A column that the table's structure lacks is skipped without an error.
void put(Row& table, const QString& column, Value value) {
    if (const Field* field = table.structure().find(column))
        table.set(*field, std::move(value));
}

// Both bounds are allowed values. Blank text or text that is no number fails with the same message
// as a number out of range.
Result<Decimal> numberIn(const QString& text, const QString& caption, Decimal least, Decimal most) {
    const std::optional<Decimal> number = Decimal::parse(QStringView{trim(text)});
    if (!number || *number < least || *number > most)
        return fail(
            Error::Invalid,
            LayoutEditorTexts::tr("%1 must be a number from %2 to %3").arg(caption, least.toString(), most.toString()));
    return *number;
}

// Rounding to no decimals must leave the number as it was: 12.5 is refused, while 12 passes.
Result<std::int64_t> wholeIn(const QString& text, const QString& caption, std::int64_t least, std::int64_t most) {
    const Decimal number = TRY(numberIn(text, caption, Decimal{least}, Decimal{most}));
    if (number.rounded(0) != number)
        return fail(Error::Invalid, LayoutEditorTexts::tr("%1 must be a whole number").arg(caption));
    return number.toInteger().value_or(0);
}

// The width is counted in cp950, where a Chinese character takes two places: a field of width 10
// holds five of them. A field that is unknown or has no width is not limited here. The text comes
// back trimmed, and it is the trimmed text that is measured.
Result<QString> textIn(const Row& table, const QString& column, const QString& text, const QString& caption) {
    QString kept = trim(text);
    const Field* field = table.structure().find(column);
    if (field && field->width > 0 && cp950::width(kept) > field->width)
        return fail(Error::Invalid, LayoutEditorTexts::tr(
                                        "%1 holds at most %2 half-width characters; a Chinese character counts as two")
                                        .arg(caption)
                                        .arg(field->width));
    return kept;
}

// A split table stands where its split put it; its designed place comes back with the undo.
Result<> refuseSplit(const Row& table) {
    if (table["qnmark"].integer() == 1)
        return fail(Error::Invalid, LayoutEditorTexts::tr("Table %1 is split; undo the split before arranging it")
                                        .arg(textOf(table, "tableno")));
    return {};
}

// The text box sits inside a control named after its getkey, because the boxes themselves all
// share the name `text1`. The grid row follows from the number too: getkey 2 goes to row 0, getkey
// 11 to row 9.
QLineEdit* entry(int getkey, QWidget* parent, QGridLayout* grid, const QString& caption) {
    auto* control = new QWidget{parent};
    control->setObjectName(QString{"getkey%1"}.arg(getkey));
    auto* layout = new QHBoxLayout{control};
    layout->setContentsMargins({});
    auto* text = new QLineEdit{control};
    text->setObjectName("text1");
    text->setMinimumHeight(34);
    layout->addWidget(text);
    auto* label = new QLabel{caption, parent};
    label->setBuddy(text);
    const int at = getkey - firstGetkey;
    grid->addWidget(label, at, 0);
    grid->addWidget(control, at, 1);
    return text;
}

} // namespace

LayoutEditor::LayoutEditor(Runtime& runtime, orderpad::PadStore& store, orderpad::TableMapView& view,
                           orderpad::TableMapState& state, QWidget* parent)
    : QWidget(parent), runtime_(runtime), store_(store), view_(view), state_(state) {
    setObjectName("layouteditor");
    setFixedWidth(360);
    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);
    auto* layout = new QVBoxLayout{this};
    auto* title = new QLabel{
        LayoutEditorTexts::tr("Layout: touch a table, change it and press Apply; once all are laid out, Save"), this};
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (int at = 0; at < std::ssize(layoutFields); ++at) {
        QLineEdit* text = entry(firstGetkey + at, this, grid, LayoutEditorTexts::tr(layoutFields[at].caption));
        // Return in one box applies all the fields of the table, as the Apply button does.
        connect(text, &QLineEdit::returnPressed, this, [this] {
            if (const Result<> done = apply(); !done)
                msgbox(runtime_, "W" + done.error().message);
        });
        // Pushed in the order of `layoutFields`, on which `field` and `fill` rely for their
        // indexes.
        fields_.push_back(text);
    }
    // The key finds the row again in `editable` and in the update of `save`, so it is shown but
    // cannot be typed over; `apply` does not read it.
    field(keyField)->setReadOnly(true);
    layout->addLayout(grid);

    auto* buttons = new QGridLayout;
    move_ = touchButton(LayoutEditorTexts::tr("Move"), "tablemove", this);
    size_ = touchButton(LayoutEditorTexts::tr("Resize"), "tablesize", this);
    apply_ = touchButton(LayoutEditorTexts::tr("Apply"), "applybtn", this);
    save_ = touchButton(LayoutEditorTexts::tr("Save"), "savebtn", this);
    back_ = touchButton(LayoutEditorTexts::tr("Back to ordering"), "backbtn", this);
    for (QPushButton* toggle : {move_, size_}) {
        toggle->setCheckable(true);
        connect(toggle, &QPushButton::clicked, this, [this, toggle] { drag(toggle); });
    }
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (const Result<> done = apply(); !done)
            msgbox(runtime_, "W" + done.error().message);
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (const Result<> done = save(); !done)
            msgbox(runtime_, "W" + done.error().message);
    });
    // Both toggles are released before `drag(nullptr)`, which reads their state; the map then
    // stops dragging and `state_.resizing` is false by the time `finished` is emitted.
    connect(back_, &QPushButton::clicked, this, [this] {
        if (!mayLeave())
            return;
        move_->setChecked(false);
        size_->setChecked(false);
        drag(nullptr);
        Q_EMIT finished();
    });
    // A drag on the map ends here: the view reports the table's key and its new rectangle, and
    // `place` decides whether the row takes it.
    connect(&view_, &orderpad::TableMapView::placed, this, [this](std::int64_t pkno, QRect where) {
        if (const Result<> done = place(pkno, where); !done)
            msgbox(runtime_, "W" + done.error().message);
    });
    buttons->addWidget(move_, 0, 0);
    buttons->addWidget(size_, 0, 1);
    buttons->addWidget(apply_, 0, 2);
    buttons->addWidget(save_, 1, 0);
    buttons->addWidget(back_, 1, 1, 1, 2);
    layout->addLayout(buttons);
    layout->addStretch();
}

// Null for a number outside 2 to 11.
QLineEdit* LayoutEditor::field(int getkey) const {
    const int at = getkey - firstGetkey;
    return at >= 0 && at < std::ssize(fields_) ? fields_[at] : nullptr;
}

// A failed read returns before anything is assigned, so the editor keeps its former area and
// edits. On success the edits not saved are dropped without a question; asking is the work of
// `mayLeave`.
Result<> LayoutEditor::load(const QString& area) {
    rows_ = TRY(store_.rows(orderpad::table::tstable, {{"areano", area}}, {"line_no"}));
    saved_ = rows_;
    area_ = area;
    state_.layoutPkno = 0;
    for (QLineEdit* text : fields_)
        text->clear();
    return {};
}

// Gives a copy, so changing it does not change the arrangement; the editor's own methods use
// `editable` for that.
std::optional<Row> LayoutEditor::row(std::int64_t pkno) const {
    for (const Row& table : rows_)
        if (table["pkno"].integer() == pkno)
            return table;
    return std::nullopt;
}

// The pointer goes into `rows_` and holds only until `load` replaces the rows.
Row* LayoutEditor::editable(std::int64_t pkno) {
    for (Row& table : rows_)
        if (table["pkno"].integer() == pkno)
            return &table;
    return nullptr;
}

void LayoutEditor::fill(const Row& table) {
    for (int at = 0; at < std::ssize(layoutFields); ++at)
        fields_[at]->setText(shown(table, layoutFields[at].column));
}

// Compares the two copies index by index. This works because `load` and `save` set them equal and
// the edits between change rows in place, never adding, removing or sorting them.
bool LayoutEditor::isChanged() const {
    for (std::size_t at = 0; at < rows_.size(); ++at)
        if (layoutOf(rows_[at]) != layoutOf(saved_[at]))
            return true;
    return false;
}

// The question is asked only when something has changed, and any answer but Yes keeps the user in
// the editor.
bool LayoutEditor::mayLeave() {
    return !isChanged() ||
           msgbox(runtime_, u'Y' + LayoutEditorTexts::tr("The arrangement is not saved. Leave it unsaved?")) ==
               Answer::Yes;
}

// At most one of the two toggles stays down. Pressing Resize while Move is down releases Move;
// pressing Move a second time leaves both up and ends dragging. `setChecked` does not emit
// `clicked`, so releasing the other button does not come back here.
void LayoutEditor::drag(QPushButton* pressed) {
    if (pressed == move_)
        size_->setChecked(false);
    else if (pressed == size_)
        move_->setChecked(false);
    state_.resizing = move_->isChecked() || size_->isChecked();
    view_.setDrag(move_->isChecked()   ? orderpad::TableDrag::Move
                  : size_->isChecked() ? orderpad::TableDrag::Resize
                                       : orderpad::TableDrag::None);
}

// Works in two halves: first every field is read and checked, then all are written. A wrong value
// in the last box therefore leaves the row wholly as it was, instead of half changed.
Result<> LayoutEditor::apply() {
    Row* table = editable(state_.layoutPkno);
    if (!table)
        return fail(Error::Invalid, LayoutEditorTexts::tr("Click the table to arrange first"));
    TRY(refuseSplit(*table));
    const auto text = [&](int getkey) { return field(getkey)->text(); };
    const std::int64_t shape = TRY(wholeIn(text(2), LayoutEditorTexts::tr("The shape"), 0, 99));
    const Decimal wide = TRY(numberIn(text(3), LayoutEditorTexts::tr("The width"), 1, 9999));
    const Decimal high = TRY(numberIn(text(4), LayoutEditorTexts::tr("The height"), 1, 9999));
    const std::int64_t colour = TRY(wholeIn(text(5), LayoutEditorTexts::tr("The colour"), -1, 0xFFFFFF));
    const QString font = TRY(textIn(*table, "tbfont", text(6), LayoutEditorTexts::tr("The font")));
    const QString number = TRY(textIn(*table, "tableno", text(7), LayoutEditorTexts::tr("The table number")));
    const QString name = TRY(textIn(*table, "tablename", text(8), LayoutEditorTexts::tr("The table name")));
    const Decimal left = TRY(numberIn(text(10), LayoutEditorTexts::tr("The left edge"), 0, 9999));
    const Decimal top = TRY(numberIn(text(11), LayoutEditorTexts::tr("The top edge"), 0, 9999));
    if (number.isEmpty())
        return fail(Error::Invalid, LayoutEditorTexts::tr("The table number cannot be blank"));
    // Looks only at the area's rows in the editor, with their unsaved numbers; other areas and the
    // stored rows are checked in `save`. The table itself is left out, or keeping its own number
    // would fail.
    for (const Row& other : rows_)
        if (other["pkno"].integer() != state_.layoutPkno && textOf(other, "tableno") == number)
            return fail(Error::Invalid, LayoutEditorTexts::tr("Table number %1 is taken by another table").arg(number));
    put(*table, "tbtype", shape);
    put(*table, "tbwidth", wide);
    put(*table, "tbheight", high);
    put(*table, "tbcolor", colour);
    put(*table, "tbfont", font);
    put(*table, "tableno", number);
    put(*table, "tablename", name);
    put(*table, "tbleft", left);
    put(*table, "tbtop", top);
    // Shows the values as the row now holds them, such as texts without their outer blanks.
    fill(*table);
    Q_EMIT changed();
    return {};
}

// Takes a table's rectangle from the map. A key that is not among the rows is ignored.
Result<> LayoutEditor::place(std::int64_t pkno, QRect where) {
    Row* table = editable(pkno);
    if (!table)
        return {};
    if (const Result<> whole = refuseSplit(*table); !whole) {
        // The row has not changed, but the map is told to draw again so that the dragged button
        // returns to the place its row gives.
        Q_EMIT changed();
        return whole;
    }
    put(*table, "tbleft", where.left());
    put(*table, "tbtop", where.top());
    put(*table, "tbwidth", where.width());
    put(*table, "tbheight", where.height());
    // The fields follow the drag only when they show this table; otherwise they would display one
    // table while `apply` wrote to another.
    if (pkno == state_.layoutPkno)
        fill(*table);
    Q_EMIT changed();
    return {};
}

// Renaming a table would part it from its open order, so only a free table without one takes a new number.
Result<> LayoutEditor::save() {
    // Without a change no transaction is opened, and the user is told so.
    if (!isChanged()) {
        msgbox(runtime_, u'S' + LayoutEditorTexts::tr("The arrangement has not changed"));
        return {};
    }
    const QString tables = store_.nameOf(orderpad::table::tstable);
    Transaction transaction{*TRY(store_.store())};
    // Each failure in this loop returns before the commit, and `saved_` is left alone, so the
    // edits remain in the editor as changes still to be saved.
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        const Row &table = rows_[at], &before = saved_[at];
        // Untouched tables are not written at all.
        if (layoutOf(table) == layoutOf(before))
            continue;
        const QString oldNumber = textOf(before, "tableno"), number = textOf(table, "tableno");
        const bool renamed = oldNumber != number;
        if (renamed && !TRY(store_.rows(orderpad::table::toutp, {{"deskno", oldNumber}})).empty())
            return fail(Error::Invalid,
                        LayoutEditorTexts::tr("Table %1 has orders; its number cannot change").arg(oldNumber));
        // An open order names its table by number alone, so a number is the shop's, not the area's.
        if (const QStringList others = renamed ? TRY(orderpad::areasSharing(store_, area_, number)) : QStringList{};
            !others.isEmpty())
            return fail(Error::Invalid,
                        LayoutEditorTexts::tr("Table number %1 is taken by a table of area %2; an open order names its "
                                              "table by number alone, so give this table a number of its own")
                            .arg(number, others.join(", ")));
        // `apply` compared the number with the rows that `load` read; this asks the store, where
        // another table of the area may have taken it since. Finding the table itself is no
        // conflict.
        if (renamed)
            if (const std::optional<Row> taken =
                    TRY(store_.first(orderpad::table::tstable, {{"areano", area_}, {"tableno", number}})))
                if ((*taken)["pkno"].integer() != table["pkno"].integer())
                    return fail(Error::Invalid,
                                LayoutEditorTexts::tr("Table number %1 is taken by another table").arg(number));
        // For a new number the update itself also requires the table to be free: `nowcond` blank
        // and `opmark` not 1, a null counting as blank or 0. A table taken after the checks above
        // then matches no row, instead of being renamed while in use. A table that keeps its
        // number may be rearranged while guests sit at it.
        const std::int64_t met = TRY(store_.execute(
            "update " + tables +
                " set tbtype = ?, tbwidth = ?, tbheight = ?, tbcolor = ?, tbfont = ?, tableno = ?, tablename = ?, "
                "tbleft = ?, tbtop = ? where areano = ? and pkno = ?" +
                (renamed ? QString{" and rtrim(coalesce(nowcond, '')) = '' and coalesce(opmark, 0) <> 1"} : QString{}),
            {table["tbtype"].number(), table["tbwidth"].number(), table["tbheight"].number(), table["tbcolor"].number(),
             textOf(table, "tbfont"), number, textOf(table, "tablename"), table["tbleft"].number(),
             table["tbtop"].number(), area_, table["pkno"].integer()}));
        // No row met means, for a new number, that the table is in use or gone; otherwise the
        // condition was only area and key, so the row is no longer there.
        if (met == 0)
            return fail(Error::Invalid,
                        (renamed ? LayoutEditorTexts::tr("Table %1 is in use; its number cannot change")
                                 : LayoutEditorTexts::tr("Table %1 is no longer there; open the arrangement again"))
                            .arg(oldNumber));
    }
    TRY(transaction.commit());
    // Only after the commit has succeeded; from here `isChanged` is false until the next edit.
    saved_ = rows_;
    msgbox(runtime_, u'S' + LayoutEditorTexts::tr("The arrangement is saved"));
    return {};
}

} // namespace qn::restaurant
