#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Opens a new mail in the desktop's mail client, where the user completes and sends it. What is blank is left out.
/// Refuses a line break in the address or the subject, and an attachment that does not exist.
Result<> qnmail(Runtime& runtime, const QString& lcmailaddress = {}, const QString& lcmailsub = {},
                const QString& lcmailtext = {}, const QString& lcmailattachfile = {});

} // namespace qn
