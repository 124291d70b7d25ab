#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

struct ChartRequest {
    QString datatable; ///< an open alias, or else a table or view
    int groupcount = 1;
    QString xname;
    QString xfield;
    QString yfields; ///< `groupcount` names separated by commas
    QString outtable;
    QString outalias;
    int charttype = 0; ///< the one row of the template to keep; 0 keeps all
};

/// Copies the template table `graphxy`, made when it is missing, to `outtable`, and leaves that open as `outalias`.
/// Each chart's `olegraph` then holds the data as tab-separated lines in code page 950.
Result<> Gengraph(Runtime& runtime, const ChartRequest& request);

} // namespace qn
