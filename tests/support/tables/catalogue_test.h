#pragma once

#include "support/checks.h"
#include "support/runtime/test_runtime.h"

namespace qn {

/// What the programs start with, less the building of the databases and the console: the catalogue's tables and views.
StartUp catalogueStartUp();

/// The base of tests of the rules over the catalogue's tables: a started runtime that knows the catalogue and has no
/// table until `makeTable`. Message boxes are recorded in `prompts`.
class CatalogueTest : public testing::Test, public TestRuntime {
public:
    explicit CatalogueTest(StartUp startUp = catalogueStartUp());

    /// A table of the catalogue in `data`, with these rows.
    void makeTable(const QString& name, const std::vector<Changes>& rows = {});
};

} // namespace qn
