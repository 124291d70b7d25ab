#pragma once

#include <QCoreApplication>
#include <QString>

namespace qn {

/// Our own texts are written in English and looked up in the Traditional Chinese catalogue, which the program
/// consults unless the English switch is on. Always call it as `qn::tr`, also inside a class, so that the catalogue
/// finds every text under the one context "qn". A text kept in a table and translated where it is shown is marked
/// `QT_TRANSLATE_NOOP("qn", "…")`, which the catalogue's tool reads, and passed to `qn::tr` at that point.
inline QString tr(const char* english, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("qn", english, disambiguation);
}

} // namespace qn
