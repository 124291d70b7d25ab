#pragma once

namespace qn {

class Runtime;
class ScriptEngine;

/// Gives a script `msgbox`, `getfldname`, `getmark`, `get2mark` and `getNmark`. The runtime must outlive the engine.
void offerRuntime(ScriptEngine& engine, Runtime& runtime);

} // namespace qn
