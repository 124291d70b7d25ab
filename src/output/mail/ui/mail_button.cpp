/*
 * Puts one picture button in a widget and, when pressed, hands the four mail properties to the
 * mail client as they stand at that moment. The outcome goes into the form's `pKeyvalue` and into
 * a message for the user.
 */
#include "output/mail/ui/mail_button.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/refusal.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "output/mail/mail_client.h"
#include "platform/base/text.h"

#include <QBoxLayout>

namespace qn {

MsMail::MsMail(StdForms& form)
    : QWidget{&form},
      SCMDBTN1(form.button("SCMDBTN1", form.runtime().text("傳郵件", "Mail"), [this, &form] { send(form); })) {
    setLayout(layout::row({SCMDBTN1->setPicture("qnemail.ico")}));
}

void MsMail::send(StdForms& form) const {
    Runtime& runtime = form.runtime();
    // Only the address and the subject are trimmed; text and attachment go as they were set.
    const Result<> handedOver = qnmail(runtime, trim(pmailaddr), trim(pmaisub), pmailtext, pmailattach);
    form.pKeyvalue = handedOver.has_value();
    if (handedOver)
        msgbox(runtime, "S傳送完成!", "SThe transfer is complete!");
    else
        showEntryMessage(runtime, handedOver.error().message);
}

} // namespace qn
