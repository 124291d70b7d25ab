#pragma once

#include "platform/report/form.h"

namespace qn {

class Runtime;

/// Opens a form of `rpt` in the designer and waits until that closes. One that does not exist, and that we do not ship,
/// opens as a new blank one of that kind; nothing is written until the user saves.
Result<> designReport(Runtime& runtime, const QString& name, report::FormKind kind = report::FormKind::Report);

} // namespace qn
