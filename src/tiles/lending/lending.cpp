/*
 * Draws a lending tile, carries a touch on it through the host's loan or return form, and keeps
 * the pick buffer. The state of a tile is its LentItem: pgstatus decides which form a touch opens,
 * and after the form the item is brought into line with the answer. lendingFace then turns the
 * same item into labels and boxes. Picking goods is separate and works only on the caller's
 * buffer.
 */
#include "tiles/lending/lending.h"

#include "core/messages.h"
#include "core/rights.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/catalogue.h"

namespace qn::tiles {

using namespace sales;

namespace {

const HostTable members{"meb", "me_"};

QString cut(const QString& text, int width) {
    return text.left(width);
}

} // namespace

// A free tile shows number and name, and a lent one adds member and date. With pshow set the
// member and date stay hidden, and number and name show only if there is a goods number. The
// background is opaque only for a free tile without pshow.
Face lendingFace(const LentItem& item, const LendingProfile& profile, const QString& dateText) {
    const bool lent = !item.pgstatus && !item.pshow;
    const bool named = !(item.pshow && trim(item.pgoodno).isEmpty());
    return {{{"Slabel1", "貨號:", named},
             {"Stextbox1", item.pgoodno, named},
             {"Slabel2", "貨名:", named},
             {"Stextbox2", item.pgoodname, named},
             {"Slabel3", "會員:", lent},
             {"Stextbox3", trim(item.pctmno) + "/" + trim(item.pctmname), lent},
             {"Slabel4", profile.dateLabel, lent},
             {"Stextbox4", dateText, lent}},
            item.prgb,
            item.pgstatus && !item.pshow};
}

Result<Redrawn> touchLending(Runtime& runtime, Host& host, LentItem& item, const LendingProfile& profile) {
    const QString goodno = trim(item.pgoodno);
    if (goodno.isEmpty())
        return Redrawn::Nothing;
    Catalogue catalogue{runtime, profile.onServer};
    if (item.pgstatus) {
        const bool lent = host.borrowadd(goodno, trim(item.pctmno));
        // The status changes before the queries below, so if one of them fails the tile already
        // counts as lent.
        item.pgstatus = !lent;
        if (lent) {
            const std::optional<Row> row = TRY(catalogue.goods(goodno, {"goodname", "ctmno", "btradeno", "bedate"}));
            // These start from the tile's own values, so a goods row that cannot be found keeps
            // them and leaves only the date empty.
            QString ctmno = item.pctmno, tradeno = item.ptradeno, name = item.pgoodname;
            QDate date;
            if (row) {
                ctmno = trimRight((*row)["ctmno"].text());
                tradeno = trimRight((*row)["btradeno"].text());
                date = (*row)["bedate"].date();
                name = trimRight((*row)["goodname"].text());
            }
            const HostTable memberTable = profile.onServer ? members : table::ctm;
            const QString member =
                trimRight(TRY(catalogue.lookUp(memberTable, {{"ctmno", trim(ctmno)}}, "ctmname")).text());
            // The whole item is replaced by position, so this list must follow the order of
            // LentItem's fields. Colour and pshow are carried over, since the loan does not change
            // them.
            item = {goodno, name, ctmno, member, tradeno, date, false, item.prgb, item.pshow};
        }
        return Redrawn::FormSet;
    }
    // The member and trade number identify the loan to the host, so they are cleared only after it
    // confirms the return. A refused return leaves them in place and the tile lent.
    const bool returned = host.retboradd(goodno, trim(item.pctmno), trim(item.ptradeno));
    item.pgstatus = returned;
    if (returned) {
        item.pctmno.clear();
        item.pctmname.clear();
        item.ptradeno.clear();
        if (profile.onServer)
            item.pgoodname = trimRight(TRY(catalogue.lookUp(table::goods, {{"goodno", goodno}}, "goodname")).text());
    }
    return Redrawn::Tile;
}

// Entries with a goods number move to the front in their old order, so entries in slots 0 and 3
// end up in 0 and 1 and the new one takes slot 2. The same goods picked twice take two slots, each
// with quantity 1. When all ten are in use the buffer is not touched.
bool pick(Runtime& runtime, PickBuffer& buffer, const QString& goodno, const QString& goodname, const QString& path) {
    std::vector<Picked> used;
    for (const Picked& entry : buffer)
        if (!trim(entry.goodno).isEmpty())
            used.push_back(entry);
    if (used.size() == pickSlots) {
        msgbox(runtime, "S 選購暫存已滿", "S The held choices are full");
        return false;
    }
    used.push_back({goodno, goodname, path, 1});
    buffer.fill({});
    for (std::size_t slot = 0; slot < used.size(); ++slot) {
        const Picked& entry = used[slot];
        buffer[slot] = {cut(entry.goodno, 20), cut(entry.goodname, 98), cut(entry.path, 50), entry.quantity.rounded(3)};
    }
    return true;
}

void openPickedGoods(Runtime& runtime, Host& host, const QString& goodno) {
    const Settings& settings = runtime.settings();
    const int column = settings.variable("_xsoftverno").text() == "001" ? 12 : 11;
    // Rights are looked up only when the check is not set to '0'. The entry's first character must
    // then be '1', and a lookup that gives no value counts as '1'.
    if (settings.is(setting::rightsCheck, '0') || menuRights(settings, column, 7).value_or("1").startsWith(u'1'))
        host.openGoods(goodno);
    else
        msgbox(runtime, "S 使用權限不足,不可使用此功能", "S You have no right to use this function");
}

} // namespace qn::tiles
