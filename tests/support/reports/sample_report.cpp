/*
 * Builds the sample report that tests print: the form's text and an in-memory cursor with the rows
 * it lists. The form's field names are the cursor's column names, so change both together.
 */
#include "support/reports/sample_report.h"

namespace qn {

// `sampleRowsPerPage` follows from these heights: A4 less two margins of 10, the head and the foot
// leaves 297 - 20 - 26 - 8 = 243, and 243 / 6 gives 40 whole detail lines.
QString sampleForm() {
    return R"(paper PAPERSIZE=9 MARGIN=10 COPIES=1
head 26
    label 0 0 190 10 size=16 bold centre | 發票明細表
    field 130 11 60 6 right | "第" + pageno + "頁,共" + pagecount + "頁"
    box 0 18 190 7
    label 1 18 33 7 | 發票號碼
    label 35 18 30 7 | 日期
    label 65 18 70 7 | 買受人
    label 135 18 24 7 right | 稅額
    label 160 18 29 7 right | 金額
detail 6
    field 1 0 33 6 | recpno
    field 35 0 30 6 | recpdate
    field 65 0 70 6 | name
    field 135 0 24 6 right picture=9,999 | amount * 0.05
    field 160 0 29 6 right picture=9,999.99 | amount
summary 8
    line 0 1 190 0
    label 1 2 33 6 bold | 總計
    field 160 2 29 6 bold right picture=9,999.99 sum | amount
foot 8
    label 1 2 33 6 | 本頁小計
    field 160 2 29 6 right picture=9,999.99 sum | amount
)";
}

// Dates repeat after 60 rows, so row 60 falls on 1 May again. Amounts need more than the form's
// two decimals: row 1 is 1000.005, row 2 is 2000.01.
Cursor sampleRows(int count) {
    std::vector<std::vector<Value>> rows;
    for (int row = 1; row <= count; ++row)
        rows.push_back({sampleNumber(row), QDate{2024, 5, 1}.addDays(row % 60), "許功蓋商行" + QString::number(row),
                        1000.005_d * row});
    return Cursor::inMemory(*Structure::parse({"recpno C(10)", "recpdate D", "name C(40)", "amount N(14,4)"}), rows);
}

// Row 7 gives "AB00000007", ten characters that just fill `recpno`.
QString sampleNumber(int row) {
    return "AB" + QString::number(row).rightJustified(8, u'0');
}

} // namespace qn
