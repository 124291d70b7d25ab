#pragma once

#include <QCoreApplication>
#include <QString>

namespace qn {

/// Our own texts are written in English and looked up in the Traditional Chinese catalogue, which the program
/// consults unless the English switch is on. Always call it as `qn::tr`, also inside a class, so that the catalogue
/// finds every text under the one context "qn".
inline QString tr(const char* english, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("qn", english, disambiguation);
}

} // namespace qn

/// Marks a text for the catalogue where it is kept untranslated, in a table; `qn::tr` translates it where it is shown.
/// lupdate does not look into this macro: where the catalogue must find the text, write
/// `QT_TRANSLATE_NOOP("qn", "...")` itself.
#define QN_TR_NOOP(english) QT_TRANSLATE_NOOP("qn", english)
