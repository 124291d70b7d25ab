/*
 * Makes the utilities callable by name by entering them in a registry. Every entry wraps a C++
 * function: it reads the arguments by position, converts them to the types wanted and passes the
 * result or the error back. Plain functions come from a list, the table procedures also need the
 * runtime, and the fax steps share a state that lives on in their entries.
 */
#include "core/utilities/routines.h"

#include "core/runtime.h"
#include "core/utilities/chart_data.h"
#include "core/utilities/check_digits.h"
#include "core/utilities/code_pages.h"
#include "core/utilities/fax_calls.h"
#include "core/utilities/formatting.h"
#include "core/utilities/system_info.h"

#include <algorithm>

namespace qn {
namespace {

/// A procedure's arguments, each read as the type that it wants.
struct Given {
    // A reference, so this object must not outlive the call that received the arguments.
    const Arguments& arguments;

    QString text(std::size_t index) const { return textArgument(arguments, index); }
    /// Blank, or the whole text a number.
    Result<Decimal> number(std::size_t index) const { return exactNumberArgument(arguments, index); }
    /// A width, a count or a position.
    Result<int> count(std::size_t index) const {
        // 12000 becomes 9999 and -5 becomes -1, so a caller can still tell a negative count while
        // widths stay bounded. A number that yields no integer counts as 0.
        return std::clamp<std::int64_t>(TRY(number(index)).toInteger().value_or(0), -1, 9999);
    }
    /// From yyyymmdd, with any separators.
    QDate date(std::size_t index) const {
        // "2024/03/05" becomes 20240305. Nothing is padded, so "2024/3/5" would arrive as 202435.
        QString digits = text(index);
        digits.removeIf([](QChar c) { return !c.isDigit(); });
        return dateFromDigits(digits.toStdString());
    }
};

void addFunctions(Registry& registry) {
    // The lambdas capture nothing, which lets them stand in the list as plain function pointers.
    const std::pair<const char*, Result<Value> (*)(Given)> functions[] = {
        {"getcomma",
         [](Given a) -> Result<Value> { return getcomma(TRY(a.number(0)), TRY(a.count(1)), TRY(a.count(2))); }},
        {"getpiccomma", [](Given a) -> Result<Value> { return getpiccomma(TRY(a.count(0)), TRY(a.count(1))); }},
        {"getimk", [](Given a) -> Result<Value> { return getimk(TRY(a.count(0)), a.text(1)); }},
        {"ntop", [](Given a) -> Result<Value> { return ntop(TRY(a.number(0)), a.text(1), TRY(a.count(2))); }},
        // The first argument is the date form, on which the length of a month does not depend.
        {"GetMmaxday", [](Given a) -> Result<Value> { return GetMmaxday(a.text(1), a.text(2)); }},
        {"capdate", [](Given a) -> Result<Value> { return capdate(a.date(0)); }},
        {"chkid", [](Given a) -> Result<Value> { return chkid(a.text(0), a.text(1)); }},
        {"getMarkStr", [](Given a) -> Result<Value> { return getMarkStr(a.text(0), a.text(1), TRY(a.count(2))); }},
        {"getmemotrim", [](Given a) -> Result<Value> { return getmemotrim(a.text(0)); }},
        {"getOS", [](Given) -> Result<Value> { return getOS(); }},
        {"ISTS", [](Given) -> Result<Value> { return ISTS(); }},
        {"GetLoIp", [](Given) -> Result<Value> { return GetLoIp(); }},
    };
    for (const auto& [name, function] : functions)
        registry.add({name, Routine::Procedure,
                      [call = function, name = QString{name}](Runtime&, const Arguments& arguments) -> Result<Value> {
                          Result<Value> value = call({arguments});
                          return value ? value : fail(name, value.error());
                      }});
}

void addTableProcedures(Registry& registry) {
    registry.add({"setdb_code", Routine::Procedure, [](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
                      TRY(setdb_code(runtime, textArgument(arguments, 0), textArgument(arguments, 1)));
                      return {};
                  }});
    registry.add({"Gengraph", Routine::Procedure, [](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
                      const Given a{arguments};
                      // The request is filled by position, so these arguments must follow the
                      // order of the fields in `ChartRequest`. A field inserted there would shift
                      // the ones after it.
                      TRY(Gengraph(runtime, {a.text(0), TRY(a.count(1)), a.text(2), a.text(3), a.text(4), a.text(5),
                                             a.text(6), TRY(a.count(7))}));
                      return {};
                  }});
}

/// Each answers the status. They share one state, for commands that follow each other in one run.
void addFaxProcedures(Registry& registry) {
    using Step = Result<> (*)(Runtime&, FaxState&, Given);
    // Each entry holds a share of the state, which therefore lasts as long as the last of them.
    // One call of this function makes one state.
    const auto add = [&, fax = std::make_shared<FaxState>()](const char* name, Step step, Value onFailure) {
        const auto run = [fax, step](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
            // An error returns here, before the status is read. That is why the entry also carries
            // `answerOnFailure`, which has to match the status that the step sets when it fails.
            TRY(step(runtime, *fax, {arguments}));
            return std::to_underlying(fax->npassokmark);
        };
        registry.add({.name = name, .run = run, .answerOnFailure = std::move(onFailure)});
    };
    const Step on = [](Runtime&, FaxState& fax, Given a) { return MSFaxon(fax, a.text(0)); };
    const Step setDocument = [](Runtime& runtime, FaxState& fax, Given a) {
        return MSFaxSetdoc(runtime, fax, a.text(0));
    };
    const Step send = [](Runtime& runtime, FaxState& fax, Given a) {
        return MSFaxsend(runtime, fax, a.text(0), a.text(1), a.text(2), a.text(3));
    };
    // Disconnecting cannot fail, so it is registered without an answer for that case. Its normal
    // answer is the status of the step before, such as 3 after a fax was sent.
    const Step off = [](Runtime&, FaxState& fax, Given) {
        MSFaxoff(fax);
        return Result<>{};
    };
    add("MSFaxon", on, int{FaxState::ConnectFailed});
    add("MSFaxSetdoc", setDocument, int{FaxState::DocumentFailed});
    add("MSFaxsend", send, int{FaxState::SendFailed});
    add("MSFaxoff", off, {});
}

} // namespace

void addUtilityRoutines(Registry& registry) {
    addFunctions(registry);
    addTableProcedures(registry);
    addFaxProcedures(registry);
}

} // namespace qn
