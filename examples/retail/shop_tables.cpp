#include "retail/shop_tables.h"

#include "core/runtime.h"

#include <QDir>
#include <QRegularExpression>

namespace qn::retail {
namespace {

struct ShopTable {
    const char* name;
    const char* clauses;
    QStringList tags;
    std::vector<Changes> rows;
};

const char* const goodsClauses =
    "goodno C(20), gbarcode C(20), goodname C(98), discrate N(6,2), listprice N(14,4), listprice1 N(14,4), "
    "listprice2 N(14,4), listprice3 N(14,4), listprice4 N(14,4), listprice5 N(14,4), listprice6 N(14,4), "
    "listprice7 N(14,4), listprice8 N(14,4), listprice9 N(14,4), kindno C(10), cost N(14,4), scost N(14,4), "
    "limitprice N(14,4), safeqty N(13,3), quantity N(13,3), photopath C(50), cobmk N(1,0), notaxmk N(1,0), "
    "staxmk N(1,0), stax N(14,4), shmark N(1,0), zmark N(1,0), pgmark N(1,0), weightmk N(1,0), wgw N(10,3), "
    "gw N(10,3), maxqty1 N(13,3), maxqty2 N(13,3), maxqty3 N(13,3), maxqty4 N(13,3), maxqty5 N(13,3), "
    "maxqty6 N(13,3), maxqty7 N(13,3), maxqty8 N(13,3), maxqty9 N(13,3), maxqty10 N(13,3), mprice1 N(14,4), "
    "mprice2 N(14,4), mprice3 N(14,4), mprice4 N(14,4), mprice5 N(14,4), mprice6 N(14,4), mprice7 N(14,4), "
    "mprice8 N(14,4), mprice9 N(14,4), mprice10 N(14,4), taremk N(1,0), pqty N(10,3), probdate D, proedate D, "
    "proprice N(14,4), pgoodno C(20), unit C(6)";
const char* const promotionClauses =
    "goodno C(20), goodno2 C(20), tradeqty N(13,3), tradeqty2 N(13,3), begdate D, enddate D, beghour N(2,0), "
    "begmin N(2,0), endhour N(2,0), endmin N(2,0), day1 N(1,0), day2 N(1,0), day3 N(1,0), day4 N(1,0), "
    "day5 N(1,0), day6 N(1,0), day7 N(1,0), day10 N(1,0), promprice N(14,4), promdis N(6,2)";

Changes goods(const char* goodno, const char* name, int price, Changes more = {}) {
    more.insert(more.begin(), {{"goodno", goodno}, {"goodname", name}, {"listprice", price}, {"quantity", 100}});
    return more;
}

std::vector<ShopTable> shopTables(QDate today) {
    const Changes allYear{{"begdate", QDate{today.year(), 1, 1}},
                          {"enddate", QDate{today.year(), 12, 31}},
                          {"endhour", 23},
                          {"endmin", 59}};
    Changes timed{{"goodno", "T01"}, {"promdis", 90}};
    timed.insert(timed.end(), allYear.begin(), allYear.end());
    Changes addOn{{"goodno", "T02"}, {"goodno2", "S01"}, {"tradeqty", 2}, {"tradeqty2", 1}, {"promprice", 10}};
    addOn.insert(addOn.end(), allYear.begin(), allYear.end());
    return {
        {"goods",
         goodsClauses,
         {"goodno", "gbarcode"},
         {goods("T01", "A烏龍茶葉", 35, {{"listprice2", 33}, {"limitprice", 20}}), goods("T02", "凍頂烏龍", 120),
          goods("T03", "東方美人", 260, {{"maxqty1", 2}, {"mprice1", 260}, {"maxqty2", 5}, {"mprice2", 240}}),
          goods("T04", "高山金萱", 180), goods("T05", "文山包種", 150), goods("T06", "鐵觀音", 200),
          goods("S01", "茶點小酥", 25), goods("S02", "鳳梨酥", 30, {{"gbarcode", "4710000000021"}}),
          goods("V01", "高麗菜", 40, {{"weightmk", 1}}), goods("V02", "青江菜", 30, {{"weightmk", 1}}),
          goods("B01", "購物袋", 2, {{"notaxmk", 1}}), goods("D01", "折扣", -10, {{"kindno", "折扣"}})}},
        {"ctm",
         "ctmno C(10), ctmname C(40), outside N(2,0), discrate N(6,2)",
         {"ctmno"},
         {{{"ctmno", "C001"}, {"ctmname", "王小明"}, {"outside", 2}, {"discrate", 90}}}},
        {"endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D", {}, {}},
        {"promotion1", promotionClauses, {}, {timed}},
        {"promotion2", promotionClauses, {}, {addOn}},
    };
}

Result<> make(Runtime& runtime, const QString& folder, const ShopTable& shop) {
    TableDefinition definition{shop.name,
                               TRY(Structure::parse(QString{shop.clauses}.split(QRegularExpression{",\\s+"})))};
    for (const QString& field : shop.tags)
        definition.tags.push_back({field, field});
    const std::shared_ptr<Table> table =
        TRY(runtime.tables().create(folder + '/' + shop.name + ".dbf", definition, Access::Exclusive));
    for (const Changes& row : shop.rows)
        TRY(table->append(row));
    return {};
}

} // namespace

Result<QString> shopFolder(Runtime& runtime) {
    const QString folder = runtime.paths().real("retail");
    if (QFile::exists(folder + "/goods.dbf"))
        return folder;
    if (!QDir{}.mkpath(folder))
        return fail(Error::Failed, folder + ": cannot make the folder");
    for (const ShopTable& shop : shopTables(runtime.clock().today()))
        TRY(make(runtime, folder, shop));
    return folder;
}

} // namespace qn::retail
