#include "einvoice/platforms/waiting.h"

#include "core/prompts.h"
#include "core/runtime.h"

#include <QEventLoop>
#include <QTimer>

namespace qn {

bool awaitPlatform(Runtime& runtime, QEventLoop& loop, std::chrono::milliseconds patience) {
    Prompts& prompts = runtime.prompts();
    QTimer limit;
    limit.callOnTimeout([&] { loop.exit(1); });
    limit.start(patience);
    // Showing the text handles events, and a reply among them could not end a loop that has yet to start.
    QTimer::singleShot(0, &limit, [&] { prompts.showWait(runtime.text("請等待.......", "Please wait.......")); });
    const bool inTime = loop.exec(QEventLoop::ExcludeUserInputEvents) == 0;
    limit.stop();
    while (prompts.nextKey() != 0) {
    }
    prompts.clearWait();
    return inTime;
}

} // namespace qn
