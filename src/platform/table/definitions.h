#pragma once

#include "platform/table/tag.h"

namespace qn {

struct TableDefinition {
    QString name; ///< lower case
    Structure structure;
    std::vector<TagDefinition> tags;
    QString database; ///< the database file that the header names; empty for a free table
    /// What the user calls a field, for the fields that messages name by their captions: the English text,
    /// marked for the catalogue as `QT_TRANSLATE_NOOP("FieldCaptions", "…")` and looked up where it is shown.
    std::vector<std::pair<QString, const char*>> captions;
};

/// A local view: all fields of some rows of one table.
struct ViewDefinition {
    /// Which rows, by the value of `field` and the view's parameter.
    enum class Rows { All, FromParameter, EqualToParameter, BeginningWithParameter, NotEmpty, None };

    QString name; ///< lower case
    QString table;
    Rows rows = Rows::All;
    QString field;
    QStringList order; ///< none: stored order
    /// Whether changes are written to the table; otherwise they stay in the cursor until it is requeried.
    bool sendUpdates = false;
    /// With the changed fields, these must still be as they were read for a change to be written.
    QStringList keyFields;
    /// The view whose current row gives the parameter, in its field of the same name as `field`. Without one, the
    /// parameter is the `pKeyvalue` of the form set that opens the view.
    QString master;
    /// What the database file says of each field. Only `sendUpdates` decides whether changes are written.
    bool updatable = true;
};

} // namespace qn
