#include "schema/error_handler.h"

#include "core/messages.h"

#include <QStringList>

namespace qn {

void errHandler(Runtime& runtime, int number, const QString& message, const QString& code, const QString& program,
                int line) {
    const QStringList lines{"Error number: " + QString::number(number), "Error message: " + message,
                            "Line of code with error: " + code, "Line number of error: " + QString::number(line),
                            "Program with error: " + program};
    msgbox(runtime, u'D' + lines.join(u'\r'));
}

} // namespace qn
