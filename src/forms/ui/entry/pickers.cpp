/*
 * Runs a picker for an entry control and puts the answer into it. Each public function hands
 * `pick` a lambda that returns an error, no choice or a value. `pick` shows the error or sets the
 * value, and then activates the entry form again. As `setValue` also writes the bound field, a
 * picked value is stored at once, without waiting for the focus to leave.
 */
#include "forms/ui/entry/pickers.h"

#include "core/runtime.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/entry/value_control.h"
#include "forms/ui/form/std_forms.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace qn {
namespace {

struct PickersTexts {
    Q_DECLARE_TR_FUNCTIONS(PickersTexts)
};

using Choice = std::optional<Value>;

void pick(ValueControl& box, const std::function<Result<Choice>(Runtime&)>& choose) {
    Runtime& runtime = box.form().runtime();
    const Result<Choice> choice = choose(runtime);
    if (!choice) {
        showEntryMessage(runtime, choice.error().message);
    } else if (*choice) {
        box.setValue(**choice);
        // `setValue` reports no change by itself, so the user's pick is reported here.
        if (box.onChange)
            box.onChange();
    }
    box.form().activateWindow();
}

QString startText(const ValueControl& box) {
    return trim(box.value().text());
}

QString namedOrChosenFile(const ValueControl& box) {
    const QString named = startText(box);
    return named.isEmpty() ? box.form().runtime().prompts().chooseFile({}) : named;
}

/// As much of the phrase as the box has room for behind its text. What does not fit is named to the user.
QString appended(ValueControl& box, const QString& text, const QString& phrase) {
    // Only an `EntryBox` has a limit. Other controls get a room of 0, which means no limit.
    const auto* line = dynamic_cast<const EntryBox*>(&box);
    const int room = line ? line->format().maxBytes : 0;
    if (room <= 0 || cp950::width(text + phrase) <= room)
        return text + phrase;
    // The limit is never below the width of the old text, so only the phrase can be cut. With room
    // for 10, a text 8 wide and a phrase of three Chinese characters make 14, and one character of
    // the phrase is kept.
    const QString fitting = cp950::left(text + phrase, std::max<int>(room, cp950::width(text)));
    // `fitting` starts with the whole old text, so what follows it is the part of the phrase that
    // was added.
    const QString added = fitting.mid(text.size());
    Runtime& runtime = box.form().runtime();
    showEntryMessage(
        runtime,
        added.isEmpty()
            ? PickersTexts::tr(
                  "The box has no room for the phrase \"%1\": it holds %2 half-width characters at most, and a "
                  "Chinese character takes two.")
                  .arg(phrase)
                  .arg(room)
            : PickersTexts::tr(
                  "The phrase \"%1\" does not fit in the box, which holds %2 half-width characters at most, and "
                  "a Chinese character takes two: only \"%3\" was added.")
                  .arg(phrase)
                  .arg(room)
                  .arg(added));
    return fitting;
}

} // namespace

void pickPhrase(ValueControl& box, const PhraseProperties& properties, const PhraseRequest& request, bool keepBlanks) {
    pick(box, [&](Runtime& runtime) -> Result<Choice> {
        // The old text always loses its outer blanks, the phrase only when `keepBlanks` is off.
        const auto phrase = TRY(choosePhrase(runtime, properties, request, startText(box)));
        return phrase ? Choice{appended(box, startText(box), keepBlanks ? *phrase : trim(*phrase))} : Choice{};
    });
    // The user types on behind the phrase, not before the old text.
    if (auto* line = dynamic_cast<QLineEdit*>(&box))
        line->setCursorPosition(static_cast<int>(trimRight(line->text()).size()));
    else if (auto* edit = dynamic_cast<QPlainTextEdit*>(&box))
        edit->moveCursor(QTextCursor::End);
}

void pickDate(ValueControl& box, const QString& calendarForm) {
    pick(box, [&](Runtime& runtime) -> Result<Choice> {
        const Value date = TRY(runtime.run(calendarForm, {box.value()}));
        // An empty date counts as no choice, so the calendar cannot clear the box.
        return date.isEmpty() ? Choice{} : date;
    });
}

void pickPhoto(ValueControl& box, const QString& photoForm, PickerPlace place, int photoType) {
    pick(box, [&](Runtime& runtime) -> Result<Choice> {
        const Arguments arguments{namedOrChosenFile(box), place.pshowrow, place.pshowcol, photoType};
        const QString path = trim(TRY(runtime.run(photoForm, arguments)).text());
        // Only `noChoice` leaves the box alone. Any other answer goes into it, trimmed.
        return path == noChoice ? Choice{} : path;
    });
}

void openWorkbook(ValueControl& box) {
    pick(box, [&](Runtime& runtime) -> Result<Choice> {
        const QString path = namedOrChosenFile(box);
        // The file is opened before its name is returned, so a name that fails to open does not
        // get into the box.
        if (!path.isEmpty())
            TRY(runtime.desktop().open(runtime.paths().find(path).value_or(runtime.paths().real(path))));
        return Choice{path};
    });
}

} // namespace qn
