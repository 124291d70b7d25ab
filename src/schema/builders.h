#pragma once

#include "schema/catalogue.h"

#include <functional>
#include <span>

namespace qn {

class TableBuilder;
class Workspace;

/// Both may be left out.
struct BuildHooks {
    /// Gets each progress text, as "Creating table COMPANY...".
    std::function<void(const QString&)> displayStatus;
    /// Puts rows into a new table while the old one still stands.
    std::function<Result<>(const TableDefinition&, TableBuilder&)> fill;
};

/// Makes databases anew in a stored folder, in place of any that are there, and leaves its other files alone.
/// The tables of all of them are swapped in together, or none is: it is `Busy` while anyone has one open shared.
Result<> buildDatabases(Workspace& workspace, const QString& folder, std::span<const DatabaseDefinition> databases,
                        const BuildHooks& hooks = {});

} // namespace qn
