#pragma once

#include "platform/table/workspace.h"

namespace qn {

class Runtime;
struct FormProperties;

/// A table or view that a form opens under its own name as the alias.
struct DeclaredTable {
    QString name;
    QString order;
    /// Of a view. When not given, the key of its master view's current row (declare that first), or `pKeyvalue`.
    ViewParameter parameter;
};

/// The cursors of one form. They hide those that its caller has under the same aliases, which come back untouched
/// when the form closes: no form moves another's current row.
class FormTables {
public:
    explicit FormTables(Runtime& runtime) : runtime_(runtime) {}
    FormTables(const FormTables&) = delete;
    FormTables& operator=(const FormTables&) = delete;
    ~FormTables() { closeAll(); }

    Result<> open(const DeclaredTable& declared, const FormProperties& form);
    std::shared_ptr<Cursor> keep(const QString& alias, Cursor cursor, std::shared_ptr<Table> table = {});
    void closeAll();

private:
    struct Hidden {
        QString alias;
        std::shared_ptr<Cursor> cursor;
        std::shared_ptr<Table> table;
    };

    Result<ViewParameter> parameterOf(const ViewDefinition& view, const FormProperties& form) const;

    Runtime& runtime_;
    std::vector<Hidden> hidden_;
};

} // namespace qn
