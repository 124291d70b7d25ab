#pragma once

#include "platform/table/cursor.h"

namespace qn {

class Runtime;

/// Where a picker's form opens, in text rows and columns from the corner of the screen.
struct PickerPlace {
    int pshowrow = 5;
    int pshowcol = 20;
};

/// The properties of a box that offers phrases.
struct PhraseProperties : PickerPlace {
    bool penablephrase = false;
    QString pshowform = "seekphra";   ///< the form that reads the phrases itself
    QString plookform = "lookphrase"; ///< the form that is handed them: the cursor's alias is its fourth argument
    bool psqlquery = false;           ///< from the server, whatever the settings say
    QString pphrasetable;             ///< on the server; blank for `pub_phrase`
    bool pimemode7 = false;           ///< the box is typed in with the Chinese keyboard layout
};

/// Which phrases a box offers, and in which language it asks.
struct PhraseRequest {
    QString group;
    bool translated = true; ///< under the English switch the common group is "Common"
    /// Gives the `phrefdata` that the server's phrases must have; blank for any.
    std::function<Result<QString>()> reference;
};

/// Lets the user choose a phrase; none when they cancel. The error is the text to show.
Result<std::optional<QString>> choosePhrase(Runtime& runtime, const PhraseProperties& box, const PhraseRequest& request,
                                            const QString& startText);

/// Of the table `phrase`, in the order of their texts: those whose group begins with one of these.
Result<Cursor> localPhrases(Runtime& runtime, const QStringList& groups);

} // namespace qn
