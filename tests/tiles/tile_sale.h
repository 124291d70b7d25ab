#pragma once

#include "core/decimals.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/tiles/counter.h"
#include "tiles/commission/commission.h"
#include "tiles/market/market.h"
#include "tiles/retail/retail.h"

namespace qn::tiles {

using TouchOf = std::function<Result<>(Runtime&, Host&, const QString&)>;

inline TouchOf retail() {
    return [](Runtime& runtime, Host& host, const QString& goodno) { return touchRetail(runtime, host, goodno); };
}
inline TouchOf commission(CommissionProfile (*profile)()) {
    return [profile](Runtime& runtime, Host& host, const QString& goodno) {
        return touchCommission(runtime, host, goodno, profile());
    };
}
inline TouchOf market() {
    return [](Runtime& runtime, Host& host, const QString& goodno) { return touchMarket(runtime, host, goodno); };
}

/// A sale that tiles touch, which the host keeps in its own tables and saves, as a till does; what the save wrote is
/// read back by another program.
struct TileSale : testing::Test, TestRuntime {
    TileSale() {
        zeroSettings(runtime, 0, 3);
        host.boxes[Box::getkey11] = "三聯";
    }

    /// A new sale in tables of its own; the lines wait in their buffer for the host's save.
    void openSale(int taxrate) {
        sale_ = QString::number(sales_.size() + 1);
        sales_ << sale_;
        makeHostTable(runtime, "outp" + sale_, headColumns,
                      {{{"imaxno", 0},
                        {"bmaxno", 0},
                        {"taxrate", taxrate},
                        {"taxmark", 1},
                        {"tradedate", runtime.clock().today()},
                        {"tradetime", "09:00"}}});
        makeHostTable(runtime, "opitem" + sale_, lineColumns);
        runtime.cursors().add("outp_v", must(runtime.tables().cursor("outp" + sale_)));
        Cursor lines = must(runtime.tables().cursor("opitem" + sale_));
        must(lines.setBuffering(Buffering::Table));
        runtime.cursors().add("opitem_v", std::move(lines));
    }

    /// The host saves the sale; then the head's fields and each line's, as "a|b", as another program reads them.
    QStringList saved(const QString& headFields, const QString& lineFields) {
        must(must(runtime.cursors().get("outp_v"))->update());
        must(must(runtime.cursors().get("opitem_v"))->update());
        const auto listOf = [](const QString& fields) { return "['" + fields.split(u' ').join("','") + "']"; };
        const QString read =
            runPython("from dbfread import DBF\n"
                      "def shown(v):\n"
                      "  return '' if v is None else ('%g' % v) if isinstance(v, float) else str(v).strip()\n"
                      "def rows(table, fields):\n"
                      "  for r in DBF(table + '.dbf', 'cp950', lowernames=True):\n"
                      "    print('|'.join(shown(r[f]) for f in fields))\n"
                      "rows('outp" +
                          sale_ + "', " + listOf(headFields) + ")\n" + "rows('opitem" + sale_ + "', " +
                          listOf(lineFields) + ")\n",
                      folder.path());
        return read.trimmed().split(u'\n');
    }

    TestHost host;
    QString sale_;
    QStringList sales_;
};

} // namespace qn::tiles
