#pragma once

#include "platform/sql/server_link.h"

#include <functional>

namespace qn {

struct RemoteViewDefinition {
    QString select; ///< with a `?` for each parameter
    QString table;  ///< where changes are written
    /// Columns of the result that single out a row. With the changed fields, they must still be as they were read
    /// for a change to be written.
    QStringList keyFields;
    /// The fields of the table's unique key, as the schema declares it. When the server refuses a row by a key, they
    /// and the row's values make the message; without them, it says only that a row with the same key exists.
    QStringList uniqueKey;
    /// What the user calls a field of the table, for that message; without it, the field's name.
    std::function<QString(const QString& field)> captionOf;
};

/// Row-buffered. The parameters are asked for each time the view is opened or requeried.
Result<Cursor> remoteView(const std::shared_ptr<ServerLink>& link, const RemoteViewDefinition& view,
                          const std::function<Parameters()>& parameters = {});

} // namespace qn
