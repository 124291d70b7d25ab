/*
 * Writes the master data of the sample: the seller's own row, the goods and the buyers. The
 * constant arrays serve twice, as the rows that addCompany() appends and as what goods() and
 * buyer() look up, so the prices and names on the invoices agree with the stored ones.
 */
#include "core/runtime.h"
#include "sample/sample.h"

#include <algorithm>

namespace qn::sample {
namespace {

constexpr const char* companyName = "青山茶行有限公司";

// Each price divides by 1.05 without a remainder, as 630 to 600 or 63 to 60, so prices before tax
// need no rounding.
constexpr std::array allGoods{
    Goods{"T001", "凍頂烏龍茶 150克", "罐", 630},
    Goods{"T002", "日月潭紅玉紅茶 75克", "罐", 420},
    Goods{"T003", "東方美人茶禮盒", "盒", 1260},
    Goods{"W001", "白瓷蓋碗", "只", 315},
    Goods{"W002", "功夫茶具 <一壺六杯>", "組", 2100},
    Goods{"F001", "鳳梨酥 & 綠豆糕", "盒", 210},
    Goods{"D001", "珍珠奶茶", "杯", 63},
};

// An empty idno makes the buyer a consumer, which decides how its invoices are priced and taxed.
constexpr std::array allBuyers{
    Buyer{"0000", "門市顧客", ""},
    Buyer{"C001", "許記餐飲股份有限公司", "04595257"},
    Buyer{"C002", "海風貿易有限公司", "10458575"},
    Buyer{"C003", "林美惠", ""},
};

} // namespace

// The code must be in the table: for an unknown one the end iterator would be dereferenced. The
// same holds for buyer().
const Goods& goods(const QString& goodno) {
    return *std::ranges::find(allGoods, goodno, &Goods::goodno);
}

const Buyer& buyer(const QString& ctmno) {
    return *std::ranges::find(allBuyers, ctmno, &Buyer::ctmno);
}

Result<> addCompany(Runtime& runtime) {
    runtime.settings().setVariable("_xtitle", companyName);
    const Changes seller{{"titleno", companyCode},
                         {"titlename", companyName},
                         {"idno", "12345675"},
                         {"addresss", "臺北市大同區迪化街一段1號"},
                         {"tel1", "02-25550100"}};
    TRY(addRows(runtime, "company", {seller}));

    std::vector<Changes> goodsRows;
    goodsRows.reserve(allGoods.size());
    for (const auto& [goodno, name, unit, price] : allGoods)
        goodsRows.push_back({{"goodno", goodno}, {"goodname", name}, {"unit", unit}, {"listprice", price}});
    TRY(addRows(runtime, "goods", goodsRows));

    std::vector<Changes> buyerRows;
    buyerRows.reserve(allBuyers.size());
    for (const auto& [ctmno, name, idno] : allBuyers)
        buyerRows.push_back({{"ctmno", ctmno}, {"ctmname", name}, {"idno", idno}});
    return addRows(runtime, "ctm", buyerRows);
}

} // namespace qn::sample
