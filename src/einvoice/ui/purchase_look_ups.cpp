/*
 * Offers two pick lists over the purchases in recpseq. A routine describes its list in a LookUp
 * with columns, a row source and an answer for cancelling, and runs it in PurchaseLookUp. The
 * column names must match those of the row source's select, aliases included, so the two have to
 * be changed together.
 */
#include "einvoice/ui/purchase_look_ups.h"

#include "core/runtime.h"
#include "einvoice/ranges/purchases.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/lookup/look_up_form.h"
#include "forms/ui/lookup/show_grid.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableView>

namespace qn {
namespace {

using Rows = Result<std::shared_ptr<Cursor>>;

// Purchases with clsmark 0 are listed. Head, first and last number are joined into one text, so
// AB, 10000000 and 10000049 show as "AB10000000~10000049".
Rows openPurchases(Runtime& runtime, const Arguments& /*arguments*/) {
    return std::make_shared<Cursor>(TRY(runtime.sql().query(
        "select tradeno, datadate, brecpmoth, erecpmoth, rphead2 || init2 || '~' || final2 as range2, "
        "rphead3 || init3 || '~' || final3 as range3 from recpseq where clsmark = 0 order by tradeno")));
}

// If findPurchase finds a row, the list starts at that row's tradeno, otherwise at the serial as
// given. Closed purchases are listed too. The title comes from a subselect, so a purchase without
// a matching company stays in the list with an empty name.
Rows purchasesFrom(Runtime& runtime, const Arguments& arguments) {
    const QString serial = textArgument(arguments, 0);
    const Cursor named = TRY(findPurchase(runtime, serial));
    const Value from = named.hasRow() ? named["tradeno"] : serial;
    return std::make_shared<Cursor>(TRY(runtime.sql().query(
        "select tradeno, datadate, titleno, brecpmoth, erecpmoth, "
        "coalesce((select titlename from company where titleno = recpseq.titleno), '') as titlename "
        "from recpseq where tradeno >= ? order by tradeno",
        {from})));
}

/// The look-up dialog under a heading, in place of its title bar.
class PurchaseLookUp final : public LookUpForm {
public:
    using LookUpForm::LookUpForm;

private:
    Result<> build() override {
        // The base has to build first: the layout and the grid changed below come from it. The
        // cast relies on that layout being a QBoxLayout.
        TRY(LookUpForm::build());
        hideTitleBar();
        static_cast<QBoxLayout*>(layout())->insertWidget(0, label("Slabel1", windowTitle())->asHeading());
        ShowGrid& grid = showGrid();
        // Enter chooses a row only where the grid has no click columns; seekrecpseq asks for two.
        grid.enterChooses = grid.clickColumns == 0;
        grid.Grid1->table().horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        return {};
    }
};

} // namespace

Result<Value> lookrecpseq(Runtime& runtime, const Arguments& /*arguments*/) {
    const LookUp list{.name = "stdforms",
                      .caption = "發票購買序號選擇視窗",
                      .columns = {{"tradeno", "序號"},
                                  {"datadate", "建檔日期"},
                                  {"brecpmoth", "發票月份(起)"},
                                  {"erecpmoth", "發票月份(終)"},
                                  {"range2", "二聯", 20},
                                  {"range3", "三聯", 20}},
                      .rows = openPurchases,
                      .onCancel = QString(10, u' ')};
    return PurchaseLookUp{runtime, list}.run();
}

Result<Value> seekrecpseq(Runtime& runtime, const Arguments& arguments) {
    const LookUp list{.name = "seekrecpseq",
                      .caption = "發票資料選擇視窗",
                      .columns = {{"tradeno", "配號序號"},
                                  {"datadate", "建檔日期"},
                                  {"titleno", "公司代號"},
                                  {"titlename", "公司名稱", 28},
                                  {"brecpmoth", "發票月份(起)"},
                                  {"erecpmoth", "發票月份(終)"}},
                      .rows = purchasesFrom,
                      .clickColumns = 2,
                      .onCancel = ""};
    return PurchaseLookUp{runtime, list}.run({textArgument(arguments, 0)});
}

} // namespace qn
