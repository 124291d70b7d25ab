/*
 * Stands in for the ordering screen in tests of the pad's rules: questions from the pad go to
 * functions or values that the test sets beforehand, and what the pad shows is kept in public
 * members to compare afterwards. With nothing set, each offer comes back as it was made, like a
 * user who changes nothing.
 */
#pragma once

#include "orderpad/pad_host.h"
#include "support/sales/shop.h"

#include <functional>

namespace qn::orderpad {

/// An ordering screen whose forms answer as the test says, and which keeps what it was shown.
class ScriptedHost final : public PadHost {
public:
    // The form is noted before the answer is made, so `forms` lists it even when no answer is set.
    GoodsOptions chooseSizeAndSeasonings(const OptionRequest& request, GoodsOptions options) override {
        opened(request.form);
        return sizesAndSeasonings ? sizesAndSeasonings(request, std::move(options)) : options;
    }
    GoodsOptions chooseSetMeal(const OptionRequest& request, GoodsOptions options) override {
        opened(request.form);
        return setMeal ? setMeal(request, std::move(options)) : options;
    }
    int askItemQuantity(const FormCall& form, int quantity) override {
        opened(form);
        // 0 means "no answer set" and gives back the quantity offered, so a test cannot answer 0
        // this way.
        return itemQuantity ? itemQuantity : quantity;
    }
    int mobileMark() const override { return mobile; }
    void openQuantityPad() override { ++quantityPads; }
    AddOnOffer offerAddOn(AddOnOffer offer) override { return addOn ? addOn(std::move(offer)) : offer; }
    PartnerOffer offerPartners(PartnerOffer offer) override { return partners ? partners(std::move(offer)) : offer; }
    QString invoiceKind() const override { return kindOfInvoice; }
    Decimal taxBox() const override { return tax; }
    // Only the latest figures are kept; a later call overwrites them.
    void showFigures(const OrderFigures& shown) override { figures = shown; }
    void showLastGoods(const QString& name, Decimal quantity) override {
        lastName = name;
        lastQuantity = quantity;
    }
    // The port belongs to this host, so the reference is good only while the host lives.
    sales::SerialPort& pole() override { return poleDisplay; }
    int polePort() const override { return 1; }
    sales::SerialPort& eightDigitDisplay() override { return eightDigits; }

    // An empty function leaves the options as they came.
    std::function<GoodsOptions(const OptionRequest&, GoodsOptions)> sizesAndSeasonings, setMeal;
    std::function<AddOnOffer(AddOnOffer)> addOn;
    std::function<PartnerOffer(PartnerOffer)> partners;
    int itemQuantity = 0;
    int mobile = 0;
    QString kindOfInvoice = "三聯";
    Decimal tax;

    OrderFigures figures;
    QString lastName;
    Decimal lastQuantity;
    int quantityPads = 0;
    QStringList forms; ///< each as its name and two numbers

    // A form "tsbom" with the numbers 1 and 2 would be noted as "tsbom 1 2", in the order of
    // opening.
    void opened(const FormCall& form) { forms << QString{"%1 %2 %3"}.arg(form.name).arg(form.first).arg(form.second); }
    TestPort poleDisplay, eightDigits;
};

} // namespace qn::orderpad
