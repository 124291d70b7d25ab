#pragma once

#include "forms/pages/page.h"
#include "platform/base/result.h"

class QLayout;
class QWidget;

namespace qn::page {

using ControlMaker = std::function<Result<QWidget*>(const Entry&)>;

/// Makes the labels and notes, and arranges them with the controls, which it asks for in the page's order.
Result<QLayout*> layOut(const Page& page, const ControlMaker& make);

} // namespace qn::page
