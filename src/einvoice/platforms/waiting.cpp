#include "einvoice/platforms/waiting.h"

#include "core/prompts.h"

#include <QEventLoop>
#include <QTimer>

namespace qn {

bool awaitPlatform(Prompts& prompts, QEventLoop& loop, std::chrono::milliseconds patience) {
    QTimer limit;
    limit.callOnTimeout([&] { loop.exit(1); });
    limit.start(patience);
    // Showing the text handles events, and a reply among them could not end a loop that has yet to start.
    QTimer::singleShot(0, &limit, [&] { prompts.showWait("請等待......."); });
    const bool inTime = loop.exec(QEventLoop::ExcludeUserInputEvents) == 0;
    limit.stop();
    while (prompts.nextKey() != 0) {
    }
    prompts.clearWait();
    return inTime;
}

} // namespace qn
