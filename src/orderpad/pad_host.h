#pragma once

#include "platform/base/decimal.h"
#include "platform/table/row.h"

#include <QString>

#include <optional>
#include <vector>

namespace qn::sales {
class SerialPort;
}

namespace qn::orderpad {

/// A host form as the rules open it: its name and the two leading numbers that it is given, a place on a desktop
/// station's screen or 0, 0 on a mobile one.
struct FormCall {
    QString name;
    int first = 0, second = 0;
    friend bool operator==(const FormCall&, const FormCall&) = default;
};

/// The two-level pad's quantity form, on every station.
inline const FormCall twoLevelQuantityForm{"qtyadd", 113, 447};

/// The goods whose options an option form offers, and the form that offers them.
struct OptionRequest {
    QString menu; ///< `tsmno`, 10 characters
    std::int64_t kind = 0;
    std::int64_t goods = 0;
    bool seasoningsOfKind = false; ///< '1': the groups of the kind, `tsmmkt`; else of the goods, `tsmmgt`
    FormCall form;                 ///< `tsbomadd1`, `tsbomadd2` or a mobile twin
    int mobileMark = 0;            ///< the station's, by which an item's quantity form is chosen
    QString goodsName;             ///< as the menu names the goods, for the forms' titles
};

/// What the option forms leave for the goods touch: the choice memos, their names and prices.
struct GoodsOptions {
    bool confirmed = false; ///< `lRet`
    QString sizeMemo, sizeName;
    Decimal sizePrice;
    QString seasoningMemo, seasoningNames;
    Decimal seasoningPrice;
    QString setMealMemo, setMealNames;
    Decimal setMealPrice;
};

/// An add-on that a quantity promotion offers, and what the user made of it.
struct AddOnOffer {
    QString goodsName; ///< of the goods touched
    QString addOnNo, addOnName;
    Decimal listPrice;
    Decimal price; ///< what each add-on is charged, 0 for a gift
    Decimal maxQuantity, quantity{1};
    bool taken = false;
};

/// The partners of a combination promotion; the user ticks those wanted, with their quantities.
struct PartnerOffer {
    struct Partner {
        QString menu, name;
        std::int64_t goods = 0;
        Decimal price, quantity;
        bool ticked = false;
    };
    QString goodsName;
    std::vector<Partner> partners;
};

/// What the boxes of an ordering screen show after a touch. A count that the touch did not make stays as it was.
struct OrderFigures {
    std::optional<qsizetype> lineCount;
    std::optional<Decimal> quantity;
    Decimal amount, discount, tax, total;
};

/// What the flavour form leaves.
struct Flavours {
    bool confirmed = false; ///< `lTastemark`
    QString memo, names;
    Decimal price;
};

/// The ordering screen that carries the pad, seen from its rules. Each form is modal and gives its answer back.
class PadHost {
public:
    virtual ~PadHost() = default;

    /// Each opens `request.form`.
    virtual GoodsOptions chooseSizeAndSeasonings(const OptionRequest& request, GoodsOptions options) = 0;
    virtual GoodsOptions chooseSetMeal(const OptionRequest& request, GoodsOptions options) = 0;
    /// The quantity form of a set-meal item (`itemQuantityForm`): the quantity that it leaves.
    virtual int askItemQuantity(const FormCall& form, int quantity) = 0;
    /// The screen's quantity pad, on the current line.
    virtual void openQuantityPad() = 0;
    virtual AddOnOffer offerAddOn(AddOnOffer offer) = 0;
    virtual PartnerOffer offerPartners(PartnerOffer offer) = 0;

    /// The invoice kind and the tax that the screen's boxes hold.
    virtual QString invoiceKind() const = 0;
    virtual Decimal taxBox() const = 0;
    virtual void showFigures(const OrderFigures& figures) = 0;
    /// The name box and the quantity box.
    virtual void showLastGoods(const QString& name, Decimal quantity) = 0;

    virtual sales::SerialPort& pole() = 0;              ///< opened and closed around each output
    virtual int polePort() const = 0;                   ///< `pdispport`
    virtual sales::SerialPort& eightDigitDisplay() = 0; ///< kept open by the screen
    /// `_xMobilemark`: 1 on a mobile ordering station, 0 on a desktop one.
    virtual int mobileMark() const { return 0; }

    // The two-level pad's forms and scale; a screen without them leaves these as they are.
    /// `qtyadd` (`twoLevelQuantityForm`): the quantity, 0 when the user cancelled.
    virtual Decimal askQuantity(const FormCall& /*form*/) { return 1; }
    /// `flavorform`, for a goods with a flavour set.
    virtual Flavours chooseFlavours(const QString& /*category*/, std::int64_t /*goods*/, const QString& /*name*/) {
        return {};
    }
    /// `readweight` on the scale's port: 0 when it gave no reading.
    virtual Decimal readWeight(int /*port*/) { return {}; }
    /// `getpromo`, over the paired promotions that hold now: the number chosen, blank for none.
    virtual QString choosePromotion(const std::vector<Row>& /*promotions*/) { return {}; }
};

} // namespace qn::orderpad
