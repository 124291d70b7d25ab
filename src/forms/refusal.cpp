/*
 * Shows a text in a stop box whose title follows the language.
 */
#include "forms/refusal.h"

#include "core/runtime.h"

namespace qn {

void showEntryMessage(Runtime& runtime, const QString& text) {
    runtime.prompts().show({runtime.text("訊息視窗", "Message window"), text, Box::Icon::Stop});
}

} // namespace qn
