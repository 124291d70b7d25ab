/*
 * Checks the desktop from both sides. The procedures run against the test runtime's desktop, which
 * only notes its calls, and the system's own desktop really starts a program.
 */
#include "core/desktop_procedures.h"
#include "platform/desktop/system_desktop.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QTest>

namespace qn {
namespace {

/// The system's desktop without the printers, which Qt reaches only through its widgets.
class PrinterlessDesktop final : public SystemDesktop {
public:
    PrinterPaper printerPaper() override { return {}; }
    Result<> print(const PrintJob&, const std::function<bool(QPagedPaintDevice&)>&) override { return noPrinter(); }
    Result<> usePrinter(const QString&) override { return noPrinter(); }
    void setUpPage() override {}
    void choosePrinter() override {}
    QString askPrinterName() override { return {}; }

private:
    static Result<> noPrinter() { return fail(Error::Missing, "no printer in this test"); }
};

struct OnTheDesktop : testing::Test, TestRuntime {};

TEST_F(OnTheDesktop, SoundsAndPrintersGoToTheDesktop) {
    // The file is found although the name asked for differs in case; the missing gong.wav leaves
    // no call in the list below.
    folder.write("jpg/BELL.WAV", "");
    must(bellbox(runtime, "bell.wav"));
    EXPECT_TRUE(failed(bellbox(runtime, "gong.wav"), Error::Missing, "gong.wav"));
    getPrn(runtime);
    // With the setting blank, getPrn lets the user choose a printer; before, it opened the page
    // setup.
    settings.set(setting::printerList, u' ');
    getPrn(runtime);
    EXPECT_EQ(desktop.calls, (QStringList{"sound " + folder.path("jpg/BELL.WAV"), "set up page", "choose printer"}));
}

TEST(SystemDesktop, StartsProgramsWithoutAShellAndAdmitsWhatIsMissing) {
    const TestFolder folder;
    PrinterlessDesktop desktop;
    // A shell would split this name at the blank and the semicolon and replace $HOME. One file of
    // exactly this name shows that it arrived as a single argument.
    must(desktop.start("touch", {folder.path("a; b $HOME")}));
    // start() does not wait for the program, so the test waits for its effect.
    EXPECT_TRUE(QTest::qWaitFor([&] { return folder.exists("a; b $HOME"); }, 60'000));
    EXPECT_TRUE(failed(desktop.start("tabtip.exe", {}), Error::Missing, "tabtip.exe"));
    EXPECT_TRUE(failed(desktop.open(folder.path("manual.pdf")), Error::Missing, "manual.pdf"));
}

} // namespace
} // namespace qn
