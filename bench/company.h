#pragma once

#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "platform/desktop/system_desktop.h"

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
    SystemDesktop desktop;
    Registry registry;
    Runtime runtime;
};

/// Writes a table of the catalogue anew with these rows, at the speed of a bulk load.
void fill(Workspace& tables, const QString& name, int rows, const std::function<Changes(int)>& row);

} // namespace qn
