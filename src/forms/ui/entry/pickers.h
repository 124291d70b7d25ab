#pragma once

#include "forms/phrases.h"

// What a double click in a box can open. When one fails, the user is told and the box keeps its value.
namespace qn {

class ValueControl;

/// Appends the chosen phrase to the trimmed text.
void pickPhrase(ValueControl& box, const PhraseProperties& properties, const PhraseRequest& request,
                bool keepBlanks = false);
void pickDate(ValueControl& box, const QString& calendarForm);
/// These two ask for a file first when the box is empty.
void pickPhoto(ValueControl& box, const QString& photoForm, PickerPlace place, int photoType);
void openWorkbook(ValueControl& box);

} // namespace qn
