/*
 * Builds the pad's order head and lines as in-memory cursors, for a host without tables of its own
 * for the open order. The field lists are written as text clauses and parsed on each call.
 */
#include "orderpad/order_views.h"

#include "core/runtime.h"

#include <QRegularExpression>

namespace qn::orderpad {
namespace {

// Splits only at a comma followed by white space, so the comma inside `N(10,4)` stays in its
// clause. The lists are fixed in the code, so one that does not parse ends the program.
Structure structureOf(const QString& clauses) {
    Result<Structure> parsed = Structure::parse(clauses.split(QRegularExpression{",\\s+"}));
    if (!parsed)
        qFatal("%s", qPrintable(parsed.error().message));
    return *parsed;
}

} // namespace

Structure padHeadFields() {
    return structureOf("recpno C(16), ctmno C(10), tradedate D, tradetime C(8), taxrate N(10,4), imaxno I, bmaxno I, "
                       "sendtype C(10), deskno C(20), areano C(10)");
}

Structure padLineFields() {
    return structureOf(
        "line_no N(7,1), pkno I, bpkno I, goodno C(20), goodname2 C(60), tsmno C(10), tskno N(5), tsgno N(5), "
        "mkdname C(30), tradeqty N(13,3), tradeqty2 N(13,3), saleprice N(14,4), saleprice2 N(14,4), "
        "listprice N(14,4), cost N(14,4), smemo C(10), sizerem C(30), omemo C(254), orem C(254), pmemo C(254), "
        "pgrem C(254), rem C(254), oaddpri N(14,4), paddpri N(14,4), okind C(10), notdis N(1), nosmark N(1), "
        "gnote2 C(20), gnote15 C(1), prtmark N(1), datakind N(1), discname C(20)");
}

Result<> openOrderInMemory(Runtime& runtime, const Changes& head, const std::vector<Changes>& lines) {
    Cursor heads = Cursor::inMemory(padHeadFields());
    TRY(heads.append(head));
    Cursor items = Cursor::inMemory(padLineFields());
    for (const Changes& line : lines)
        TRY(items.append(line));
    TRY(items.setOrder("line_no"));
    TRY(items.first());
    // The aliases are set only after every row has gone in, so a failed append leaves the earlier
    // cursors in place.
    runtime.cursors().add("outp_v", std::move(heads));
    runtime.cursors().add("opitem_v", std::move(items));
    return {};
}

} // namespace qn::orderpad
