#pragma once

#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "tiles/host.h"

#include <deque>

namespace qn {

/// Answers from its queue, 0 beyond it.
class TestScale final : public sales::Scale {
public:
    Value readweight(int port, sales::WeightForm form) override;

    std::deque<Value> answers;
    QList<int> ports;
    std::vector<sales::WeightForm> forms;
};

/// A host screen that records what a tile does to it and answers its forms from queues.
class TestHost final : public tiles::Host {
public:
    const tiles::FormSet& formSet() const override { return set; }
    Value box(tiles::Box box) const override;
    void setBox(tiles::Box box, const Value& value) override { boxes[box] = value; }
    void focus(tiles::Box box) override { focused = box; }
    void click(tiles::Click click) override;
    void redraw(tiles::Redraw what) override { redrawn.push_back(what); }
    sales::SerialPort& poleDisplay() override { return devicePole ? *devicePole : pole; }
    sales::SerialPort& digitDisplay() override { return digits; }
    sales::Scale& scale() override { return scales; }

    tiles::AddOnChoice getitemg(const tiles::AddOnOffer& offer) override;
    void bomadd() override { forms << "bomadd"; }
    Decimal peopleadd() override;
    QString getpromo(const std::vector<Row>& candidates) override;
    QString lookpgood(const QString& goodno, const std::vector<Row>& units) override;
    tiles::ProcessChoice processOptions(const QString& form, std::vector<tiles::ProcessOption>& options) override;
    Decimal gettare() override;
    bool borrowadd(const QString& goodno, const QString& ctmno) override;
    bool retboradd(const QString& goodno, const QString& ctmno, const QString& tradeno) override;
    void openGoods(const QString& goodno) override { forms << "goods " + goodno; }

    tiles::FormSet set;
    std::map<tiles::Box, Value> boxes;
    std::optional<tiles::Box> focused;
    QStringList clicks; ///< "shape9 at 3": the click and the current line's `pkno`
    std::vector<tiles::Redraw> redrawn;
    TestPort pole, digits;
    sales::SerialPort* devicePole = nullptr; ///< in place of `pole`
    TestScale scales;
    /// Answers of the forms; beyond them, each is closed without a choice.
    std::deque<tiles::AddOnChoice> addOns;
    std::vector<tiles::AddOnOffer> offers;
    std::deque<Decimal> headCounts;
    std::deque<QString> choices; ///< of `getpromo` and `lookpgood`
    std::vector<std::vector<Row>> shownRows;
    std::function<tiles::ProcessChoice(std::vector<tiles::ProcessOption>&)> process;
    std::deque<Decimal> tares;
    std::deque<bool> lendings;
    QStringList forms; ///< each opened, with its arguments
    std::function<void()> whileClicked;
};

/// The fields of a host's document as the tiles write them.
inline const QString headClauses = "imaxno I, bmaxno I, taxrate N(6,2), taxamount N(14,4), taxamount0 N(14,4), "
                                   "tradedate D, tradetime C(8), ctmno C(10), curtype C(3), exrate N(10,4), "
                                   "recptype N(1,0), taxmark N(1,0)";
inline const QString lineClauses =
    "line_no N(7,1), goodno C(20), goodname2 C(60), tradeqty N(13,3), saleprice N(14,4), saleprice2 N(14,4), "
    "pkno I, bpkno I, rem C(60), cost N(14,4), stax N(14,4), okind C(4), prodno C(20), gnote15 C(13), "
    "discrate N(6,2), gamount N(14,4), wtradeqty N(13,3), goodno2 C(20), peopleqty N(6,0), rate1 N(6,2), "
    "rate2 N(6,2), rate3 N(6,2), rate4 N(6,2), rate5 N(6,2), prtmark N(1,0), pklist1 C(250), pklist2 C(250), "
    "pklist3 C(250), pointqty N(13,3), tunitqty N(10,0), amount N(14,4), oprice N(14,4), oamount N(14,4)";
/// Of every field that the tiles read.
inline const QString goodsClauses =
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
inline const QString ctmClauses = "ctmno C(10), ctmname C(40), outside N(2,0), discrate N(6,2), vipno C(20), "
                                  "mobtel C(20), enddate D, attention C(40), prepay N(14,4), photo01 C(50)";
inline const QString promotionClauses =
    "goodno C(20), goodno2 C(20), tradeqty N(13,3), tradeqty2 N(13,3), begdate D, enddate D, beghour N(2,0), "
    "begmin N(2,0), endhour N(2,0), endmin N(2,0), day1 N(1,0), day2 N(1,0), day3 N(1,0), day4 N(1,0), "
    "day5 N(1,0), day6 N(1,0), day7 N(1,0), day10 N(1,0), promprice N(14,4), promdis N(6,2)";

/// Every settings string all '0', decimals 0 but those given, and the business date of the clock.
void zeroSettings(Runtime& runtime, int priceDecimals = 0, int quantityDecimals = 0, int amountDecimals = 0);
/// An open document without lines under `outp_v` and `opitem_v` (or other aliases).
void openDocument(Runtime& runtime, const QString& headAlias = "outp_v", const QString& linesAlias = "opitem_v",
                  const QString& lines = lineClauses);
/// The local tables of a shop: goods, ctm, endsales, promotion1 and promotion2, with these goods and customers.
void makeShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers = {});
/// The same tables on `_xconnectionid`, named with "st_" in front.
void makeServerShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers = {});
/// The lines of the document, each with the fields named in "a b" as "1|2".
QStringList documentLines(Runtime& runtime, const QString& fields, const QString& alias = "opitem_v");

} // namespace qn
