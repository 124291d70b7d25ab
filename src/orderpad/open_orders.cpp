#include "orderpad/open_orders.h"

#include "core/runtime.h"
#include "orderpad/order_views.h"
#include "orderpad/table_look.h"
#include "orderpad/two_level_touch.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/transaction.h"
#include "sales/document.h"

#include <algorithm>

namespace qn::orderpad {
namespace {

struct OpenOrdersTexts {
    Q_DECLARE_TR_FUNCTIONS(OpenOrdersTexts)
};

using table::toutp;
using table::toutpi;

/// The head fields of the open order that `toutp` keeps: all of the pad's but the order number and the desk, which
/// are `tradeno` and `deskno` there.
QStringList keptHeadFields() {
    QStringList names = padHeadFields().names();
    names.removeAll("recpno");
    names.removeAll("deskno");
    return names;
}

QString clausesOf(const Structure& structure, const QStringList& names) {
    QStringList clauses;
    for (const Field& field : structure.fields())
        if (names.contains(field.name))
            clauses << field.name + u' ' + field.typeText();
    return clauses.join(", ");
}

QString placeholders(qsizetype count) {
    QStringList marks(count, "?");
    return marks.join(", ");
}

/// The line as `opitem_v` takes it: the fields that were kept, without nulls.
Changes lineOf(const Row& kept) {
    Changes line;
    const Structure fields = padLineFields();
    for (const Field& field : fields.fields())
        if (kept.structure().find(field.name) && !kept[field.name].isNull())
            line.push_back({field.name, kept[field.name]});
    return line;
}

/// The fields in which the head keeps what the screen showed.
const QStringList shownFields{"invkind", "tax", "padkind"};

/// An order table made before the head kept what the screen showed has not those fields; its orders are kept and
/// reopened as they were then.
bool keepsShownFigures(const Structure& fields) {
    return std::ranges::all_of(shownFields, [&fields](const QString& field) { return fields.has(field); });
}

std::optional<ShownFigures> shownOf(const Row& kept) {
    if (!keepsShownFigures(kept.structure()))
        return std::nullopt;
    const QString kind = sales::textOf(kept, "invkind");
    if (kind.isEmpty())
        return std::nullopt;
    return ShownFigures{kind, kept["tax"].number(), kept["padkind"].integer() == 1 ? Pad::TwoLevel : Pad::ThreeLevel};
}

/// A new order's number: "T", the second of its first send and three characters for its table, within the 16 of
/// `tradeno`. They are the table's number where it fits, as they always were; a longer number gives three characters
/// drawn from all of it, so that C198 and C199, or A10 and A10-1, sent in one second differ. A number that another
/// order holds is never given again: the next is tried.
Result<QString> newOrderNumber(PadStore& store, const QString& tableno) {
    const QString second = "T" + store.runtime().clock().now().toString("yyMMddHHmmss");
    const int room = 16 - static_cast<int>(second.size());
    static const QString digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uint32_t drawn = 2166136261U;
    for (const char byte : trim(tableno).toUtf8()) {
        drawn ^= static_cast<unsigned char>(byte);
        drawn *= 16777619U;
    }
    constexpr int tries = 64;
    QString candidate;
    for (int tried = 0; tried < tries; ++tried) {
        if (tried == 0 && cp950::width(trim(tableno)) <= room) {
            candidate = second + trim(tableno);
        } else {
            std::uint32_t code = drawn + static_cast<std::uint32_t>(tried);
            QString suffix;
            for (int at = 0; at < room; ++at, code /= 36)
                suffix.prepend(digits[static_cast<int>(code % 36)]);
            candidate = second + suffix;
        }
        if (TRY(store.rows(toutp, {{"tradeno", candidate}})).empty())
            return candidate;
    }
    return fail(
        Error::Busy,
        OpenOrdersTexts::tr("Order number %1 is taken by another station; send it again in a moment").arg(candidate));
}

} // namespace

QString openOrderHeadFields() {
    return clausesOf(padHeadFields(), keptHeadFields()) +
           ", inpeople I, tamount N(14,4), invkind C(10), tax N(14,4), padkind N(1)";
}

QString openOrderLineFields() {
    const Structure lines = padLineFields();
    return "tradeno C(16), " + clausesOf(lines, lines.names());
}

Result<OpenOrder> openTableOrder(PadStore& store, const OrderRequest& request) {
    Runtime& runtime = store.runtime();
    Changes head{{"recpno", QString{}},
                 {"imaxno", 0},
                 {"bmaxno", 0},
                 {"taxrate", 5},
                 {"ctmno", QString{}},
                 {"sendtype", dineIn},
                 {"tradedate", runtime.clock().now().date()},
                 {"tradetime", request.time},
                 {"deskno", request.tableno},
                 {"areano", request.area}};
    OpenOrder order;
    std::vector<Changes> lines;
    if (const std::optional<Row> kept = TRY(store.first(toutp, {{"deskno", request.tableno}}))) {
        order.tradeno = sales::textOf(*kept, "tradeno");
        order.diners = static_cast<int>((*kept)["inpeople"].integer());
        order.shown = shownOf(*kept);
        for (Change& field : head)
            if (field.field == "recpno")
                field.value = order.tradeno;
            // A kept number is kept whatever it is: a rate of 0 is a tax-free order, not a missing rate.
            else if (const Value& value = (*kept)[field.field];
                     keptHeadFields().contains(field.field) &&
                     (value.type() == Value::Type::Number || !value.isEmpty()))
                field.value = value;
        std::int64_t key = 0, group = 0;
        for (const Row& line : TRY(store.rows(toutpi, {{"tradeno", order.tradeno}}, {"line_no"}))) {
            lines.push_back(lineOf(line));
            key = std::max(key, line["pkno"].integer());
            group = std::max(group, line["bpkno"].integer());
        }
        // A key or a group is never given twice, even when the head lost its counters.
        for (Change& field : head)
            if (field.field == "imaxno")
                field.value = std::max(field.value.integer(), key);
            else if (field.field == "bmaxno")
                field.value = std::max(field.value.integer(), group);
    }
    TRY(openOrderInMemory(runtime, head, lines));
    return order;
}

Result<QString> sendTableOrder(PadStore& store, const OrderRequest& request, const OpenOrder& order,
                               const sales::Document& document, int diners, Decimal total, const ShownFigures& shown,
                               const Seating& seating) {
    const sales::Lines lines = TRY(document.lines());
    const Row& head = document.head();
    QStringList headFields = keptHeadFields();
    Parameters headValues;
    for (const QString& field : headFields)
        headValues.push_back(head[field]);
    if (keepsShownFigures(TRY(store.catalogue().fieldsOf(toutp)))) {
        headFields << shownFields;
        headValues.insert(headValues.end(), {shown.invoiceKind, shown.tax, shown.pad == Pad::TwoLevel ? 1 : 0});
    }

    Transaction transaction{*TRY(store.store())};
    if (seating)
        TRY(seating(store, total, diners));
    else
        TRY(seatTable(store, request, total, diners));

    QString tradeno = order.tradeno;
    const QString setHead = headFields.join(" = ?, ") + " = ?, inpeople = ?, tamount = ?";
    Parameters changed = headValues;
    changed.insert(changed.end(), {diners, total, tradeno});
    // A head that another station cleared meanwhile is written again, under the same number.
    if (tradeno.isEmpty() ||
        TRY(store.execute("update " + store.nameOf(toutp) + " set " + setHead + " where tradeno = ?", changed)) == 0) {
        if (tradeno.isEmpty()) {
            tradeno = TRY(newOrderNumber(store, request.tableno));
            // A table that was cleared took its head away; its lines go with the next new order.
            TRY(store.execute("delete from " + store.nameOf(toutpi) + " where tradeno not in (select tradeno from " +
                              store.nameOf(toutp) + ")"));
        }
        Parameters added{tradeno, request.tableno};
        added.insert(added.end(), headValues.begin(), headValues.end());
        added.insert(added.end(), {diners, total});
        TRY(store.execute("insert into " + store.nameOf(toutp) + " (tradeno, deskno, " + headFields.join(", ") +
                              ", inpeople, tamount) values (" + placeholders(std::ssize(added)) + ")",
                          added));
    }

    TRY(store.execute("delete from " + store.nameOf(toutpi) + " where tradeno = ?", {tradeno}));
    const QStringList lineFields = padLineFields().names();
    const QString insertLine = "insert into " + store.nameOf(toutpi) + " (tradeno, " + lineFields.join(", ") +
                               ") values (" + placeholders(lineFields.size() + 1) + ")";
    for (const Row& line : lines) {
        Parameters values{tradeno};
        for (const QString& field : lineFields)
            values.push_back(line[field]);
        TRY(store.execute(insertLine, values));
    }
    TRY(transaction.commit());
    return tradeno;
}

} // namespace qn::orderpad
