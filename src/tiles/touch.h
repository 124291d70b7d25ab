#pragma once

#include "core/decimals.h"
#include "sales/catalogue.h"
#include "sales/displays.h"
#include "sales/document.h"
#include "sales/second_screen.h"
#include "tiles/host.h"

/// The steps that the touches of several tiles share. A touch reads what it needs first and changes the document only
/// then, so that a host without a table or a field gets a message and keeps its document as it was.
namespace qn::tiles {

/// A message that the tiles share, as it reads in each language.
struct Said {
    QString chinese, english;
};
inline const Said notFound{"S 無此貨品,請重新輸入", "S The absence of such goods, please re-enter"};
inline const Said noWeightRead{"S 讀取重量為0,請重試!", "S The weight read is 0, please try again!"};

/// What one touch works with.
struct Touch {
    static Result<Touch> begin(Runtime& runtime, Host& host, bool onServer, const QString& headAlias = "outp_v",
                               const QString& linesAlias = "opitem_v");

    const Settings& settings() const;
    void say(const QString& message) const;
    /// In the user's language.
    void say(const Said& message) const;

    Runtime& runtime;
    Host& host;
    sales::Document document;
    sales::Catalogue catalogue;
    Decimals decimals;
};

/// The `pgoodno` of a tile without its blanks.
QString goodsKey(const QString& pgoodno);

struct Customer {
    int level = 0;
    Decimal discount{1};
    Row row;
};
/// By `ctmno`; level 0 and no discount for one that is not there.
Result<Customer> customerOf(sales::Catalogue& catalogue, const QString& ctmno, const QStringList& more = {});

/// `discrate` as a factor; 0 is none.
Decimal discountOf(const Row& row);
/// `listprice` for level 0, `listprice1` and on for the levels up to `levels`, and 0 for any other.
Decimal levelPrice(const Row& goods, int level, int levels);
/// The goods number of the row found by number or else by bar code, or the key itself.
Result<QString> resolvedGoodno(sales::Catalogue& catalogue, const QString& key);

/// Shows why and gives true when the goods is in a stop-sale period of `endsales` today.
Result<bool> isStoppedFromSale(Touch& touch, const QString& goodno);

/// The price of the first break from `maxqty1` up that is not below the quantity, or else of the highest below it;
/// the list price when the goods has no breaks.
Decimal breakPrice(const Row& breaks, Decimal quantity, Decimal listPrice);

/// When the goods' ordinary lines have earned the quantity promotion's add-on, offers it through `getitemg`; a chosen
/// add-on marks those lines used up and comes as a line of its own, whose key is given. Nothing is offered while the
/// most that may be added is 0, and a host's answer above that most is cut to it.
Result<std::optional<sales::LineKey>> offerAddOn(Touch& touch, const QString& goodno, const Row& promotion,
                                                 const Row& addOnGoods, bool withAmount);

/// The price rules '0' to '3' that most tiles share; any other is the list price.
struct RulePrice {
    Decimal price;
    bool preset = false; ///< a customer's price, which promotions may not undercut
};
RulePrice priceByRule(QChar rule, const Row& goods, const Customer& customer, int levels, int places);

/// The lines' count, quantity and amount into `stextbox8`, `stextbox9` and `getkey6`.
struct Counted {
    sales::Lines lines;
    Decimal amount;
    Decimal quantity;
};
/// `counts` says which lines' quantities count; `amountField` names a line amount to sum in place of the products.
Result<Counted> countLines(Touch& touch, const std::function<bool(const Row&)>& counts = {},
                           const QString& amountField = {});

/// How the tax of a document is found.
struct TaxRule {
    QString taxedKind = "三聯";
    bool perGoods = false;     ///< the taxable amount from each goods' tax marks
    bool documentRate = false; ///< `taxrate` of the head rather than 5 percent on the whole amount
    bool writeHead = true;     ///< `taxamount` and `taxamount0`
};
/// The tax in `getkey7`, which keeps the host's value for a kind that is not taxed.
Result<Decimal> taxOf(Touch& touch, const Counted& counted, const TaxRule& rule);

/// Which line is current after a touch that touched none.
enum class Untouched { LastLine, NoLine };
/// `getkey7`, `stextbox3`, the redraw, and the current line's name, number and quantity. The current line is the
/// touched one; without a current line the boxes read blank, 0 and 0.
Result<sales::Shown> showCurrent(Touch& touch, std::optional<sales::LineKey> touched, Decimal tax, Decimal amount,
                                 Untouched untouched = Untouched::LastLine, Redraw redraw = Redraw::grid,
                                 const QString& quantityField = "tradeqty");

/// The pole display or the 8-digit display, as the tile's settings choose.
struct Display {
    enum Kind { None, Pole, Digits } kind = None;
    sales::PoleLayout layout;
    QChar valueSwitch = u'0';
};
/// From a display kind ('2' the 8-digit display), a character mode and a width, as the retail tiles keep them.
Display displayOf(const Settings& settings, Switch kind, Switch characters, SettingField width, Switch digitValue);
/// From the fixed models '0' and '1' and '2' for the 8-digit display; anything else shows nothing.
Display displayModel(QChar model, QChar valueSwitch);
void show(Touch& touch, const Display& display, const sales::Shown& shown);

/// What the second screen's rows of these lines hold.
Result<std::vector<sales::ScreenRow>> screenRows(Touch& touch, const sales::Lines& lines, const QStringList& fields);

} // namespace qn::tiles
