/*
 * Describes the host's tables as text, one string per table, listing each column's name and type
 * with its width and decimals. The strings are constants that hold no state and need no set-up
 * call. The header must stay included: its extern declarations give these const pointers external
 * linkage, without which other sources could not link to them.
 */
#include "tiles/host_columns.h"

namespace qn::tiles {

// Adjacent literals are joined without a separator, so each piece but the last has to end in a
// comma and a space, or two columns would run together. The gdrate columns have the same N(6,2) as
// the rate columns of a sale line, to which the commission tiles copy them.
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
// The tax bases taxamount and taxamount0 have four decimals, like the prices and amounts of the
// lines.
const char* const headColumns = "imaxno I, bmaxno I, taxrate N(6,2), taxamount N(14,4), taxamount0 N(14,4), "
                                "tradedate D, tradetime C(8), ctmno C(10), curtype C(3), exrate N(10,4), "
                                "recptype N(1,0), taxmark N(1,0)";
// The one decimal of line_no is needed: an allowance line is numbered a tenth behind its goods, as
// 5.1 after 5. gnote15 is text, from whose leading number the quantity of an attached line is
// worked out.
const char* const lineColumns =
    "line_no N(7,1), goodno C(20), goodname2 C(60), tradeqty N(13,3), saleprice N(14,4), saleprice2 N(14,4), "
    "pkno I, bpkno I, rem C(60), cost N(14,4), stax N(14,4), okind C(10), prodno C(20), gnote15 C(13), "
    "discrate N(6,2), gamount N(14,4), wtradeqty N(13,3), goodno2 C(20), peopleqty N(6,0), rate1 N(6,2), "
    "rate2 N(6,2), rate3 N(6,2), rate4 N(6,2), rate5 N(6,2), prtmark N(1,0), pklist1 C(250), pklist2 C(250), "
    "pklist3 C(250), pointqty N(13,3), tunitqty N(10,0), amount N(14,4), oprice N(14,4), oamount N(14,4)";
const char* const rentalLineColumns =
    "line_no N(7,1), goodno C(20), rentqty N(13,3), tradeqty N(13,3), saleprice N(14,4), pkno I, unitp C(6)";

} // namespace qn::tiles
