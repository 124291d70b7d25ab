#pragma once

#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "platform/desktop/ui/windowed_desktop.h"

#include <functional>
#include <sstream>

namespace qn {

/// 2024-05-17 at 09:30, for ever.
struct FixedClock final : Clock {
    QDateTime now() const override { return {QDate{2024, 5, 17}, QTime{9, 30}}; }
};

/// A started runtime in a working folder, with the schema; without prompts of its own, it says nothing.
struct Company {
    explicit Company(const QString& folder) : Company{folder, quiet} {}
    Company(const QString& folder, Prompts& prompts);

    std::ostringstream unheard;
    TerminalPrompts quiet{nullptr, unheard, false};
    FixedClock clock;
    WindowedDesktop desktop;
    Registry registry;
    Runtime runtime;
};

/// Writes a table of the catalogue anew with these rows, at the speed of a bulk load.
void fill(Workspace& tables, const QString& name, int rows, const std::function<Changes(int)>& row);

/// Invoices for the scheduler: invoice i is dated `daysAgo(i)` days before today, and already turned when `turned(i)`.
struct Invoices {
    int count = 0;
    int linesEach = 1;
    std::function<int(int)> daysAgo = [](int) { return 0; };
    std::function<bool(int)> turned = [](int) { return false; };
};

/// The company with its tax number, the scheduler's one issue time at 09:30 over `upday` days, 2,000 goods, and the
/// invoices with their lines.
void fillInvoices(Runtime& runtime, const QString& upday, const Invoices& invoices);

} // namespace qn
