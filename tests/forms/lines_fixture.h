#pragma once

#include "forms/positions.h"
#include "support/tables/catalogue_test.h"

namespace qn {

/// The invoice AB1 with the lines A1, B2, C2.1 and D3 in `opitem`, whose numbers are kept after a delete.
class ItemLines : public CatalogueTest {
public:
    ItemLines() {
        makeTable("outp", {{{"recpno", "AB1"}}});
        std::vector<Changes> rows;
        for (const auto& [goods, number] : {std::pair{"A", 1_d}, {"B", 2_d}, {"C", 2.1_d}, {"D", 3_d}})
            rows.push_back({{"recpno", "AB1"}, {"goodno", goods}, {"line_no", number}, {"pkno", rows.size() + 1}});
        makeTable("opitem", rows);
        settings.set(setting::keepLineNumbers, u'1');
    }

    /// "A1 B2", with brackets around the current line.
    static QString listed(const Cursor& lines, const QString& number = "line_no") {
        QStringList all;
        for (const Row& row : must(lines.rows())) {
            const QString line = row["goodno"].text().trimmed() + row[number].toString();
            all << (row.number() == lines.rowNumber() ? '[' + line + ']' : line);
        }
        return all.join(' ');
    }

    /// The stored lines, as `listed` gives them.
    QString stored() { return listed(must(runtime.tables().cursor("opitem"))); }
};

} // namespace qn
