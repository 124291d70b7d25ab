#pragma once

#include "forms/form_properties.h"
#include "platform/table/row.h"

namespace qn {

class Cursor;
class Runtime;

struct EditOnlySetup {
    QString ptablename = "sales_v";
    /// A script expression over a row's fields: the rows that save deletes first.
    QString pdelkey = "salesno == ''";
    bool pViewdbf = true;
    bool pSqlview = false;
};

/// What the edit-only bar needs of its form.
class EditOnlyHost {
public:
    virtual ~EditOnlyHost() = default;

    virtual FormProperties& properties() = 0;
    virtual void setMode(Mode mode) = 0;
    virtual QString caption() const = 0;
    /// Save and undo on, the others but adjust off; or the other way round.
    virtual void showEntry(bool entry) = 0;
    virtual Result<bool> meets(const QString& condition, const Row& row) = 0;
    virtual void refresh() = 0;
    virtual void adjust() = 0;
    virtual void release() = 0;
};

/// The cycle of a form that edits all rows of one cursor in place.
class EditOnlyCycle {
public:
    EditOnlyCycle(Runtime& runtime, EditOnlyHost& host, const EditOnlySetup& setup)
        : runtime_(runtime), host_(host), setup_(setup) {}

    void edit();
    void search() { enter(Mode::Browse, true); }
    void print() { enter(Mode::Browse, false); }
    void save();
    void undo();
    void close();
    void adjust();

    bool allows(int right) const;

private:
    /// Edit or browse, with the buttons and flags of each.
    void enter(Mode mode, bool notePosition);
    Result<> dropEmptyRows(Cursor& rows);

    Runtime& runtime_;
    EditOnlyHost& host_;
    const EditOnlySetup& setup_;
};

} // namespace qn
