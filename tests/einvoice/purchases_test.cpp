/*
 * Checks the two-month invoice periods and the procedures that record, adjust and read back
 * purchases of number ranges. `buy` returns the serial by which later calls find a purchase.
 */
#include "einvoice/ranges/purchases.h"

#include "einvoice/range_fixture.h"
#include "einvoice/ranges/invoice_period.h"

namespace qn {
namespace {

using testing::ElementsAre;

class Purchases : public RangeTest {
public:
    QString buy(const char* track) { return must(recordPurchase(runtime, {track, "00001000", "00001049"})); }
};

TEST(InvoicePeriod, RunsFromAnOddMonthToTheNext) {
    for (const QDate day : {QDate{2025, 11, 1}, QDate{2025, 12, 31}}) {
        const InvoicePeriod period{day};
        // Years count from 1911, so 2025 gives 114. Periods count from 0, so November and December
        // give 5.
        EXPECT_EQ(period.firstMonth() + period.lastMonth(), "1141111412");
        EXPECT_EQ(period.firstDay(), QDate(2025, 11, 1));
        EXPECT_EQ(period.lastDay(), QDate(2025, 12, 31));
        EXPECT_EQ(period.index(), 5);
    }
}

TEST_F(Purchases, ANewTrackFollowsThoseOfItsPeriod) {
    // The head's dates differ from the calendar's, so lines found under 2024-02-28 took theirs
    // from it. Numbering continues from this period's 4, not from the 9 of 11212.
    add("rphead", {{"monthno", " 11302"}, {"rpbdate", QDate{2024, 1, 2}}, {"rpedate", QDate{2024, 2, 28}}});
    add("rphitem", {{"monthno", "11302"}, {"recphead", "AA"}, {"line_no", 4}});
    add("rphitem", {{"monthno", "11212"}, {"recphead", "AB"}, {"line_no", 9}});
    buy("AB");
    must(recordPurchase(runtime, {"AB", "00000000", "00000049"}));
    EXPECT_THAT(column("select line_no from rphitem where rpedate = '2024-02-28'"), ElementsAre("5", "6"));
    EXPECT_THAT(column("select count(*) from rphead"), ElementsAre("1"));
    // One below the first number: 1000 gives 999, while a range that starts at zero stays at zero.
    EXPECT_THAT(column("select nowcount3 from recpseq"), ElementsAre("00000999", "00000000"));
}

TEST_F(Purchases, AdjustingNeedsEightDigitsAndAPurchase) {
    settings.set(setting::purchasePrefix, u' ');
    const QString serial = buy("AB");
    // Eight characters, but the blank is no digit.
    EXPECT_TRUE(failed(adjustPurchase(runtime, serial, "0000 123"), Error::Invalid, "8碼"));
    must(adjustPurchase(runtime, settings.raw(setting::currentPurchase), "00001020"));
    EXPECT_EQ(must(lastNumberUsed(runtime, serial)), "AB00001020");
}

} // namespace
} // namespace qn
