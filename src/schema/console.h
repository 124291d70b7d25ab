#pragma once

#include "platform/base/result.h"

namespace qn {

class ConsoleScreen;
class Runtime;

/// Runs the maintenance console's menu until the user ends it. It fails only when a command that ends the program,
/// as a back-up does, has failed.
Result<> runConsole(Runtime& runtime, ConsoleScreen& screen);

} // namespace qn
