#pragma once

namespace qn {

class Runtime;

/// What a printer set-up button does: `setprinter` or the current printer's page set-up, as the settings say.
void pressPrinterSetUp(Runtime& runtime);

} // namespace qn
