/*
 * Runs a real runtime against a scripted user and machine. What the program shows or calls is
 * recorded first and then answered from queues or flags that the test set beforehand. The
 * `TestRuntime` constructor goes through `restart`, so a first start and a later one take the same
 * path.
 */
#include "support/runtime/test_runtime.h"

#include "support/checks.h"

#include <QPdfWriter>

namespace qn {
namespace {

// An empty queue gives the type's empty value: an empty file name, which counts as cancelling, or
// key 0.
template <typename T>
T takeNext(std::deque<T>& queue) {
    if (queue.empty())
        return {};
    T next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace

// The box is recorded before `whileShown` runs, so the callback already finds it in `boxes`. A box
// with one button answers itself and leaves the queue alone; only a real question uses up an
// answer.
Answer TestPrompts::show(const Box& box) {
    boxes.push_back(box);
    if (whileShown)
        whileShown(box.text);
    if (box.buttons.size() == 1)
        return box.buttons.front();
    if (answers.empty())
        throw std::runtime_error{"no answer for: " + box.text.toStdString()};
    return takeNext(answers);
}

QString TestPrompts::chooseFile(const FileRequest& request) {
    fileRequests.push_back(request);
    return takeNext(files);
}

void TestPrompts::showWait(const QString& text) {
    waits << text;
    waitText = text;
    if (whileShown)
        whileShown(text);
}

int TestPrompts::nextKey() {
    return takeNext(keys);
}

QStringList TestPrompts::messages() const {
    QStringList texts;
    for (const Box& box : boxes)
        texts << box.text;
    return texts;
}

Result<> TestDesktop::start(const QString& program, const QStringList& arguments) {
    return record((QStringList{"start", program} + arguments).join(' '));
}

Result<> TestDesktop::activateKeyboardLayout(KeyboardLayout layout) {
    return record(layout == KeyboardLayout::Chinese ? "layout Chinese" : "layout English");
}

// A job enters `printed` only after `paint` succeeded, so a failed or refused one leaves no entry
// there.
Result<> TestDesktop::print(const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) {
    if (paperFile.isEmpty())
        return fail(Error::Missing, job.title + ": no printer is installed on this computer");
    QPdfWriter writer{paperFile};
    writer.setPageLayout(job.sheet);
    writer.setTitle(job.title);
    if (!paint(writer))
        return fail(Error::Failed, paperFile + ": cannot print " + job.title);
    printed.push_back(job);
    return {};
}

// The call is listed even when `absent` makes it fail, so a test can see the attempt.
Result<> TestDesktop::record(const QString& call) {
    calls << call;
    if (absent)
        return fail(Error::Missing, call + ": not on this machine");
    return {};
}

TestRuntime::TestRuntime(StartUp startUp) : startUp(std::move(startUp)) {
    must(restart());
    // Drops whatever the first start showed, so that a test sees only its own boxes.
    prompts = {};
}

// The shutdown comes first on the initial start too. If the start fails, `TRY` returns its error
// and the program's values are not applied.
Result<AfterStart> TestRuntime::restart() {
    Init(runtime, LoadType::ShutDown);
    const AfterStart next = TRY(Init(runtime, startUp));
    applyProgramValues(runtime);
    return next;
}

} // namespace qn
