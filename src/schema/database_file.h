#pragma once

#include "schema/catalogue.h"

#include <QJsonArray>

#include <string>

namespace qn {

/// The content of a database file: JSON that lists the tables, and each view with its query and its properties.
/// It is a record for people and other programs; we open tables and views by the catalogue alone.
class DatabaseFile {
public:
    /// With all its tables and no view yet.
    explicit DatabaseFile(const DatabaseDefinition& database) : database_(database) {}

    /// The view's table must be one of the database.
    void addView(const ViewDefinition& view);
    std::string bytes() const;

private:
    const DatabaseDefinition& database_;
    QJsonArray views_;
};

} // namespace qn
