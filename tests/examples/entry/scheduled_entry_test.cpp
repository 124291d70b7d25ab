/*
 * Follows one invoice from the entry screen to the message that the scheduler writes for it, both
 * working on the same runtime.
 */
#include "einvoice/ui/fixture.h"
#include "examples/entry/entry_screen.h"

namespace qn {
namespace {

struct ScheduledEntry : InvoiceFormTest {};

TEST_F(ScheduledEntry, AnInvoiceEnteredOnTheScreenBecomesAMessage) {
    makeTable("ctm", {{{"ctmno", "0000"}, {"ctmname", "門市顧客"}}});
    execute("update goods set listprice = 630");
    add("schedule", {{"uptime1", "09:31:00"}});
    settings.set(setting::browseAfterSave, u'1');
    {
        // The block ends the form's life before the scheduler starts.
        EntryForm form{runtime};
        show(form);
        entry::press(form, "newbtn");
        entry::enterInvoice(form, "AB00000005", "0000", {{"T1", "2"}, {"W1", "1"}});
        entry::press(form, "savebtn");
        entry::press(form, "closebtn");
    }
    // Exactly the schedule's uptime1, 09:31:00.
    clock.time.setTime({9, 31});
    Scheduler scheduler{runtime};
    EXPECT_EQ(scheduler.tick(), Scheduler::Outcome::GoOn);
    EXPECT_EQ(messages(), QStringList{"C0401 AB00000005"});
    EXPECT_EQ(markedInvoices(), QStringList{"AB00000005"});
    // Two T1 and one W1 at 630 each: 3 x 630 = 1890.
    EXPECT_EQ(column("select tamount from outp"), QStringList{"1890"});
    EXPECT_EQ(errors(), QStringList{});
}

} // namespace
} // namespace qn
