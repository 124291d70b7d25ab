/*
 * Makes the tables of a small sample shop in a folder of its own and returns that folder's path.
 * shopTables describes the tables as data, and shopFolder, once it holds the lock, walks that list
 * and hands each table that has no file yet to make, which creates it and appends its rows. The
 * first failure ends the run and is returned to the caller.
 */
#include "retail/shop_tables.h"

#include "core/runtime.h"
#include "platform/base/folder.h"
#include "platform/base/tr.h"
#include "tiles/host_columns.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qn::retail {

namespace {
struct ShopTablesTexts {
    Q_DECLARE_TR_FUNCTIONS(ShopTablesTexts)
};
} // namespace

namespace {

/// Held while a till makes the shop's tables.
const QString makingLock = ".making";
/// Making them all takes well under a second; a till that waits longer finds another one stuck.
constexpr std::chrono::seconds makingPatience{30};

// One table as plain data. The clauses are parted by a comma and white space, each tag is the name
// of a field, and the rows are appended in the order given.
struct ShopTable {
    const char* name;
    const char* clauses;
    QStringList tags;
    std::vector<Changes> rows;
};

// Puts the four fields that each goods row has before the extra ones: T01 becomes number, name,
// price 35 and quantity 100, then listprice2 33 and limitprice 20. The extra fields should not
// name one of the four again, which would put it in the row twice.
Changes goods(const char* goodno, const char* name, int price, Changes more = {}) {
    more.insert(more.begin(), {{"goodno", goodno}, {"goodname", name}, {"listprice", price}, {"quantity", 100}});
    return more;
}

std::vector<ShopTable> shopTables(QDate today) {
    // The year is that of the day passed in, and the rows keep it. With hour 23 and minute 59 the
    // end lies at the close of 31 December.
    const Changes allYear{{"begdate", QDate{today.year(), 1, 1}},
                          {"enddate", QDate{today.year(), 12, 31}},
                          {"endhour", 23},
                          {"endmin", 59}};
    Changes timed{{"goodno", "T01"}, {"promdis", 90}};
    timed.insert(timed.end(), allYear.begin(), allYear.end());
    Changes addOn{{"goodno", "T02"}, {"goodno2", "S01"}, {"tradeqty", 2}, {"tradeqty2", 2}, {"promprice", 10}};
    addOn.insert(addOn.end(), allYear.begin(), allYear.end());
    const QDate first{today.year(), 1, 1}, last{today.year(), 12, 31};
    // The rows refer to each other by number: W12 names W01, the loan on L02 names customer C001,
    // the promotions pair T02 with S01 and S02, and prbitem links N01 to the names in makei
    // through K1 to K3. The tile kinds also list goods by these numbers, so a number changed here
    // has to change there as well.
    return {
        {"goods",
         tiles::goodsColumns,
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
         tiles::customerColumns,
         {"ctmno"},
         {{{"ctmno", "C001"},
           {"ctmname", "王小明"},
           {"outside", 2},
           {"discrate", 90},
           {"vipno", "VIP0001"},
           {"prepay", 1000}}}},
        {"endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D", {}, {}},
        {"promotion1", tiles::promotionColumns, {}, {timed}},
        {"promotion2", tiles::promotionColumns, {}, {addOn}},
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
    // Splits only at a comma followed by white space, which leaves the comma inside N(14,4) alone:
    // "goodno C(20), gmark N(1,0)" gives two clauses. A clause list broken over several literals
    // therefore needs a comma and a space at each break.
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
    // The path is split because the parent folder is opened first and the shop's folder is then
    // made inside it, by its last name alone.
    const QFileInfo place{runtime.paths().real("retail")};
    const Folder above = TRY(Folder::open(place.absolutePath(), Links::Follow));
    const Folder shop = TRY(above.makeFolder(place.fileName()));
    File lock = TRY(shop.openFile(makingLock, File::Create));
    // Two outcomes are kept apart: an error while locking is passed on as it is, while a lock
    // still held by another till after the 30 seconds becomes Busy, with a message for the user.
    if (!TRY(keepTrying(makingPatience, [&] { return lock.tryLockOpening(LockKind::Exclusive); })))
        return fail(Error::Busy,
                    ShopTablesTexts::tr("%1: another till is still making the shop's tables; start again in a moment")
                        .arg(shop.path()));
    for (const ShopTable& table : shopTables(runtime.clock().today())) {
        // Looked up only once the lock is held, so tables made by another till during the wait are
        // found. Only the file's presence counts: a table already there keeps its rows, and edited
        // sample rows reach only folders without that table.
        const std::optional<EntryStatus> found = TRY(shop.status(QString{table.name} + ".dbf"));
        if (!found)
            TRY(make(runtime, shop.path(), table));
    }
    return shop.path();
}

} // namespace qn::retail
