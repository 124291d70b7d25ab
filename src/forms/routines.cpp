/*
 * Registers look-up forms by name; "seekphra" and "lookphrase" must match the defaults in
 * `PhraseProperties`.
 */
#include "forms/routines.h"

#include "core/registry.h"
#include "forms/ui/lookup/look_ups.h"

namespace qn {

void addFormRoutines(Registry& registry) {
    registry.add(lookUpRoutine("seekctm", customerLookUp));
    registry.add(lookUpRoutine("seekphra", phraseLookUp));
    registry.add(lookUpRoutine("lookphrase", phraseList));
}

} // namespace qn
