#pragma once

#include <QString>

namespace qn {

/// The trimmed text as encodeURIComponent gives it; "unknow" for one that is not whole Unicode.
QString transcode(const QString& lcaddrvalue);

} // namespace qn
