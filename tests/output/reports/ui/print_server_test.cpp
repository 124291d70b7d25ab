/*
 * Prints through the real desktop code to a cupsd that each test starts for itself, with its own
 * socket, folders and printers. A job travels from the print bar or printReport through
 * WindowedDesktop to cupsd, whose "paper" backend writes it to a file that the tests wait for and
 * read. Printers are added, removed, stopped and made to refuse jobs in between, and the messages
 * are compared in Chinese and English. Where cupsd does not come up, the tests that use it are
 * skipped with the reason.
 */
#include "core/init.h"
#include "core/messages.h"
#include "core/positions.h"
#include "core/ui/translations.h"
#include "fixture.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/ui/print_bar.h"
#include "platform/desktop/print_server.h"
#include "platform/desktop/ui/windowed_desktop.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <cups/cups.h>

namespace qn {
namespace {

/// A print server of the test's own: the system's cupsd on a socket and folders of its own, whose printers write what
/// they are sent into a file.
class PrintServer {
public:
    // Lays out all folders and both configuration files before start(), as cupsd reads them when
    // it comes up.
    explicit PrintServer(const QString& root) : root_(root), socket_(root + "/cups.sock") {
        for (const QString folder : {"spool", "tmp", "cache", "state", "log", "paper"}) {
            QDir{}.mkpath(root + u'/' + folder);
            // The four hex digits are the rights of owner, current user, group and others. A cupsd
            // run by root hands jobs to an unprivileged user, who must be able to write here.
            QFile::setPermissions(root + u'/' + folder, QFileDevice::Permissions(0x7777));
        }
        // Others need to pass through this folder to reach the ones below it.
        QFile::setPermissions(root, QFileDevice::Permissions(0x7755));
        // The server's programs are the system's, and one more backend: "paper:FILE" writes each job into FILE.
        QDir{}.mkpath(root + "/bin/backend");
        for (const QString part : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
            QFile::link("/usr/lib/cups/" + part, root + "/bin/" + part);
        // Called without arguments, a backend describes its device. For a job, the sixth argument
        // is the file to print, and without it the data comes on standard input. The job is
        // written under a ".new" name and then renamed, so a test that waits for the PDF never
        // finds half of it.
        write("bin/backend/paper", "#!/bin/sh\n"
                                   "[ $# -eq 0 ] && { echo 'direct paper \"Unknown\" \"Paper\"'; exit 0; }\n"
                                   "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"${DEVICE_URI#paper:}.new\" &&\n"
                                   "mv \"${DEVICE_URI#paper:}.new\" \"${DEVICE_URI#paper:}\"\n");
        // CUPS runs a backend only if it is executable.
        QFile::setPermissions(root + "/bin/backend/paper", QFileDevice::Permissions(0x7755));
        // No authentication and an open policy let lpadmin and its like work without asking for a
        // password.
        write("cupsd.conf", "Listen " + socket_ +
                                "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n");
        write("cups-files.conf", QString{"ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                         "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nServerBin %1/bin\nSystemGroup root\n"}
                                     .arg(root));
        start();
    }
    ~PrintServer() { stop(); }

    QString socket() const { return socket_; }
    /// Empty once it answers.
    const QString& trouble() const { return trouble_; }

    /// A printer that writes each job into `paper/NAME.pdf`, and the default one unless said otherwise.
    void add(const QString& name, bool asDefault = true) const {
        // "-E" has to follow "-p": there it enables the printer and lets it accept jobs, while
        // before it lpadmin would read it as a wish for encryption. The "raw" model passes the job
        // on unfiltered, so the PDF arrives as it was sent.
        lpadmin({"-p", name, "-E", "-v", "paper:" + paper(name), "-m", "raw"});
        if (asDefault)
            lpadmin({"-d", name});
    }
    /// `cupsreject`, `cupsaccept`, `cupsdisable` or `cupsenable`, with its arguments.
    void admin(const QString& program, const QStringList& arguments) const {
        const ProgramRun run = runProgram("/usr/sbin/" + program, QStringList{"-h", socket_} + arguments);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    }
    void remove(const QString& name) const { lpadmin({"-x", name}); }
    QString paper(const QString& name) const { return root_ + "/paper/" + name + ".pdf"; }

    void start() {
        // "-f" keeps cupsd in the foreground, so server_ is the server itself and stop() can end
        // it.
        server_.start("/usr/sbin/cupsd", {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
        if (!server_.waitForStarted()) {
            trouble_ = "/usr/sbin/cupsd cannot be started: " + server_.errorString();
            return;
        }
        // Ends early if the process dies, so a server that fails at once does not cost the full 30
        // seconds.
        const bool answers =
            QTest::qWaitFor([&] { return server_.state() != QProcess::Running || answersRequests(); }, 30'000);
        // The wait also succeeds when the process has died, hence the second look at its state.
        if (!answers || server_.state() != QProcess::Running)
            trouble_ = "/usr/sbin/cupsd did not come up: " + QString::fromUtf8(server_.readAllStandardError()) +
                       runProgram("/usr/bin/tail", {"-5", root_ + "/log/error_log"}).output;
    }
    void stop() {
        // A test may have stopped the server already when the destructor calls this.
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        // Only after the process has ended can a test count on requests finding no server.
        server_.waitForFinished();
    }

private:
    void write(const QString& name, const QString& text) const {
        QFile file{root_ + u'/' + name};
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    /// Whether the server takes a connection on its socket and answers a request over it. `lpstat -r` cannot tell:
    /// it exits with 0 when it finds no server as well.
    bool answersRequests() const {
        // Blocking, with a limit of 1000 ms for the connection, so that one try cannot use up the
        // wait in start().
        http_t* connection =
            httpConnect2(qUtf8Printable(socket_), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
        if (!connection)
            return false;
        // The request is freed by cupsDoRequest, so only the answer is deleted here. An answer
        // that reports an error, such as no default printer, counts as well, since the server did
        // respond.
        ipp_t* answer = cupsDoRequest(connection, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        const bool answered = answer != nullptr;
        ippDelete(answer);
        httpClose(connection);
        return answered;
    }
    void lpadmin(const QStringList& arguments) const {
        const ProgramRun run = runProgram("/usr/sbin/lpadmin", QStringList{"-h", socket_} + arguments);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    }

    QString root_;
    QString socket_;
    QProcess server_;
    QString trouble_;
};

/// The print bar of a form over the real desktop, whose printing goes to the test's own print server.
class PrintingServer : public ReportFormTest {
protected:
    // The members are built by now, so the server has been started. The variable reaches child
    // processes, and cupsSetServer sets the server for the CUPS calls of this thread.
    PrintingServer() {
        qputenv("CUPS_SERVER", server.socket().toUtf8());
        cupsSetServer(qUtf8Printable(server.socket()));
    }
    ~PrintingServer() override {
        // The translator must go before the member is destroyed, and this body runs before that.
        QCoreApplication::removeTranslator(&translations);
        cupsSetServer(nullptr);
        qunsetenv("CUPS_SERVER");
    }

    /// The report's page numbers as the printer wrote them, "1234567"; the paper is taken away.
    QString printedPages(const QString& printer) const {
        const QString paper = server.paper(printer);
        // Printing returns before the backend has written the file. If it never comes, the word
        // "nothing" makes the comparison fail legibly.
        if (!user::waitUntil([&] { return QFileInfo::exists(paper); }))
            return "nothing";
        QString numbers;
        const QString text = runProgram("pdftotext", {paper, "-"}).output.remove(u' ');
        for (const auto& match : QRegularExpression{"第(\\d+)頁"}.globalMatch(text))
            numbers += match.captured(1);
        // Otherwise the next call would take this paper for that of a later job.
        QFile::remove(paper);
        return numbers;
    }

    // Declared before the server and so destroyed after it: cupsd has ended when its folder is
    // deleted.
    QTemporaryDir place;
    PrintServer server{place.path()};
    WindowedDesktop system;
    // A second runtime, with the real desktop in place of the fixture's, but with the same
    // prompts, where the tests read the messages.
    Runtime printing{folder.path(), {clock, prompts, system, registry, folder.path("key/secrets.key")}};
    Translations translations{printing};
};

TEST_F(PrintingServer, APrinterThatCameOrWentIsSeenAndAJobThatWasNotTakenIsToldOfInBothLanguages) {
    if (!server.trouble().isEmpty())
        GTEST_SKIP() << server.trouble().toStdString();
    must(Init(printing, startUp));
    applyProgramValues(printing);
    QCoreApplication::installTranslator(&translations);
    BlankForm form{printing};
    // Set by onBuild while the form is shown, so it can be used only after show().
    PrtSeter* bar = nullptr;
    form.onBuild = [&] { form.setLayout(layout::column({bar = form.add<PrtSeter>("prtseter1")})); };
    show(form);
    bar->onRun = [&](const PrintRun& run) {
        succeeded(printing, xReport2(printing, run.lnPrint, job, run.lnBpageno, run.lnEpageno, {}, nTotpage));
    };
    const auto print = [&] {
        // Earlier boxes go, so the result holds the messages of this click alone, and an empty one
        // means that nothing was reported.
        prompts.boxes.clear();
        user::click(bar->prtbtn);
        return prompts.messages().join('\n');
    };

    EXPECT_EQ(print(), "list：這台電腦沒有安裝印表機");
    // A printer installed while the program runs is found at the next print.
    server.add("Pages");
    EXPECT_EQ(print(), "");
    EXPECT_EQ(printedPages("Pages"), "1234567");

    server.remove("Pages");
    EXPECT_EQ(print(), "印表機 Pages 已不在這台電腦上：它被移除或改名了。請選擇別的印表機。");
    // The language is changed in the running program, and the next message must follow it.
    printing.settings().set(setting::english, u'!');
    EXPECT_EQ(print(), "The printer Pages is not on this computer any more: it was removed or renamed. Choose another "
                       "printer.");
    // Neither of the two refused prints may have left paper behind.
    EXPECT_FALSE(QFile::exists(server.paper("Pages")));

    server.add("Pages");
    EXPECT_EQ(print(), "");
    EXPECT_EQ(printedPages("Pages"), "1234567");
    // The printer still exists but its server is gone, which must read differently from a removed
    // printer.
    server.stop();
    EXPECT_TRUE(print().startsWith("The printer Pages cannot be reached: the print server does not answer"))
        << prompts.messages().join('\n').toStdString();
    printing.settings().set(setting::english, u'0');
    EXPECT_TRUE(print().startsWith("無法連到印表機 Pages：列印伺服器沒有回應"))
        << prompts.messages().join('\n').toStdString();
}

TEST_F(PrintingServer, APrinterRemovedAfterAPrintIsNamedAtTheNextAndNothingIsLost) {
    if (!server.trouble().isEmpty())
        GTEST_SKIP() << server.trouble().toStdString();
    server.add("Office");
    must(Init(printing, startUp));
    applyProgramValues(printing);
    printing.settings().set(setting::english, u'!');
    must(printReport(printing, job));
    EXPECT_EQ(printedPages("Office"), "1234567");
    // Nothing chose this printer by name; it was the default when the first print went to it, and
    // the message must still name it.
    server.remove("Office");
    EXPECT_TRUE(
        failed(printReport(printing, job), Error::Missing, "The printer Office is not on this computer any more"));
    // Chosen again by name, the printer is refused as long as it is not there.
    EXPECT_TRUE(failed(system.usePrinter("Office"), Error::Missing, "Office"));
    server.add("Office");
    must(system.usePrinter("Office"));
    must(printReport(printing, job, {3, 4}));
    EXPECT_EQ(printedPages("Office"), "34");
}

TEST_F(PrintingServer, AServerThatDoesNotAnswerIsNamedAndAPrinterWithoutDefaultIsTaken) {
    if (!server.trouble().isEmpty())
        GTEST_SKIP() << server.trouble().toStdString();
    // Stopped before Init, so the program starts without having seen any printer.
    server.stop();
    must(Init(printing, startUp));
    applyProgramValues(printing);
    QCoreApplication::installTranslator(&translations);
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed, "無法找到印表機：列印伺服器沒有回應（"));
    printing.settings().set(setting::english, u'!');
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed,
                       "No printer can be found: the print server does not answer (" + server.socket() + ")."));
    server.start();
    ASSERT_EQ(server.trouble(), "");
    // The server answers but has no printer: Missing now, where it was Failed while the server was
    // silent.
    EXPECT_TRUE(failed(printReport(printing, job), Error::Missing, "no printer is installed"));
    // A printer added while the program runs, not made the default: the only one there is, so it serves.
    server.add("Office", false);
    must(printReport(printing, job));
    EXPECT_EQ(printedPages("Office"), "1234567");
}

TEST_F(PrintingServer, APrinterThatRefusesJobsOrIsStoppedSaysWhyInTheServersWordsAndGetsNothing) {
    if (!server.trouble().isEmpty())
        GTEST_SKIP() << server.trouble().toStdString();
    server.add("Office");
    must(Init(printing, startUp));
    applyProgramValues(printing);
    QCoreApplication::installTranslator(&translations);
    // The reason is free text of the server and must stand unchanged in both languages.
    server.admin("cupsreject", {"-r", "紙匣卡紙", "Office"});
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed, "印表機 Office 現在不收列印工作：紙匣卡紙。"));
    printing.settings().set(setting::english, u'!');
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed,
                       "The printer Office takes no jobs now: 紙匣卡紙. Nothing was sent to it."));
    // Jobs are accepted again first, so the next message can come only from the stopped printer.
    server.admin("cupsaccept", {"Office"});
    server.admin("cupsdisable", {"-r", "碳粉用完", "Office"});
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed, "The printer Office is stopped: 碳粉用完."));
    printing.settings().set(setting::english, u'0');
    EXPECT_TRUE(failed(printReport(printing, job), Error::Failed, "印表機 Office 已停止：碳粉用完。"));
    // A stopped CUPS printer keeps the jobs it accepts and prints them once enabled, so a refused
    // report must not have entered the queue.
    EXPECT_EQ(must(print_server::latestJob("Office")), 0) << "no job waits in its queue";
    server.admin("cupsenable", {"Office"});
    must(printReport(printing, job));
    EXPECT_EQ(printedPages("Office"), "1234567");
}

TEST_F(PrintingServer, AJobIsPrintedOnItsOwnSheetAndThePrinterKeepsItsOwn) {
    if (!server.trouble().isEmpty())
        GTEST_SKIP() << server.trouble().toStdString();
    server.add("Office");
    // Taken before the job, to be compared with the printer's paper after it.
    const PrinterPaper own = system.printerPaper();
    const QPageLayout sheet{QPageSize{QPageSize::A5}, QPageLayout::Landscape, {}};
    must(system.print({"sheet", sheet, 2, 4}, [](QPagedPaintDevice& device) {
        QPainter painter{&device};
        painter.drawText(QPointF{100, 100}, "第1頁");
        return true;
    }));
    const QString paper = server.paper("Office");
    ASSERT_TRUE(user::waitUntil([&] { return QFileInfo::exists(paper); }));
    // A5 on its side is 210 x 148 mm, which is about 595 x 420 points.
    const QString info = runProgram("pdfinfo", {paper}).output;
    EXPECT_TRUE(info.contains(QRegularExpression{"Page size: +595 x 420 pts \\(A5\\)"})) << info.toStdString();
    const PrinterPaper after = system.printerPaper();
    // The sheet of the job must not have become the printer's setting.
    EXPECT_EQ(std::tie(after.size, after.width, after.length, after.source, after.copies, after.turned),
              std::tie(own.size, own.width, own.length, own.source, own.copies, own.turned));
    EXPECT_FALSE(own.turned);
    EXPECT_EQ(own.copies, 1);
}

} // namespace
} // namespace qn
