/*
 * A memo editor in which the document's modified flag decides what counts: the text on the screen,
 * or the kept `value_`. `display` clears the flag, typing sets it, and `commit` stores the text
 * and clears it again.
 */
#include "forms/ui/entry/text_get.h"

#include "forms/ui/entry/pickers.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

TextGet::TextGet(StdForms& form) : QPlainTextEdit{&form}, ValueControl{form} {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* behaviour =
        new EntryBehaviour{form, *this, EntryBehaviour::Gate | EntryBehaviour::FunctionKeys | EntryBehaviour::EditMenu};
    behaviour->wantsPhonetic = [this] { return pimemode7; };
    behaviour->onEnter = [this] { setReadOnly(false); };
    behaviour->commit = [this] { return commit(); };
    behaviour->onPick = [this] {
        if (penablephrase)
            pickPhrase(*this, *this, {pphrasefilter}, true);
    };
    const auto shade = [this, behaviour] {
        viewport()->setBackgroundRole(behaviour->isOpen() ? QPalette::Base : QPalette::AlternateBase);
    };
    shade();
    connect(&form, &StdForms::modeChanged, this, shade);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { notifyChange(); });
}

Value TextGet::value() const {
    return document()->isModified() ? toPlainText().replace('\n', "\r\n") : value_;
}

void TextGet::display(const Value& value) {
    // Otherwise `setPlainText` would emit `textChanged`, and a value set by the program would be
    // reported as the user's change.
    const QSignalBlocker notByUser{this};
    value_ = value;
    setPlainText(value.text());
    document()->setModified(false);
    if (form().focusWidget() == this)
        moveCursor(QTextCursor::End);
}

Verdict TextGet::commit() {
    if (!document()->isModified())
        return {};
    // After a refusal the document stays modified, so the next commit tries the text again.
    if (Verdict refusal = verdictOf(store(value())))
        return refusal;
    // This must precede clearing the flag, after which `value()` returns the old `value_`.
    value_ = value();
    document()->setModified(false);
    return {};
}

} // namespace qn
