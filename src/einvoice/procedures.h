#pragma once

namespace qn {

class Registry;

/// The procedures that write a message, end the scheduler and count serials: they open no window.
void addInvoiceProcedures(Registry& registry);

} // namespace qn
