#include "retail/shop_tables.h"

#include "core/runtime.h"
#include "platform/base/folder.h"
#include "platform/base/tr.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qn::retail {

namespace {
struct ShopTablesTexts {
    Q_DECLARE_TR_FUNCTIONS(ShopTablesTexts)
};
} // namespace

const char* const goodsColumns =
    "goodno C(20), gbarcode C(20), goodname C(98), discrate N(6,2), listprice N(14,4), listprice1 N(14,4), "
    "listprice2 N(14,4), listprice3 N(14,4), listprice4 N(14,4), listprice5 N(14,4), listprice6 N(14,4), "
    "listprice7 N(14,4), listprice8 N(14,4), listprice9 N(14,4), kindno C(10), cost N(14,4), scost N(14,4), "
    "limitprice N(14,4), safeqty N(13,3), quantity N(13,3), photopath C(50), cobmk N(1,0), notaxmk N(1,0), "
    "staxmk N(1,0), stax N(14,4), shmark N(1,0), zmark N(1,0), pgmark N(1,0), weightmk N(1,0), wgw N(10,3), "
    "gw N(10,3), maxqty1 N(13,3), maxqty2 N(13,3), maxqty3 N(13,3), maxqty4 N(13,3), maxqty5 N(13,3), "
    "maxqty6 N(13,3), maxqty7 N(13,3), maxqty8 N(13,3), maxqty9 N(13,3), maxqty10 N(13,3), mprice1 N(14,4), "
    "mprice2 N(14,4), mprice3 N(14,4), mprice4 N(14,4), mprice5 N(14,4), mprice6 N(14,4), mprice7 N(14,4), "
    "mprice8 N(14,4), mprice9 N(14,4), mprice10 N(14,4), taremk N(1,0), pqty N(10,3), probdate D, proedate D, "
    "proprice N(14,4), pgoodno C(20), unit C(6), stopmark N(1,0), pointtype N(1,0), pointqty N(13,3), "
    "repeat N(1,0), tunitqty N(10,0), prmark N(1,0), bommark N(1,0), peoplemk N(1,0), nodismk N(1,0), "
    "gdrate1 N(6,2), gdrate2 N(6,2), gdrate3 N(6,2), gdrate4 N(6,2), gdrate5 N(6,2), bpdate D, epdate D, "
    "promprice N(14,4), unitp C(6), spec C(40), wunit C(6), wgprice N(14,4), effdays N(4,0), ctmno C(10), "
    "btradeno C(16), bedate D";
const char* const customerColumns = "ctmno C(10), ctmname C(40), outside N(2,0), discrate N(6,2), vipno C(20), "
                                    "mobtel C(20), enddate D, attention C(40), prepay N(14,4), photo01 C(50)";
const char* const promotionColumns =
    "goodno C(20), goodno2 C(20), tradeqty N(13,3), tradeqty2 N(13,3), begdate D, enddate D, beghour N(2,0), "
    "begmin N(2,0), endhour N(2,0), endmin N(2,0), day1 N(1,0), day2 N(1,0), day3 N(1,0), day4 N(1,0), "
    "day5 N(1,0), day6 N(1,0), day7 N(1,0), day10 N(1,0), promprice N(14,4), promdis N(6,2)";
const char* const headColumns = "imaxno I, bmaxno I, taxrate N(6,2), taxamount N(14,4), taxamount0 N(14,4), "
                                "tradedate D, tradetime C(8), ctmno C(10), curtype C(3), exrate N(10,4), "
                                "recptype N(1,0), taxmark N(1,0)";
const char* const lineColumns =
    "line_no N(7,1), goodno C(20), goodname2 C(60), tradeqty N(13,3), saleprice N(14,4), saleprice2 N(14,4), "
    "pkno I, bpkno I, rem C(60), cost N(14,4), stax N(14,4), okind C(10), prodno C(20), gnote15 C(13), "
    "discrate N(6,2), gamount N(14,4), wtradeqty N(13,3), goodno2 C(20), peopleqty N(6,0), rate1 N(6,2), "
    "rate2 N(6,2), rate3 N(6,2), rate4 N(6,2), rate5 N(6,2), prtmark N(1,0), pklist1 C(250), pklist2 C(250), "
    "pklist3 C(250), pointqty N(13,3), tunitqty N(10,0), amount N(14,4), oprice N(14,4), oamount N(14,4)";
const char* const rentalLineColumns =
    "line_no N(7,1), goodno C(20), rentqty N(13,3), tradeqty N(13,3), saleprice N(14,4), pkno I, unitp C(6)";

namespace {

/// Held while a till makes the shop's tables.
const QString makingLock = ".making";
/// Making them all takes well under a second; a till that waits longer finds another one stuck.
constexpr std::chrono::seconds makingPatience{30};

struct ShopTable {
    const char* name;
    const char* clauses;
    QStringList tags;
    std::vector<Changes> rows;
};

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
    Changes addOn{{"goodno", "T02"}, {"goodno2", "S01"}, {"tradeqty", 2}, {"tradeqty2", 2}, {"promprice", 10}};
    addOn.insert(addOn.end(), allYear.begin(), allYear.end());
    const QDate first{today.year(), 1, 1}, last{today.year(), 12, 31};
    return {
        {"goods",
         goodsColumns,
         {"goodno", "gbarcode"},
         {goods("T01", "A烏龍茶葉", 35, {{"listprice2", 33}, {"limitprice", 20}}),
          goods("T02", "凍頂烏龍", 120),
          goods("T03", "東方美人", 260, {{"maxqty1", 2}, {"mprice1", 260}, {"maxqty2", 5}, {"mprice2", 240}}),
          goods("T04", "高山金萱", 180),
          goods("T05", "文山包種", 150),
          goods("T06", "鐵觀音", 200, {{"nodismk", 1}}),
          goods("S01", "茶點小酥", 25),
          goods("S02", "鳳梨酥", 30, {{"gbarcode", "4710000000021"}}),
          goods("V01", "高麗菜", 40, {{"weightmk", 1}}),
          goods("V02", "青江菜", 30, {{"weightmk", 1}}),
          goods("B01", "購物袋", 2, {{"notaxmk", 1}}),
          goods("D01", "折扣", -10, {{"kindno", "折扣"}}),
          goods("M01", "茶藝課程", 500, {{"gdrate1", 60}, {"gdrate2", 40}, {"peoplemk", 1}}),
          goods("C01", "品茗套餐", 900, {{"bommark", 1}}),
          goods("W01", "礦泉水", 10, {{"unit", "瓶"}}),
          goods("W12", "礦泉水箱", 100, {{"unit", "箱"}, {"pgoodno", "W01"}, {"pqty", 12}}),
          goods("N01", "茶香牛肉麵", 150, {{"prmark", 1}}),
          goods("R01", "露營帳篷", 300, {{"unitp", "日"}, {"listprice1", 270}}),
          goods("R02", "睡袋", 100, {{"unitp", "日"}}),
          goods("G01", "兌換茶杯", 0, {{"pointtype", 3}, {"pointqty", 50}}),
          goods("G02", "茶葉禮盒", 500, {{"pointtype", 2}, {"pointqty", 5}, {"repeat", 1}}),
          goods("F90", "泡茶體驗90分", 900, {{"tunitqty", 90}}),
          goods("F45", "品茶45分", 450, {{"tunitqty", 45}}),
          goods("L01", "茶藝書", 0),
          goods("L02", "茶具組", 0, {{"ctmno", "C001"}, {"btradeno", "L0001"}, {"bedate", today.addDays(7)}}),
          goods("P01", "豬里肌", 0,
                {{"spec", "里肌"}, {"unit", "盒"}, {"wunit", "kg"}, {"wgprice", 320}, {"effdays", 5}, {"gw", 1}}),
          goods("P02", "雞胸", 0,
                {{"spec", "去皮"}, {"unit", "盒"}, {"wunit", "kg"}, {"wgprice", 180}, {"effdays", 3}})}},
        {"ctm",
         customerColumns,
         {"ctmno"},
         {{{"ctmno", "C001"},
           {"ctmname", "王小明"},
           {"outside", 2},
           {"discrate", 90},
           {"vipno", "VIP0001"},
           {"prepay", 1000}}}},
        {"endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D", {}, {}},
        {"promotion1", promotionColumns, {}, {timed}},
        {"promotion2", promotionColumns, {}, {addOn}},
        {"promo",
         "promono C(10), goodno C(20), goodno2 C(20), promtype N(1,0), pbdate D, pedate D, pbtime C(8), petime C(8), "
         "promt2 N(1,0), mprice N(14,4), mdis N(14,4)",
         {},
         {{{"promono", "P0001"},
           {"goodno", "T02"},
           {"goodno2", "S01"},
           {"promtype", 2},
           {"pbdate", first},
           {"pedate", last},
           {"pbtime", "00:00"},
           {"petime", "23:59:59"},
           {"promt2", 0},
           {"mdis", 5}},
          {{"promono", "P0002"},
           {"goodno", "T02"},
           {"goodno2", "S02"},
           {"promtype", 2},
           {"pbdate", first},
           {"pedate", last},
           {"pbtime", "00:00"},
           {"petime", "23:59:59"},
           {"promt2", 1},
           {"mprice", 15}}}},
        {"prbitem",
         "goodno C(20), mkno C(10), pkno I, mkspec C(60)",
         {},
         {{{"goodno", "N01"}, {"mkno", "K1"}, {"pkno", 1}},
          {{"goodno", "N01"}, {"mkno", "K2"}, {"pkno", 2}},
          {{"goodno", "N01"}, {"mkno", "K3"}, {"pkno", 3}}}},
        {"makei",
         "mkno C(10), mkname C(40)",
         {},
         {{{"mkno", "K1"}, {"mkname", "大碗"}},
          {{"mkno", "K2"}, {"mkname", "加麵"}},
          {{"mkno", "K3"}, {"mkname", "加辣"}}}},
        {"opitem", "ctmno C(10), tradedate D, goodno C(20), saleprice N(14,4)", {}, {}},
        {"scr2_data",
         "datadate D, scr_line1 C(100), scr_line2 C(100), scr_line3 C(100), itemcount I, tamount N(14,4), "
         "cashpay N(14,4), retcash N(14,4), ctmno C(10), vipno C(20), mobtel C(20), enddate D, ctmname C(50), "
         "attention C(50), prepay N(14,4), photopath C(50)",
         {},
         {Changes{{"cashpay", 0}}}},
        {"scr2_datai",
         "goodname2 C(60), okind C(10), gnote2 C(20), rem C(60), tradeqty N(13,3), saleprice N(14,4), prtmark I, "
         "tunitqty N(10,0), pkno I, bpkno I, delmark I",
         {},
         {}},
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

// Two tills that start at once on a new company would each make the tables, the second replacing files that the first
// already has open. The tables are made under the lock of the folder's lock file: a till that finds it held waits, and
// then makes only what is still missing.
Result<QString> shopFolder(Runtime& runtime) {
    const QFileInfo place{runtime.paths().real("retail")};
    const Folder above = TRY(Folder::open(place.absolutePath(), Links::Follow));
    const Folder shop = TRY(above.makeFolder(place.fileName()));
    File lock = TRY(shop.openFile(makingLock, File::Create));
    if (!TRY(keepTrying(makingPatience, [&] { return lock.tryLockOpening(LockKind::Exclusive); })))
        return fail(Error::Busy,
                    ShopTablesTexts::tr("%1: another till is still making the shop's tables; start again in a moment")
                        .arg(shop.path()));
    for (const ShopTable& table : shopTables(runtime.clock().today())) {
        const std::optional<EntryStatus> found = TRY(shop.status(QString{table.name} + ".dbf"));
        if (!found)
            TRY(make(runtime, shop.path(), table));
    }
    return shop.path();
}

} // namespace qn::retail
