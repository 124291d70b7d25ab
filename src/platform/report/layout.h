#pragma once

#include "platform/base/dates.h"
#include "platform/report/form.h"
#include "platform/table/row.h"

#include <span>

namespace qn {
class Paths;
class ScriptEngine;
} // namespace qn

namespace qn::report {

/// What a form is laid out with, beside its rows.
struct Setting {
    ScriptEngine& script; ///< holds the caller's variables and functions
    const Paths& paths;   ///< for pictures
    DateForm dateForm = DateForm::Dotted;
    QString nullText;
    Progress progress = [] {};
};

/// Bands keep their heights, so the pages are counted before the first is filled. Without rows there is still one
/// page, on which the fields are those of `blank`. An expression that fails stops it, and is named.
Result<Document> layOut(const Form& form, std::span<const Row> rows, const Row& blank, const Setting& setting);

/// The same with each field's expression in place of its value, and three detail bands: for the designer.
Result<Document> sketch(const Form& form);

} // namespace qn::report
