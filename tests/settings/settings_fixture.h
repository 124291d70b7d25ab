/*
 * Gives the settings forms' tables fixed rows, such as company number 12345678 or the schedule
 * time 08:30:00, in its constructor, so a fixture derived from it finds them in place when its own
 * constructor runs.
 */
#pragma once

#include "support/tables/catalogue_test.h"

namespace qn {

/// The tables that the settings forms open, each holding a row.
class SettingsTables : public CatalogueTest {
public:
    SettingsTables() {
        makeTable("seqno", {{{"ctmseqno", "C000000001"},
                             {"outpseqno", "O000000001"},
                             {"goodseqno", "G000000001"},
                             {"inpseqno", "I000000001"}}});
        makeTable("taxseqno", {{{"recpseqno", "A00001"}, {"obrseqno", "B000000001"}}});
        makeTable("schedule", {{{"uptime1", "08:30:00"}, {"upday", "3"}}});
        makeTable("company", {{{"titleno", "01"}, {"idno", "12345678"}}});
        makeTable("recpseq");
    }
};

} // namespace qn
