/*
 * Describes the restaurant's sample tables as data, writes the ones that are absent to disk and
 * sets the switches the screens run under. Small row builders feed a list of table descriptions,
 * and one loop turns each description into a dbf file with its tags and rows. The map layout is
 * the choice that runs through it all: it selects the shape of `tstable`, the folder the tables
 * live in and that table's name on the server, and these must agree. Tables that already exist are
 * left as they are, so a repeated run keeps their contents.
 */
#include "restaurant/restaurant_data.h"

#include "core/runtime.h"
#include "orderpad/area_table_map.h"
#include "orderpad/open_orders.h"
#include "orderpad/positions.h"
#include "platform/base/tr.h"
#include "platform/table/table.h"
#include "sales/scale.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qn::restaurant {
namespace {

// Gives the free functions below a translation context for their error texts; the struct's name is
// the key, so it must stay in step with the translations.
struct RestaurantDataTexts {
    Q_DECLARE_TR_FUNCTIONS(RestaurantDataTexts)
};

/// `pkno` numbers the goods of the whole menu, across its kinds: a menu and a number name one goods.
Changes menuGoods(const char* menu, int kind, int pkno, const char* name, int price, Changes more = {}) {
    // The goods number joins menu, kind and a two-digit `pkno`: menu M2, kind 2, number 7 gives
    // "M2207". The cost is a third of the price in whole numbers, so 35 gives 11. `line_no`
    // repeats `pkno`, which puts the goods in the order of their numbers.
    Changes row{{"tsmno", menu},      {"kpkno", kind},
                {"pkno", pkno},       {"goodname2", name},
                {"listprice", price}, {"line_no", pkno},
                {"cost", price / 3},  {"goodno", QString{"%1%2%3"}.arg(menu).arg(kind).arg(pkno, 2, 10, QChar{'0'})}};
    // The extras are added behind the standard columns and not merged with them, so `more` should
    // name only columns the row does not have yet; a repeated name would stand in the row twice.
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// These rows belong to `tsmenui`, which numbers its goods apart from `tsmmg`: number 4 of M1 is
// 冬瓜茶 here and 烏龍茶 there. The columns differ as well, with `goodname`, `saleprice` and `tiindex`
// in place of `goodname2`, `listprice` and `line_no`.
Changes menuItem(const char* category, int pkno, const char* name, int price, Changes more = {}) {
    // The dash keeps these goods numbers apart from those of `menuGoods`: goods 4 of M1 is "M1-4"
    // here and "M1104" there.
    Changes row{{"tsmno", category},
                {"pkno", pkno},
                {"goodname", name},
                {"saleprice", price},
                {"cost", price / 3},
                {"tiindex", pkno},
                {"goodno", QString{"%1-%2"}.arg(category).arg(pkno)}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// Sizes are fixed to kind 1 of menu M1. `goods` is the number of the drink and `pkno` that of the
// size within it. The price is a whole price and not a surcharge: 紅茶 costs 35, its 中 repeats the
// 35 and its 大 is 45.
Changes sizeRow(int goods, int pkno, const char* name, int price) {
    return {{"tsmno", "M1"},    {"kpkno", 1},         {"gpkno", goods}, {"pkno", pkno},
            {"sizename", name}, {"listprice", price}, {"line_no", pkno}};
}

// Links a drink of kind 1 in M1 to a group of options by the group's code. The code has to exist
// in `tstst` and `tststm` as well, as ICE, SWEET and TOP do.
Changes seasoningGroup(int goods, const char* group, int line) {
    return {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", goods}, {"gtstno", group}, {"line_no", line}};
}

// One choice within a seasoning group; its price is added to that of the drink, unlike the price
// in `sizeRow`. The samples pass either `oneflag` or `maxflag` through `more`: the ice and
// sweetness rows carry the first, the toppings the second with a value of 2.
Changes option(const char* group, int pkno, const char* name, int price, Changes more = {}) {
    Changes row{{"gtstno", group}, {"pkno", pkno}, {"tstname", name}, {"addprice", price}, {"line_no", pkno}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// One dish of a set meal's group. The goods number is the group's code followed by the number, so
// the second main dish is "MAIN2", and `addprice` is what the dish adds to the set: 40 for 鮭魚排, 0
// for the other mains.
Changes setItem(const char* group, int pkno, const char* name, int price, Changes more = {}) {
    Changes row{{"gtstno", group},    {"pkno", pkno},
                {"pkgoodname", name}, {"goodno", QString{group} + QString::number(pkno)},
                {"addprice", price},  {"line_no", pkno}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

/// 牛肉麵 with a goods of the drinks or dishes, at a special price or with a discount line.
Changes pairedWith(const char* number, int pairedGoods, int special, int amount) {
    // The partner's menu follows from its number: 1 means 紅茶 in M1, any other number a goods of
    // M2. Just one of the two amounts is filled, in line with `promt2`: P01 offers 紅茶 at a special
    // price of 20, P02 takes 10 off 貢丸湯. The dates and times are wide, so the samples hold all day
    // until the end of 2099.
    return {{"promono", number},
            {"promtype", 2},
            {"pbdate", QDate{2020, 1, 1}},
            {"pedate", QDate{2099, 12, 31}},
            {"pbtime", "00:00"},
            {"petime", "23:59"},
            {"tsmno", "M2"},
            {"pkno", 1},
            {"forhere", 1},
            {"togo", 1},
            {"delivery", 1},
            {"mtsmno", pairedGoods == 1 ? "M1" : "M2"},
            {"mpkno", pairedGoods},
            {"promt2", special},
            {"mprice", special ? amount : 0},
            {"mdis", special ? 0 : amount}};
}

// The buttons are 150 by 110, so the positions the samples pass, 180 apart across and 160 down,
// leave gaps of 30 and 50. A new table has to keep that distance to avoid covering its neighbour.
Changes seat(const char* area, int pkno, const char* number, const char* name, int left, int top, int type = 20) {
    // A table starts without diners or amount. Columns the row does not name, such as `intime` and
    // `btableno`, are left to the table's own defaults.
    return {{"areano", area}, {"pkno", pkno},   {"line_no", pkno}, {"tableno", number}, {"tablename", name},
            {"tbtype", type}, {"tbleft", left}, {"tbtop", top},    {"tbwidth", 150},    {"tbheight", 110},
            {"usetime", 90},  {"nowcond", ""},  {"opmark", 0},     {"tablebind", 0},    {"qnmark", 0},
            {"sonmark", 0},   {"mpkno", 0},     {"tbpamt", 4},     {"inpeople", 0},     {"tamount", 0}};
}

// Codes tie these tables together and nothing here checks them. The lunch set is goods 7 of kind 2
// in M2: its `pakqty` of 3 matches its three `tsmmgp` rows, MAIN, SOUP and DRINK, and those codes
// return in `tststg` and `tststgi`. Likewise 乾拌麵, number 11 of M2 in `tsmenui`, has its two
// flavour sets in `tsfset` and their limits in `flavor`. Changing a number or code in one table
// means changing it in the others.
std::vector<SampleTable> samples() {
    const std::vector<Changes> ones{{{"oneflag", 1}}};
    // An entry holds the name, the field list, the rows and, where given, the fields to tag. The
    // list is later cut at each comma followed by white space, so a field such as N(14,4) must
    // have no space after its inner comma. `tststg` mixes two kinds of rows: some describe a group
    // by `gtstno`, others list the goods of 小吃套餐, number 9 of M2, whose single prices of 45, 40
    // and 35 come to 120 against the set's 99.
    return {
        {"tsmenu",
         "tsmno C(10), tsmname C(30), tsmcolor N(10), tsmfont C(30), tsmbcolor N(10), showmk N(1), tindex N(5)",
         {{{"tsmno", "M1"}, {"tsmname", "飲料"}, {"showmk", 1}, {"tindex", 1}},
          {{"tsmno", "M2"}, {"tsmname", "餐點"}, {"showmk", 1}, {"tindex", 2}}}},
        {"tsmmk",
         "tsmno C(10), pkno N(5), mkdname C(30), line_no N(5), tstqty N(3), tskcolor N(10), tskfont C(30), "
         "tskbcolor N(10)",
         {{{"tsmno", "M1"}, {"pkno", 1}, {"mkdname", "茶飲"}, {"line_no", 1}},
          {{"tsmno", "M1"}, {"pkno", 2}, {"mkdname", "咖啡"}, {"line_no", 2}},
          {{"tsmno", "M2"}, {"pkno", 1}, {"mkdname", "主餐"}, {"line_no", 1}},
          {{"tsmno", "M2"}, {"pkno", 2}, {"mkdname", "套餐"}, {"line_no", 2}, {"tskcolor", 0x1F5FA0}}}},
        {"tsmmg",
         "tsmno C(10), kpkno N(5), pkno N(5), goodno C(20), goodname2 C(60), mkdname C(30), line_no N(5), "
         "listprice N(14,4), cost N(14,4), pakmark N(1), pakqty N(3), sizeqty N(3), tstqty N(3), stopmark N(1), "
         "kbmark N(1), nosmark N(1), notdis N(1), tsgcolor N(10), tsgfont C(30), tsgbcolor N(10)",
         {menuGoods("M1", 1, 1, "紅茶", 35, {{"sizeqty", 2}, {"tstqty", 3}}),
          menuGoods("M1", 1, 2, "綠茶", 35, {{"sizeqty", 2}, {"tstqty", 3}}),
          menuGoods("M1", 1, 3, "奶茶", 45, {{"sizeqty", 2}, {"tstqty", 3}}), menuGoods("M1", 1, 4, "烏龍茶", 30),
          menuGoods("M1", 2, 5, "美式咖啡", 60), menuGoods("M1", 2, 6, "拿鐵", 75),
          menuGoods("M2", 1, 1, "牛肉麵", 160), menuGoods("M2", 1, 2, "滷肉飯", 45),
          menuGoods("M2", 1, 3, "雞腿飯", 110), menuGoods("M2", 1, 4, "水餃", 80, {{"kbmark", 1}}),
          menuGoods("M2", 1, 5, "燙青菜", 40), menuGoods("M2", 1, 6, "貢丸湯", 35),
          menuGoods("M2", 2, 7, "午間套餐", 180, {{"pakmark", 1}, {"pakqty", 3}, {"tsgbcolor", 0xD8F0FF}}),
          menuGoods("M2", 2, 8, "兒童套餐", 150, {{"pakmark", 1}, {"pakqty", 2}})}},
        {"tsmmgs",
         "tsmno C(10), kpkno N(5), gpkno N(5), pkno N(10), sizename C(30), listprice N(14,4), line_no N(5)",
         {sizeRow(1, 1, "中", 35), sizeRow(1, 2, "大", 45), sizeRow(2, 1, "中", 35), sizeRow(2, 2, "大", 45),
          sizeRow(3, 1, "中", 45), sizeRow(3, 2, "大", 55)}},
        {"tsmmgt",
         "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), line_no N(5)",
         {seasoningGroup(1, "ICE", 1), seasoningGroup(1, "SWEET", 2), seasoningGroup(1, "TOP", 3),
          seasoningGroup(2, "ICE", 1), seasoningGroup(2, "SWEET", 2), seasoningGroup(3, "ICE", 1),
          seasoningGroup(3, "SWEET", 2), seasoningGroup(3, "TOP", 3)}},
        {"tsmmkt", "tsmno C(10), kpkno N(5), gtstno C(20), line_no N(5)", {}},
        {"tstst",
         "gtstno C(20), gtstname C(30)",
         {{{"gtstno", "ICE"}, {"gtstname", "冰量"}},
          {{"gtstno", "SWEET"}, {"gtstname", "甜度"}},
          {{"gtstno", "TOP"}, {"gtstname", "加料"}}},
         {"gtstno"}},
        {"tststm",
         "gtstno C(20), pkno N(10), tstname C(60), addprice N(14,4), oneflag N(1), maxflag N(2), line_no N(5), "
         "bbackcolor N(10), gfontname C(30), gfontcolor N(10)",
         {option("ICE", 1, "去冰", 0, {{"oneflag", 1}}), option("ICE", 2, "少冰", 0, {{"oneflag", 1}}),
          option("ICE", 3, "正常冰", 0, {{"oneflag", 1}}), option("SWEET", 1, "無糖", 0, {{"oneflag", 1}}),
          option("SWEET", 2, "半糖", 0, {{"oneflag", 1}}), option("SWEET", 3, "全糖", 0, {{"oneflag", 1}}),
          option("TOP", 1, "椰果", 10, {{"maxflag", 2}}), option("TOP", 2, "珍珠", 10, {{"maxflag", 2}}),
          option("TOP", 3, "布丁", 15, {{"maxflag", 2}})},
         {"gtstno"}},
        {"tsmmgp",
         "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), pkname C(60), line_no N(5)",
         {{{"tsmno", "M2"}, {"kpkno", 2}, {"gpkno", 7}, {"gtstno", "MAIN"}, {"pkname", "主菜"}, {"line_no", 1}},
          {{"tsmno", "M2"}, {"kpkno", 2}, {"gpkno", 7}, {"gtstno", "SOUP"}, {"pkname", "湯品"}, {"line_no", 2}},
          {{"tsmno", "M2"}, {"kpkno", 2}, {"gpkno", 7}, {"gtstno", "DRINK"}, {"pkname", "飲品"}, {"line_no", 3}},
          {{"tsmno", "M2"}, {"kpkno", 2}, {"gpkno", 8}, {"gtstno", "KIDS"}, {"pkname", "主菜"}, {"line_no", 1}},
          {{"tsmno", "M2"}, {"kpkno", 2}, {"gpkno", 8}, {"gtstno", "DRINK"}, {"pkname", "飲品"}, {"line_no", 2}}}},
        {"tststg",
         "gtstno C(20), addmark N(1), taddpri N(14,4), tsmno C(10), pkno N(5), goodname C(60), "
         "saleprice N(14,4)",
         {{{"gtstno", "MAIN"}, {"addmark", 1}},
          {{"gtstno", "SOUP"}},
          {{"gtstno", "DRINK"}},
          {{"gtstno", "KIDS"}},
          {{"tsmno", "M2"}, {"pkno", 9}, {"goodname", "滷肉飯"}, {"saleprice", 45}},
          {{"tsmno", "M2"}, {"pkno", 9}, {"goodname", "燙青菜"}, {"saleprice", 40}},
          {{"tsmno", "M2"}, {"pkno", 9}, {"goodname", "貢丸湯"}, {"saleprice", 35}}}},
        {"tsmenui",
         "tsmno C(10), pkno N(5), goodname C(60), goodno C(20), saleprice N(14,4), cost N(14,4), tiindex N(5), "
         "goodtype N(1), probdate D, proedate D, proprice N(14,4), nodismk N(1), weightmk N(1), tsgcolor N(10), "
         "tsgfont C(30), tsgbcolor N(10)",
         {menuItem("M1", 1, "紅茶", 35), menuItem("M1", 2, "綠茶", 35), menuItem("M1", 3, "奶茶", 45),
          menuItem("M1", 4, "冬瓜茶", 30), menuItem("M1", 5, "美式咖啡", 60), menuItem("M1", 6, "拿鐵", 75),
          menuItem("M2", 1, "牛肉麵", 160), menuItem("M2", 2, "滷肉飯", 45), menuItem("M2", 3, "雞腿飯", 110),
          menuItem("M2", 4, "水餃", 80), menuItem("M2", 5, "燙青菜", 40), menuItem("M2", 6, "貢丸湯", 35),
          menuItem("M2", 7, "排骨飯", 100), menuItem("M2", 8, "炒飯", 90),
          menuItem("M2", 9, "小吃套餐", 99, {{"goodtype", 2}}), menuItem("M2", 11, "乾拌麵", 70, {{"goodtype", 1}}),
          menuItem("M2", 10, "秤重滷味", 300, {{"weightmk", 1}})},
         {"tsmno"}},
        {"tsfset",
         "tsmno C(10), pkno N(5), fsetno C(10)",
         {{{"tsmno", "M2"}, {"pkno", 11}, {"fsetno", "F1"}}, {{"tsmno", "M2"}, {"pkno", 11}, {"fsetno", "F2"}}},
         {"tsmno"}},
        {"flavor",
         "fsetno C(10), maxqty N(3), minqty N(3)",
         {{{"fsetno", "F1"}, {"maxqty", 3}, {"minqty", 1}}, {{"fsetno", "F2"}, {"maxqty", 2}, {"minqty", 1}}},
         {"fsetno"}},
        {"promo",
         "promono C(10), promtype N(1), pbdate D, pedate D, pbtime C(8), petime C(8), tsmno C(10), pkno N(5), "
         "forhere N(1), togo N(1), delivery N(1), mtsmno C(10), mpkno N(5), promt2 N(1), mprice N(14,4), "
         "mdis N(14,4)",
         {pairedWith("P01", 1, 1, 20), pairedWith("P02", 6, 0, 10)},
         {"tsmno"}},
        {"tststgi",
         "gtstno C(20), pkno N(10), pkgoodname C(60), goodno C(20), addprice N(14,4), oneflag N(1), maxflag N(2), "
         "qtyflag N(1), line_no N(5), bbackcolor N(10), gfontname C(30), gfontcolor N(10)",
         {setItem("MAIN", 1, "香煎雞腿", 0, {{"oneflag", 1}}), setItem("MAIN", 2, "炸排骨", 0, {{"oneflag", 1}}),
          setItem("MAIN", 3, "鮭魚排", 40, {{"oneflag", 1}}), setItem("SOUP", 1, "玉米濃湯", 0, {{"oneflag", 1}}),
          setItem("SOUP", 2, "味噌湯", 0, {{"oneflag", 1}}), setItem("DRINK", 1, "紅茶", 0, {{"qtyflag", 1}}),
          setItem("DRINK", 2, "柳橙汁", 15, {{"qtyflag", 1}}), setItem("KIDS", 1, "雞塊", 0, {{"oneflag", 1}}),
          setItem("KIDS", 2, "小漢堡", 0, {{"oneflag", 1}})},
         {"gtstno"}},
        {"taste",
         "tasteno C(10), taname C(30), taprice N(14,4), tstcolor N(10), tstfont C(30), tstbcolor N(10)",
         {{{"tasteno", "1"}, {"taname", "不辣"}, {"taprice", 0}},
          {{"tasteno", "2"}, {"taname", "小辣"}, {"taprice", 0}},
          {{"tasteno", "3"}, {"taname", "大辣"}, {"taprice", 0}},
          {{"tasteno", "4"}, {"taname", "加蛋"}, {"taprice", 10}},
          {{"tasteno", "5"}, {"taname", "加麵"}, {"taprice", 20}},
          {{"tasteno", "6"}, {"taname", "不要蔥"}, {"taprice", 0}},
          {{"tasteno", "7"}, {"taname", "去香菜"}, {"taprice", 0}},
          {{"tasteno", "11"}, {"taname", "少油"}, {"taprice", 0}},
          {{"tasteno", "12"}, {"taname", "少鹽"}, {"taprice", 0}},
          {{"tasteno", "13"}, {"taname", "打包"}, {"taprice", 5}}}},
        {"promotion1",
         "tsmno C(10), gpkno N(5), begdate D, enddate D, beghour N(2), begmin N(2), endhour N(2), endmin N(2), "
         "promprice N(14,4), promdis N(6,2), gsize C(30), day1 N(1), day2 N(1), day3 N(1), day4 N(1), day5 N(1), "
         "day6 N(1), day7 N(1), day8 N(1), day9 N(1), day10 N(1)",
         {{{"tsmno", "M1"},
           {"gpkno", 4},
           {"begdate", QDate{2020, 1, 1}},
           {"enddate", QDate{2099, 12, 31}},
           {"beghour", 0},
           {"begmin", 0},
           {"endhour", 23},
           {"endmin", 59},
           {"promprice", 25}}}},
        {"holitem", "holdate D", {}},
        {"goods", "goodno C(20), goodname C(60), listprice N(14,4), cost N(14,4), scost N(14,4)", {}, {"goodno"}},
        {"ctm",
         "ctmno C(10), ctmname C(40), discrate N(10,4)",
         {{{"ctmno", "VIP"}, {"ctmname", "貴賓"}, {"discrate", 85}}},
         {"ctmno"}},
        {"tsarea",
         "areano C(10), areaname C(20), imaxno I",
         {{{"areano", "A"}, {"areaname", "一樓"}, {"imaxno", 10}},
          {{"areano", "B"}, {"areaname", "二樓"}, {"imaxno", 4}}}},
        {"tstable",
         "areano C(10), tableno C(20), tablename C(20), pkno I, line_no N(6,1), tbtype N(2), tbpamt N(3), "
         "tbcolor N(10), tbfont C(30), tbtop N(10,4), tbleft N(10,4), tbwidth N(10,4), tbheight N(10,4), "
         "acttop N(10,4), actleft N(10,4), actwidth N(10,4), actheight N(10,4), nowcond C(10), intime C(5), "
         "inpeople I, tamount N(14,4), prncond N(1), usetime N(5), opmark N(1), opuser C(30), paylock N(1), "
         "tablebind N(1), btableno C(20), savemark N(1), qnmark N(1), sonmark N(1), mpkno I, mtableno C(20)",
         {seat("A", 1, "A1", "窗邊", 30, 30, 99), seat("A", 2, "A2", "", 210, 30), seat("A", 3, "A3", "", 390, 30),
          seat("A", 4, "A4", "", 570, 30), seat("A", 5, "A5", "包廂", 30, 190), seat("A", 6, "A6", "", 210, 190, 99),
          seat("A", 10, "A10", "吧台", 390, 190, 0), seat("B", 1, "B1", "", 30, 30), seat("B", 2, "B2", "", 210, 30),
          seat("B", 3, "B3", "", 390, 30, 99), seat("B", 4, "B4", "大桌", 30, 190, 0)},
         {"areano"}},
        {"toutp", "tradeno C(16), deskno C(20), " + orderpad::openOrderHeadFields(), {}, {"tradeno"}},
        {"toutpi", orderpad::openOrderLineFields(), {}, {"tradeno"}},
        {"psusermark", "logno C(20), salesno C(10)", {}},
    };
}

/// The area layout: the first character of a table's number is its area.
SampleTable areaLayout() {
    // Unlike the other layout, with one row per table, a row here holds a whole area, and its
    // tables are repeated groups of columns told apart by a number at the end.
    QStringList fields{"areano C(1)", "usetime N(5)"};
    // The columns are laid out group by group: the seven that end in 1, then the seven that end in
    // 2, and so on. `tabno1` is also the column by which `makeRestaurantTables` recognizes this
    // layout.
    for (int group = 1; group <= orderpad::areaGroups; ++group)
        for (const char* column : {"tabno%1 C(10)", "ttime%1 C(5)", "tmqty%1 I", "tamo%1 N(14,4)", "btrem%1 C(10)",
                                   "tabcolor%1 N(10)", "opuser%1 C(30)"})
            fields << QString{column}.arg(group);
    // `count` must not exceed `areaGroups`, or the row would name a column the structure lacks.
    // area("B", 5) fills `tabno1` to `tabno5` with B1 to B5 and leaves the later groups unset.
    const auto area = [](const char* code, int count) {
        Changes row{{"areano", code}, {"usetime", 90}};
        for (int group = 1; group <= count; ++group)
            row.push_back({QString{"tabno%1"}.arg(group), code + QString::number(group)});
        return row;
    };
    return {"tstable", fields.join(", "), {area("A", 8), area("B", 5)}, {"areano"}};
}

} // namespace

// The area layout changes only `tstable`, and the replacement takes the old entry's place, so the
// number and order of the tables are the same for both layouts.
std::vector<SampleTable> restaurantSamples(MapLayout layout) {
    std::vector<SampleTable> all = samples();
    if (layout == MapLayout::Area)
        for (SampleTable& sample : all)
            if (QString{sample.name} == "tstable")
                sample = areaLayout();
    return all;
}

// Turns a local table name into its name on the server. The special cases come first, because the
// last line accepts any name: `tsmenu` becomes `ts_tsmenu` and `holitem` becomes `sa_holitem`.
QString serverNameOf(const QString& name, MapLayout layout) {
    if (name == "psusermark")
        return "ts_usermark";
    // This test has to stand before the list below, which also contains `tstable` and would answer
    // `st_tstable` for both layouts.
    if (name == "tstable" && layout == MapLayout::Area)
        return "ts_tstable";
    if (QStringList{"goods", "ctm", "tstable", "tsarea", "toutp", "toutpi"}.contains(name))
        return "st_" + name;
    return (name == "holitem" ? "sa_" : "ts_") + name;
}

// Both layouts call their map `tstable`, with different columns, so each needs a folder of its
// own.
QString restaurantFolder(MapLayout layout) {
    return layout == MapLayout::Area ? "restaurant-area" : "restaurant";
}

// Can be run again at any time: the folder, its place in the search path and existing tables are
// all taken as found. The first failure ends the run and is returned, and tables made before it
// stay on disk.
Result<> makeRestaurantTables(Runtime& runtime, MapLayout layout) {
    const QString folder = runtime.paths().real(restaurantFolder(layout));
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // ends the run here.
    if (!QDir{}.mkpath(folder))
        return fail(Error::Failed, RestaurantDataTexts::tr("%1: cannot make the folder").arg(folder));
    QStringList searchPath = runtime.paths().searchPath();
    // Taking the folder out before putting it in front avoids a second entry on a repeated call: a
    // path of A, folder, B becomes folder, A, B.
    searchPath.removeAll(folder);
    runtime.paths().setSearchPath(QStringList{folder} + searchPath);

    Workspace& tables = runtime.tables();
    // Looks in the restaurant's folder itself and not along the search path, so a table of the
    // same name elsewhere does not count as the restaurant's own.
    const auto own = [&](const QString& name) { return QFileInfo::exists(folder + u'/' + name + ".dbf"); };
    // The check comes before the loop because the loop would skip an existing `tstable` whatever
    // its columns. With the wrong layout the run ends here, before any table is made.
    if (own("tstable")) {
        const bool area = TRY(tables.open(folder + "/tstable.dbf"))->structure().has("tabno1");
        // Both values say whether the map is by area, one as found on disk and the other as asked
        // for; the message describes the one found.
        if (area != (layout == MapLayout::Area))
            return fail(Error::Invalid,
                        (area ? RestaurantDataTexts::tr(
                                    "%1: its tstable is a map of one row per area; open it with restaurant area")
                              : RestaurantDataTexts::tr("%1: its tstable is a map of one row per table"))
                            .arg(folder));
    }
    for (const SampleTable& sample : restaurantSamples(layout)) {
        // The goods and customers are the company's where it has them; the rest is the restaurant's own.
        const bool company = QString{sample.name} == "goods" || QString{sample.name} == "ctm";
        // `goods` and `ctm` are skipped when the workspace can locate them, the others only when
        // their file is in this folder. A table that is skipped keeps its columns and rows, so an
        // edit to the samples reaches only folders where that table does not exist yet.
        if (company ? bool(tables.locate(sample.name)) : own(sample.name))
            continue;
        // Splitting at a comma with white space behind it separates the fields but not the digits
        // inside a type: "listprice N(14,4), cost N(14,4)" gives two fields, not four pieces.
        TableDefinition definition{sample.name,
                                   TRY(Structure::parse(sample.fields.split(QRegularExpression{",\\s+"})))};
        // Each tag is named after its field and uses that field alone as its expression. The tags
        // are part of the definition, so they exist before the first row is appended.
        for (const QString& field : sample.tagged)
            definition.tags.push_back({field, field});
        // The full path places the file in the restaurant's folder, whatever the search path
        // holds.
        const std::shared_ptr<Table> made =
            TRY(tables.create(folder + u'/' + sample.name + ".dbf", definition, Access::Exclusive));
        // Rows go in as listed, so their order in the samples is the order of the records in the
        // file.
        for (const Changes& row : sample.rows)
            TRY(made->append(row));
    }
    return {};
}

// The switches are overwritten on each call, whatever was set before. The variables further down
// are only filled in when they have no value, so a station's own choice survives there.
void useRestaurantSettings(Runtime& runtime) {
    Settings& settings = runtime.settings();
    // The company's places, as the settings keep them.
    loadDecimals(settings);
    // The two-level pad offers flavour sets, weighs on the scale and pairs promotions.
    for (const auto& [position, value] : {std::pair{setting::customerDiscountOnLines, '1'},
                                          {setting::padPromotion1, '0'},
                                          {Switch{Mark::Eight, 363}, '1'},
                                          {setting::operatorByLogin, '0'},
                                          {setting::operatorForm, '0'},
                                          {setting::tableShowsAmount, '1'},
                                          {setting::padCustomerOutput, '0'},
                                          {setting::flavourSets, '1'},
                                          {setting::flavourSetsOff, '0'},
                                          {setting::scaleInUse, '1'},
                                          {setting::scaleNotRead, '0'},
                                          {setting::pairedPromotions, '1'}})
        settings.set(position, value);
    // Port and tries are stored as two-character text, unlike the switches above, which are one
    // character each.
    settings.set(setting::scalePort, "01");
    settings.set(setting::scaleTries, "01");
    // The test is whether the variable exists, not whether it is blank or zero, so a mobile mark
    // set earlier is kept, a 0 included.
    if (!settings.has("_xMobilemark"))
        settings.setVariable("_xMobilemark", 0);
    // These words are defaults: a variable that already holds text keeps it, and a blank one is
    // filled in.
    for (const auto& [name, word] :
         {std::pair{"_xAttachname", "Set"}, std::pair{"_xService", "Service"}, std::pair{"_xDiscountname", "Disc"}})
        if (settings.variable(name).text().isEmpty())
            settings.setVariable(name, word);
    // An id given earlier is kept, so this fallback applies only to a run that has none.
    if (settings.variable("_xsysrunid").text().isEmpty())
        settings.setVariable("_xsysrunid", "_restaurant");
}

} // namespace qn::restaurant
