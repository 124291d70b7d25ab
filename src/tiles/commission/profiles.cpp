/*
 * Builds the settings by which touchCommission tells its tiles apart, each later profile starting
 * from an earlier one or the defaults, so a change can carry over to the next.
 */
#include "tiles/commission/commission.h"

namespace qn::tiles {

CommissionProfile thobjps() {
    return {};
}

CommissionProfile thobjp() {
    CommissionProfile profile;
    profile.localUnits = Switch{Mark::Seven, 66};
    profile.serverUnits = Switch{Mark::Six, 348};
    // Without a server pair, the local pair of switches decides about the rates in both modes.
    profile.serverRates.reset();
    profile.honoursNoWeight = false;
    profile.answer = CommissionProfile::Answer::TextWhenAskedOrOnServer;
    profile.endClicks = {{Mark::Six, 33}};
    profile.periodPrice = true;
    profile.current = CommissionProfile::Current::LastLine;
    return profile;
}

CommissionProfile thobjpst() {
    CommissionProfile profile = thobjp();
    // Relies on the localUnits that thobjp has set; one switch now governs both modes.
    profile.serverUnits = profile.localUnits;
    profile.unitsFromLocalGoods = true;
    profile.weighWhenZero = {setting::scaleNotRead};
    profile.answer = CommissionProfile::Answer::TextWhenAsked;
    profile.periodPrice = false;
    profile.lineAmount = false;
    profile.goodsWithoutDiscount = true;
    profile.stockWarning = Switch{Mark::Seven, 310};
    profile.pairedPromotions = Switch{Mark::Nine, 130};
    profile.endClick = Click::shape64;
    profile.current = CommissionProfile::Current::Touched;
    profile.redraw = Redraw::form;
    profile.poleThroughDigitPortOnServer = true;
    return profile;
}

} // namespace qn::tiles
