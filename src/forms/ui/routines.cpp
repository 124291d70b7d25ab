/*
 * Fills the registry with routines under the names by which callers ask for them. Look-ups and
 * forms are wrapped by lookUpRoutine and formRoutine, while the two plain procedures are lambdas
 * that take the runtime and the arguments and return a Value. The names are what callers depend
 * on, so changing one breaks them.
 */
#include "forms/ui/routines.h"

#include "core/runtime.h"
#include "forms/transcode.h"
#include "forms/ui/calendar/calendar_form.h"
#include "forms/ui/calendar/look_year.h"
#include "forms/ui/keyboard/qn_keyboard.h"
#include "forms/ui/lookup/look_ups.h"
#include "forms/ui/panels/get_image.h"

namespace qn {

void addFormRoutines(Registry& registry) {
    registry.add(lookUpRoutine("seekctm", customerLookUp));
    registry.add(lookUpRoutine("seekphra", phraseLookUp));
    registry.add(lookUpRoutine("lookphrase", phraseList));
    registry.add(formRoutine<ShowPhoto>("showphoto"));
    // One form class is registered under two names, and only this one is given a caption here.
    registry.add(formRoutine<CalendarForm>("calendar", "萬年曆"));
    registry.add(formRoutine<CalendarForm>("qncalendar"));
    registry.add(formRoutine<LookYear>("lookyear"));
    registry.add(formRoutine<QnKeyboard>("qnkeyboard", "鍵盤輸入視窗"));

    // Ignores its arguments and answers an empty Value.
    registry.add({"kybclose", Routine::Procedure, [](Runtime& runtime, const Arguments&) {
                      runtime.desktop().closeTouchKeyboards();
                      return Value{};
                  }});
    // The family's callers put a browser control before the text, and a folder and a delay after it.
    registry.add({"transcode", Routine::Procedure,
                  [](Runtime&, const Arguments& arguments) { return Value{transcode(textArgument(arguments, 1))}; }});
}

} // namespace qn
