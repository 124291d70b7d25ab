#pragma once

#include <QString>

namespace qn {
class Runtime;
}

namespace qn::orderpad {

/// The click of a host's own button `udfbtn`: runs the script of `prg` named after the button and "_click". Only a
/// plain name is taken; a script that is missing or fails gives the stop box, and the click ends.
void clickUdfButton(Runtime& runtime, const QString& buttonName);

} // namespace qn::orderpad
