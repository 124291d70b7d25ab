#pragma once

#include "core/init.h"
#include "core/runtime.h"
#include "support/folder.h"

#include <deque>

namespace qn {

class TestClock final : public Clock {
public:
    QDateTime now() const override { return time; }

    QDateTime time{QDate{2024, 5, 17}, QTime{9, 30}};
};

/// Records what is shown, and answers from its queues.
class TestPrompts final : public Prompts {
public:
    Answer show(const Box& box) override;
    QString chooseFile(const FileRequest& request) override;
    void showWait(const QString& text) override;
    void waitForKey(const QString& text) override { showWait(text); }
    void clearWait() override { waitText.clear(); }
    int nextKey() override;

    /// The texts of the boxes shown so far.
    QStringList messages() const;

    std::deque<Answer> answers; ///< for boxes of several buttons; a question beyond them ends the test
    std::deque<QString> files;  ///< beyond them, the user cancels
    std::deque<int> keys;
    /// What happens elsewhere while a box or a wait text stands.
    std::function<void(const QString& text)> whileShown;

    std::vector<Box> boxes;
    std::vector<FileRequest> fileRequests;
    QStringList waits;
    QString waitText; ///< the one standing
};

/// Records each call as a line, such as "open /a/b.pdf", "start tabtip.exe -x" or "layout Chinese".
class TestDesktop final : public Desktop {
public:
    Result<> open(const QString& document) override { return record("open " + document); }
    Result<> start(const QString& program, const QStringList& arguments) override;
    Result<> playSound(const QString& file) override { return record("sound " + file); }
    Result<> startCalculator() override { return record("start calculator"); }
    Result<> startTouchKeyboard() override { return record("start touch keyboard"); }
    void closeTouchKeyboards() override { calls << "close touch keyboards"; }
    Result<> activateKeyboardLayout(KeyboardLayout layout) override;
    PrinterPaper printerPaper() override { return paper; }
    /// It prints into the PDF file `paperFile`, on the job's sheet, and lists the job in `printed`; without the file
    /// there is no printer.
    Result<> print(const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) override;
    Result<> usePrinter(const QString& name) override { return record("use printer " + name); }
    void setUpPage() override { calls << "set up page"; }
    void choosePrinter() override { calls << "choose printer"; }
    QString askPrinterName() override { return printerName; }

    QStringList calls;
    bool absent = false; ///< every call that can fail does
    QString printerName; ///< what the user chooses
    QString paperFile;
    PrinterPaper paper{9, 2100, 2970}; ///< A4
    std::vector<PrintJob> printed;

private:
    Result<> record(const QString& call);
};

/// A runtime just after its first start in a folder of its own, as the programs start it, with nothing recorded yet.
/// Use it as a member or as a base of a test's fixture.
class TestRuntime {
public:
    explicit TestRuntime(StartUp startUp = {});

    /// Shuts down and starts again from the files.
    Result<AfterStart> restart();

    TestFolder folder;
    TestClock clock;
    TestPrompts prompts;
    TestDesktop desktop;
    Registry registry;
    Runtime runtime{folder.path(), {clock, prompts, desktop, registry, folder.path("key/secrets.key")}};
    Settings& settings = runtime.settings();
    StartUp startUp;
};

} // namespace qn
