#pragma once

#include <functional>

namespace qn {

class Runtime;
struct Routine;

/// Shows a button for each form that has a menu caption, until the user leaves. It steps aside during `open`.
void showMenu(const Runtime& runtime, const std::function<void(const Routine&)>& open);

} // namespace qn
