#include "entry/entry_form.h"

#include "cmdbar/entry_setup.h"
#include "cmdbar/ui/cmd_menu.h"
#include "cmdbar/ui/fpointer.h"
#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/items/xbrowse.h"
#include "forms/ui/look/layouts.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/sql/remote_view.h"

#include <QBoxLayout>
#include <QRandomGenerator>

#include <set>

namespace qn {
namespace {

struct EntryFormTexts {
    Q_DECLARE_TR_FUNCTIONS(EntryFormTexts)
};

// Both the bar and the navigator find and compare records by the invoice number.
constexpr const char* key = "recpno";

Decimal withoutTax(const Decimal& price) {
    return price.dividedBy(1.05_d, 0);
}

/// What the caption of the amount column says, for the messages that name it.
QString amountCaption(const Runtime& runtime) {
    return runtime.text("金額", "Amount");
}

} // namespace

EntryForm::EntryForm(Runtime& runtime)
    : StdForms{runtime, "entry", runtime.text("發票輸入", "Invoice entry")}, overServer_(runtime.server().has_value()) {
    pxytype = 5;
    if (overServer_) {
        // The views are the server's; the form opens on the last invoice.
        pSqlQuery = true;
        pSqlmainfield = key;
        pSqlmaindbf = "outp";
        pSqlItemtable = "opitem_v";
    } else {
        tables = {{"outp_v"}, {"opitem_v"}};
    }
}

Result<> EntryForm::load() {
    if (overServer_) {
        const auto keepViews = [this]() -> Result<> {
            const auto link = TRY(runtime().server());
            // When the server refuses a row by a key, the key that the catalogue declares for the table names it.
            keep("outp_v",
                 TRY(remoteView(link,
                                {"select * from outp where recpno = ?",
                                 "outp",
                                 {key},
                                 declaredKey("outp"),
                                 [this](const QString& field) { return runtime().tables().captionOf("outp", field); }},
                                [this] { return Parameters{pDispkey}; })));
            keep(
                "opitem_v",
                TRY(remoteView(link,
                               {"select * from opitem where recpno = ? order by line_no",
                                "opitem",
                                {key, "pkno"},
                                declaredKey("opitem"),
                                [this](const QString& field) { return runtime().tables().captionOf("opitem", field); }},
                               [this] { return Parameters{head()->value(key)}; })));
            return {};
        };
        // A server that cannot be reached gets the message of a connection that fails, as at the last record.
        if (const Result<> kept = keepViews(); !kept) {
            reportQuietly(kept.error());
            msgbox(runtime(), "W通道無法建立,請重新進入", "WThe connection can not be established, please re-enter");
            release();
            return {};
        }
    } else {
        TRY(head()->last());
        TRY(lines()->requery());
    }
    // The lines wait for the save, so that head and lines are written together.
    return lines()->setBuffering(Buffering::Table);
}

Result<> EntryForm::build() {
    using namespace layout;
    // A server counts a text's length in characters, so its view gives each text twice the bytes of the catalogue's
    // field: the codes (invoice, buyer, goods) keep the catalogue's width, as on a local company, in sight and typed.
    const auto declaredWidth = [this](const QString& table, const QString& field) {
        const TableDefinition* declared = runtime().tables().declaredTable(table);
        const Field* found = overServer_ && declared ? declared->structure.find(field) : nullptr;
        return found ? found->width : 0;
    };
    fgetkey1 = add<FGetKey>("fgetkey1", runtime().text("發票號碼", "Invoice"));
    TRY(fgetkey1->Text1->bind("outp_v.recpno"));
    if (const int width = declaredWidth("outp", "recpno"))
        fgetkey1->Text1->setMaxBytes(width);
    fgetkey1->setMainkey(true);
    fgetkey1->pshowselect = "outp";
    fgetkey1->pshoworder = "outpn";
    fgetkey1->pshowkey = key;
    fgetkey1->pSqlview = overServer_;
    fgetkey1->Text1->onAccept = [this] { startHead(); };

    getkey1 = add<GetKey>("getkey1", runtime().text("發票日期", "Date"));
    TRY(getkey1->Text1->bind("outp_v.recpdate"));
    fgetkey2 = add<FGetKey>("fgetkey2", runtime().text("客戶代號", "Buyer"));
    TRY(fgetkey2->Text1->bind("outp_v.ctmno"));
    if (const int width = declaredWidth("outp", "ctmno"))
        fgetkey2->Text1->setMaxBytes(width);
    fgetkey2->Text1->onAccept = [this] { takeBuyer(); };
    auto* name = add<GetKey>("getkey2", runtime().text("客戶名稱", "Name"));
    TRY(name->Text1->bind("outp_v.ctmname"));

    // Quantities, prices and amounts show with the places that the settings give them.
    loadDecimals(runtime().settings());
    const auto picture = [this](const char* kind) { return runtime().settings().variable(kind).text(); };
    std::vector<QWidget*> totals;
    for (const auto& [field, chinese, english] :
         {std::tuple{"amount", "銷售額", "Sales"}, {"tax", "稅額", "Tax"}, {"tamount", "總計", "Total"}}) {
        auto* box = add<GetKey>(QString{"total_"} + field, runtime().text(chinese, english));
        TRY(box->Text1->bind(QString{"outp_v."} + field));
        box->Text1->setMask(picture("camopic"));
        box->Text1->setReadOnly(true);
        box->Text1->setFocusPolicy(Qt::NoFocus);
        totals.push_back(box);
    }

    xbrowse1 = add<XBrowse>("xbrowse1");
    const int goodsWidth = declaredWidth("opitem", "goodno");
    TRY(xbrowse1->bind({{"goodno", runtime().text("商品編號", "Goods"), goodsWidth},
                        {"tradeqty", runtime().text("數量", "Quantity"), 0, picture("cqtypic")},
                        {"saleprice", runtime().text("單價", "Price"), 0, picture("cpripic")},
                        {"amount", runtime().text("金額", "Amount"), 0, picture("camopic")}}));
    xbrowse1->pbrowmark = "1110";
    EntryBox& goods = xbrowse1->Grid1->box(1);
    if (goodsWidth > 0)
        goods.setMaxBytes(goodsWidth);
    goods.check = [this](const Value& goodno) -> Verdict {
        const auto found = runtime().sql().query("select goodno from goods where goodno = ?", {goodno});
        if (!found)
            return Refusal{found.error().message};
        return found->hasRow() || isBlank(goodno.text()) ? Verdict{}
                                                         : Refusal{runtime().text("此資料不在檔內", "Not in the file")};
    };
    // Only goods typed anew take their list price: passing the cell keeps a price that the user set.
    goods.onChange = [this] { takeGoods(); };
    // A quantity or a price whose line amount would not fit is refused in its cell, before it is stored.
    EntryBox& quantity = xbrowse1->Grid1->box(2);
    EntryBox& price = xbrowse1->Grid1->box(3);
    const auto refusal = [](const Result<Decimal>& amount) {
        return amount ? Verdict{} : Refusal{amount.error().message};
    };
    quantity.check = [this, refusal](const Value& typed) {
        return refusal(amountOf(typed.number(), (*lines())["saleprice"].number()));
    };
    price.check = [this, refusal](const Value& typed) {
        return refusal(amountOf((*lines())["tradeqty"].number(), typed.number()));
    };
    quantity.onAccept = [this] { total(); };
    price.onAccept = [this] { total(); };
    // The totals follow a line that is inserted, deleted or copied at once, not only at the save.
    xbrowse1->afterChange = [this] { total(); };

    cmdmenu1 = add<CmdMenu>("cmdmenu1");
    // The bar disables its close while a record is being entered, and Esc with it.
    escapeButton = cmdmenu1->button("closebtn");
    fpointer1 = add<FPointer>("fpointer1");
    for (EntryCursors* cursors : std::initializer_list<EntryCursors*>{&cmdmenu1->setup, &fpointer1->setup}) {
        cursors->ptablename = "outp_v";
        cursors->pitemtables = {"opitem_v"};
        cursors->psqlmaindbf = "outp";
        cursors->pViewdbf = true;
        cursors->pSqlview = overServer_;
        cursors->potom = true;
    }
    cmdmenu1->setup.pmainfield = key;
    cmdmenu1->beforeSave = [this] { return keepFilledLines(); };
    fpointer1->setup.pmainkey = key;

    QWidget* const bar = cmdmenu1;
    QWidget* const navigator = fpointer1;
    setLayout(column({row({fgetkey1, getkey1, stretch}), row({fgetkey2, name, stretch}), xbrowse1,
                      row({totals[0], totals[1], totals[2], stretch}), row({bar, stretch, navigator})}));
    setCondflag(Mode::Browse);
    return {};
}

void EntryForm::startHead() {
    Cursor& invoice = *head();
    if (pCondflag() != Mode::New || !invoice.hasRow() || !invoice["recpdate"].isEmpty())
        return;
    const auto company = runtime().sql().query("select titleno from company");
    const Value seller = runtime().settings().variable("_xcpymk").integer() == 1
                             ? runtime().settings().variable("_xStitleno")
                         : company && company->hasRow() ? (*company)["titleno"]
                                                        : Value{""};
    succeeded(runtime(), invoice.set({{"recpdate", runtime().today()},
                                      {"tradetime", runtime().clock().now().time().toString("HH:mm")},
                                      {"titleno", seller},
                                      {"recptype", 2},
                                      {"taxmark", 1},
                                      {"taxrate", 5},
                                      {"chkcode", QString::number(QRandomGenerator::global()->bounded(1000, 10000))}}));
    refresh();
}

void EntryForm::takeBuyer() {
    const auto buyer = runtime().sql().query("select ctmname, idno from ctm where ctmno = ?", {head()->value("ctmno")});
    if (!buyer || !buyer->hasRow())
        return;
    const bool business = !isBlank((*buyer)["idno"].text());
    succeeded(
        runtime(),
        head()->set({{"ctmname", (*buyer)["ctmname"]}, {"idno", (*buyer)["idno"]}, {"recptype", business ? 1 : 2}}));
    // The lines entered so far are priced anew, with or without the tax.
    Cursor& line = *lines();
    const RowNumber current = line.rowNumber();
    const auto reprice = [&]() -> Result<> {
        for (bool found = TRY(line.first()); found; found = TRY(line.next()))
            if (const std::optional<Decimal> price = priceOf(line["goodno"]))
                TRY(line.set({{"saleprice", *price}, {"tax2price", *price}}));
        if (current != 0)
            TRY(line.goTo(current));
        return {};
    };
    succeeded(runtime(), reprice());
    total();
}

std::optional<Decimal> EntryForm::priceOf(const Value& goodno) const {
    const auto goods = runtime().sql().query("select listprice from goods where goodno = ?", {goodno});
    if (!goods || !goods->hasRow())
        return std::nullopt;
    // The list prices include the tax, which a business's invoice shows apart.
    const Decimal listed = (*goods)["listprice"].number();
    return head()->value("recptype").integer() == 1 ? withoutTax(listed) : listed;
}

void EntryForm::takeGoods() {
    Cursor& line = *lines();
    Cursor& invoice = *head();
    const std::optional<Decimal> price = priceOf(line["goodno"]);
    if (!price)
        return;
    Changes changes{{"recpno", invoice[key]}, {"saleprice", *price}, {"tax2price", *price}};
    if (line["tradeqty"].number().isZero())
        changes.push_back({"tradeqty", 1});
    // Each new line takes the next number that the head hands out; a copy gets its own at the save.
    if (line["pkno"].integer() == 0) {
        const std::int64_t next = invoice["imaxno"].integer() + 1;
        changes.push_back({"pkno", next});
        succeeded(runtime(), invoice.set("imaxno", next));
    }
    succeeded(runtime(), line.set(changes));
    total();
}

Result<> EntryForm::keepFilledLines() {
    Cursor& invoice = *head();
    Cursor& line = *lines();
    if (!invoice.hasRow())
        return {};
    const RowNumber current = line.rowNumber();
    // A blank line would be stored without a key, and would then take the key of every later blank one.
    std::int64_t last = invoice["imaxno"].integer();
    Decimal lastLine = 0;
    for (bool found = TRY(line.first()); found; found = TRY(line.next())) {
        if (isBlank(line["goodno"].text())) {
            TRY(line.remove());
            continue;
        }
        last = std::max(last, line["pkno"].integer());
        if (const Decimal place = line["line_no"].number(); place > lastLine)
            lastLine = place;
    }
    std::set<std::int64_t> taken;
    TRY(fillBlanks(invoice, "outp"));
    for (bool found = TRY(line.first()); found; found = TRY(line.next())) {
        TRY(fillBlanks(line, "opitem"));
        Changes changes;
        if (trim(line[key].text()) != trim(invoice[key].text()))
            changes.push_back({key, invoice[key]});
        // A line added at the end of the grid has no place yet: it follows the others.
        if (!(line["line_no"].number() > 0)) {
            lastLine += 1;
            changes.push_back({"line_no", lastLine});
        }
        // A copied line still holds the number of its original.
        std::int64_t number = line["pkno"].integer();
        if (number == 0 || taken.contains(number)) {
            number = ++last;
            changes.push_back({"pkno", number});
        }
        taken.insert(number);
        if (!changes.empty())
            TRY(line.set(changes));
    }
    if (last != invoice["imaxno"].integer())
        TRY(invoice.set("imaxno", last));
    // Back on the line where the user was, unless it was dropped.
    if (current != 0 && !TRY(line.goTo(current)))
        TRY(line.last());
    TRY(foot());
    refresh();
    return {};
}

Result<> EntryForm::fillBlanks(Cursor& rows, const QString& table) const {
    const TableDefinition* declared = runtime().tables().declaredTable(table);
    // Only a new row: a stored one keeps what the server holds, which another station may have set meanwhile.
    if (!overServer_ || !declared || !rows.hasRow() || rows.rowNumber() >= 0)
        return {};
    // The server leaves a column that an insert does not name null, where a local row holds its blank: a query for
    // transmark = 0 would miss the invoice there.
    Changes blanks;
    for (const Field& field : rows.structure().fields()) {
        const Field* local = declared->structure.find(field.name);
        const Value blank = local ? local->blank() : Value{};
        if (local && rows[field.name].isEmpty() &&
            (blank.type() == Value::Type::Number || blank.type() == Value::Type::Text))
            blanks.push_back({field.name, blank});
    }
    return blanks.empty() ? Result<>{} : rows.set(blanks);
}

void EntryForm::total() {
    succeeded(runtime(), foot());
    refresh();
}

Result<Decimal> EntryForm::amountOf(const Decimal& quantity, const Decimal& price) const {
    const Decimal amount = (quantity * price).rounded(decimalsOf(runtime().settings()).amount);
    const TableDefinition* declared = runtime().tables().declaredTable("opitem");
    const Field* field = declared ? declared->structure.find("amount") : lines()->structure().find("amount");
    if (!field)
        return amount;
    if (const Result<Value> fits = field->fit(amount); !fits)
        return fail(Error::Invalid,
                    EntryFormTexts::tr("%1 of this line would be %2, which the table opitem cannot hold: %3")
                        .arg(amountCaption(runtime()), amount.toString(), fits.error().message));
    return amount;
}

// Every change of a line, by a cell, a line button or a new buyer, and every save passes here: so no line is stored
// whose amount is not its quantity times its price, and no head that is not the sum of its lines.
Result<> EntryForm::foot() {
    Cursor& invoice = *head();
    Cursor& line = *lines();
    const RowNumber current = line.rowNumber();
    Decimal sum;
    for (bool found = TRY(line.first()); found; found = TRY(line.next())) {
        const Decimal price = line["saleprice"].number();
        const Result<Decimal> amount = amountOf(line["tradeqty"].number(), price);
        if (!amount) {
            if (current != 0)
                TRY(line.goTo(current));
            return fail(amount.error().kind, EntryFormTexts::tr("%1, line %2: %3")
                                                 .arg(trim(invoice[key].text()), line["line_no"].number().toString(),
                                                      amount.error().message));
        }
        Changes changes;
        if (line["amount"].number() != *amount)
            changes.push_back({"amount", *amount});
        if (line["tax2price"].number() != price)
            changes.push_back({"tax2price", price});
        if (!changes.empty())
            TRY(line.set(changes));
        sum += *amount;
    }
    if (current != 0)
        TRY(line.goTo(current));
    if (!invoice.hasRow())
        return {};
    const bool business = invoice["recptype"].integer() == 1;
    const Decimal tax = business ? (sum * 0.05_d).rounded(0) : 0;
    return invoice.set({{"amount", sum}, {"saleamo", sum}, {"tax", tax}, {"tax3", tax}, {"tamount", sum + tax}});
}

Routine entryRoutine() {
    return formRoutine<EntryForm>("entry", EntryFormTexts::tr("Invoice entry"));
}

} // namespace qn
