/*
 * Registers this group's routines under fixed names, so that each can be run from a `Runtime` and
 * a list of arguments. The small adapters turn positional arguments into the texts that the
 * working functions take, and pass a failure on as their own result. Forms that need no adapter
 * are registered by their class alone.
 */
#include "output/ui/tool_routines.h"

#include "core/runtime.h"
#include "output/capital_numerals.h"
#include "output/lists/office.h"
#include "output/mail/mail_client.h"
#include "output/mail/send_mail.h"
#include "output/manuals/ui/manual_list.h"
#include "output/manuals/ui/manual_viewer.h"
#include "output/programs/ui/program_editor.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

// `tr()` looks texts up under this struct's name, so renaming it parts them from their
// translations.
struct ToolRoutinesTexts {
    Q_DECLARE_TR_FUNCTIONS(ToolRoutinesTexts)
};

/// For what takes one name and gives no result.
Routine byName(const QString& name, Routine::Kind kind, Result<> (*work)(Runtime&, const QString&)) {
    // `work` is captured by value, so the routine can be called long after `byName` has returned.
    // Success gives an empty `Value`.
    return {name, kind, [work](Runtime& runtime, const Arguments& given) -> Result<Value> {
                TRY(work(runtime, textArgument(given, 0)));
                return Value{};
            }};
}

Result<Value> composeMail(Runtime& runtime, const Arguments& given) {
    const auto text = [&](std::size_t index) { return textArgument(given, index); };
    TRY(qnmail(runtime, text(0), text(1), text(2), text(3)));
    return Value{};
}

Result<Value> sendMail(Runtime& runtime, const Arguments& given) {
    const auto text = [&](std::size_t index) { return textArgument(given, index); };
    // The login counts as given once there is a sixth argument; with five or fewer,
    // `SendMailByGmail` gets none.
    const auto login = given.size() > 5 ? std::optional{MailLogin{text(5), text(6)}} : std::nullopt;
    return SendMailByGmail(runtime, text(0), text(1), text(2), text(3), text(4), login);
}

Result<Value> capitalNumerals(Runtime& /*runtime*/, const Arguments& given) {
    const QString spelt = given.empty() ? QString{} : given.front().toString();
    // Without an argument the text is empty, which does not parse, so the call fails and quotes an
    // empty text.
    const std::optional<Decimal> amount = Decimal::parse(spelt);
    if (!amount)
        return fail(Error::Invalid, ToolRoutinesTexts::tr("\"%1\" is not an amount").arg(spelt));
    return TRY(capprice(*amount));
}

} // namespace

void addOutputTools(Registry& registry) {
    registry.add(formRoutine<ManualViewer>("ebook"));
    registry.add(formRoutine<ManualList>("lookpdf"));
    registry.add(byName("scr_stdadj", Routine::Form, scr_stdadj));
    registry.add(byName("prgedit", Routine::Form, editProgram));
    registry.add(byName("excelopen", Routine::Procedure, excelopen));
    registry.add(byName("wordopen", Routine::Procedure, wordopen));
    registry.add({"qnmail", Routine::Procedure, composeMail});
    registry.add({"SendMailByGmail", Routine::Procedure, sendMail});
    registry.add({"capprice", Routine::Procedure, capitalNumerals});
}

} // namespace qn
