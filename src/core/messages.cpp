/*
 * Shows a message in the manner that its first letter asks for: a box with buttons, a wait for a
 * key, or a wait window. The letter is cut off before the text is shown, so callers must always
 * put one in front. Failures can be shown as a warning box through succeeded, or go to the error
 * stream through reportQuietly, which needs no user.
 */
#include "core/messages.h"

#include "core/runtime.h"
#include "platform/base/text.h"

#include <iostream>

namespace qn {
namespace {

/// All but its text.
std::optional<Box> boxOfKind(const Runtime& runtime, QChar kind) {
    using enum Answer;
    using enum Box::Icon;
    switch (kind.unicode()) {
    case u'S':
        return Box{runtime.text("訊息視窗", "Message window"), {}, Information, {Ok}};
    case u'W':
        return Box{runtime.text("警示視窗", "Message window"), {}, Stop, {Ok}};
    case u'X':
        return Box{runtime.text("警示視窗", "Message window"), {}, Stop, {Ok, Cancel}};
    case u'Y':
        return Box{runtime.text("選擇視窗", "Message window"), {}, Question, {Yes, No}};
    case u'Z':
        return Box{runtime.text("選擇視窗", "Message window"), {}, Question, {Yes, No, Cancel}};
    case u'R':
        return Box{runtime.text("訊息視窗", "Message window"), {}, Question, {Retry, Cancel}};
    case u'I':
        return Box{runtime.text("訊息視窗", "Message window"), {}, Question, {Abort, Retry, Ignore}};
    default:
        return {};
    }
}

} // namespace

Answer msgbox(Runtime& runtime, const QString& text, Answer unattended) {
    // The case of the letter does not matter. An empty text gives a null character, which matches
    // no kind, so nothing is shown and the answer is None.
    const QChar kind = text.isEmpty() ? QChar{} : text.front().toUpper();
    const QString shown = trim(text.mid(1));
    if (std::optional<Box> box = boxOfKind(runtime, kind)) {
        box->text = shown;
        box->unattended = unattended;
        return runtime.prompts().show(*box);
    }
    // These two kinds have no buttons, so they too end with None; any other letter shows nothing.
    if (kind == u'D')
        runtime.prompts().waitForKey(shown);
    else if (kind == u'C')
        runtime.prompts().showWait(shown);
    return Answer::None;
}

Answer msgbox(Runtime& runtime, const QString& chinese, const QString& english) {
    // The kind is read from whichever text the language selects, so both need the same leading
    // letter.
    return msgbox(runtime, runtime.text(chinese, english));
}

bool succeeded(Runtime& runtime, const Result<>& result) {
    // An error already marked as shown is not put before the user a second time; the result is
    // false all the same.
    if (!result && !result.error().shown)
        msgbox(runtime, u'W' + result.error().message);
    return result.has_value();
}

void reportQuietly(const Error& error) {
    std::cerr << error.message.toStdString() + '\n';
}

} // namespace qn
