/*
 * Turns a text into UTF-8 percent escapes, once it holds no lone surrogates.
 */
#include "forms/transcode.h"

#include "platform/base/text.h"

namespace qn {

QString transcode(const QString& lcaddrvalue) {
    if (!lcaddrvalue.isValidUtf16())
        return "unknow";
    return QString::fromLatin1(trim(lcaddrvalue).toUtf8().toPercentEncoding("!*'()"));
}

} // namespace qn
