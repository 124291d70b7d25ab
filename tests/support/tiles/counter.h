#pragma once

#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "tiles/host.h"
#include "tiles/host_columns.h"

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

// The host's columns that the tiles read.
using tiles::customerColumns;
using tiles::goodsColumns;
using tiles::headColumns;
using tiles::lineColumns;
using tiles::promotionColumns;

/// Every settings string all '0', decimals 0 but those given, and the business date of the clock.
void zeroSettings(Runtime& runtime, int priceDecimals = 0, int quantityDecimals = 0, int amountDecimals = 0);
/// An open document without lines under `outp_v` and `opitem_v` (or other aliases).
void openDocument(Runtime& runtime, const QString& headAlias = "outp_v", const QString& linesAlias = "opitem_v",
                  const QString& lines = lineColumns);
/// The local tables of a shop: goods, ctm, endsales, promotion1 and promotion2, with these goods and customers.
void makeShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers = {});
/// The same tables on `_xconnectionid`, named with "st_" in front.
void makeServerShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers = {});
/// The lines of the document, each with the fields named in "a b" as "1|2".
QStringList documentLines(Runtime& runtime, const QString& fields, const QString& alias = "opitem_v");

} // namespace qn
