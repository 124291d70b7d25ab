/*
 * Turns the aliases of a form's setup into open cursors, and finds the key fields that the
 * catalogue declares for a table.
 */
#include "cmdbar/entry_setup.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "schema/catalogue.h"

#include <algorithm>

namespace qn {

std::vector<std::pair<int, QString>> EntryCursors::items() const {
    std::vector<std::pair<int, QString>> named;
    // The place is the index in the array, not a running count: with only the first and third
    // named, the places are 0 and 2.
    for (int place = 0; place < static_cast<int>(pitemtables.size()); ++place)
        if (!isBlank(pitemtables[place]))
            named.emplace_back(place, trim(pitemtables[place]));
    return named;
}

// One alias that cannot be found fails the whole entry, so a caller never gets a partial set of
// items.
Result<OpenEntry> OpenEntry::find(Runtime& runtime, const EntryCursors& cursors) {
    OpenEntry entry{TRY(runtime.cursors().get(trim(cursors.ptablename))), {}};
    if (cursors.potom)
        for (const auto& [place, alias] : cursors.items())
            entry.items.emplace_back(place, TRY(runtime.cursors().get(alias)));
    return entry;
}

// Stops at the first failure; the items before it are already requeried.
Result<> OpenEntry::requeryItems() const {
    for (const auto& [place, item] : items)
        TRY(item->requery());
    return {};
}

QStringList declaredKey(const QString& table) {
    for (const DatabaseDefinition& database : allDatabases())
        for (const TableDefinition& definition : database.tables) {
            // Only the argument is lowered, so the match relies on lower-case names in the
            // catalogue.
            if (definition.name != table.toLower())
                continue;
            std::vector<TagDefinition> candidates;
            std::ranges::copy_if(definition.tags, std::back_inserter(candidates), &TagDefinition::candidate);
            if (candidates.size() != 1)
                return {};
            QStringList fields;
            for (const Field* field : Tag{candidates.front(), definition.structure}.fields())
                fields << field->name;
            return fields;
        }
    return {};
}

} // namespace qn
