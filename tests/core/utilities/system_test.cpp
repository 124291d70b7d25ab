/*
 * Checks how the system and a remote session are recognised, and drives the fax calls against
 * shell scripts that take the place of the fax programs. The fax calls build on each other:
 * connect, set the document, send. `npassokmark` follows them as 1, 2 and 3, or as the same number
 * below zero when a step fails, and `FaxState` carries it from call to call.
 */
#include "core/utilities/fax_calls.h"
#include "core/utilities/system_info.h"
#include "platform/desktop/system_facts.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QFile>
#include <QProcessEnvironment>

namespace qn {
namespace {

TEST(SystemInfo, NamesWindowsVersionsAndNoOthers) {
    // The same version number can mean two systems, so the workstation flag decides: 6.01 is WIN7
    // with it and WIN2008R2 without.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Windows 6.02", true, "WIN8"},       {"Windows 6.02", false, "(Unknown)"}, {"Windows 6.01", true, "WIN7"},
        {"Windows 6.01", false, "WIN2008R2"}, {"Windows 5.01", true, "WINXP"},      {"Windows 5.00", false, "WIN2000"},
        {"Windows NT 4.00", true, "WINNT"},   {"Windows 4.10", true, "WIN98"},      {"Windows 3.95", true, "WIN95"},
    };
    for (const auto& [text, workstation, name] : cases)
        EXPECT_EQ(windowsName(text, workstation), name) << text;
    EXPECT_THAT(getOS().toStdString(), testing::MatchesRegex(R"(\(Unknown\) \((32|64)-bit\))"));
    // The address depends on the machine, so only its form is checked, and a loopback address is
    // not accepted.
    EXPECT_THAT(GetLoIp().toStdString(), testing::AllOf(testing::MatchesRegex(R"(!!!!|([0-9]+\.){3}[0-9]+)"),
                                                        testing::Not(testing::StartsWith("127."))));
}

TEST(SystemInfo, TellsARemoteDesktopByItsSigns) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DISPLAY", ":0", false},    {"DISPLAY", "unix:0", false}, {"DISPLAY", "localhost:10.0", true},
        {"XRDP_SESSION", "1", true}, {"VNCDESKTOP", "", false},
    };
    for (const auto& [name, value, remote] : cases) {
        QProcessEnvironment environment;
        environment.insert(name, value);
        EXPECT_EQ(isRemoteDesktop(environment), remote) << name << value;
    }
}

/// The only programs on the PATH are those that the test installs.
struct Fax : testing::Test, TestRuntime {
    // Members are initialised before this body runs, so `path` already holds the old value that
    // the destructor puts back.
    Fax() { qputenv("PATH", folder.path("bin").toUtf8()); }
    ~Fax() override { qputenv("PATH", path); }

    void install(const QString& name, const QByteArray& script) const {
        // Each script first writes its arguments, one per line, to a file named after itself, and
        // then does what the test asked. A later call overwrites that file.
        folder.write("bin/" + name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n" + script);
        QFile::setPermissions(folder.path("bin/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray path = qgetenv("PATH");
    FaxState fax;
};

TEST_F(Fax, ConnectsOnlyToAServerThatAnswers) {
    EXPECT_TRUE(failed(MSFaxon(fax), Error::Missing, "not installed"));
    EXPECT_EQ(fax.npassokmark, -1);
    install("faxstat", "echo 'HylaFAX scheduler on office: Running'");
    EXPECT_TRUE(failed(MSFaxon(fax), Error::Missing, "sendfax: the program is not installed"));
    EXPECT_EQ(fax.npassokmark, -1);
    install("sendfax", "exit 1");
    install("faxstat", "echo 'Can not reach service hylafax' >&2");
    // The script for `faxstat` ends with status 0, so the failure must be read from what it
    // printed.
    EXPECT_TRUE(failed(MSFaxon(fax), Error::Failed, "Can not reach"));

    EXPECT_FALSE(MSFaxSetdoc(runtime, fax, ""));
    EXPECT_EQ(fax.npassokmark, -2);
    EXPECT_FALSE(MSFaxsend(runtime, fax, "王", ""));
    // With a number given, sending still fails, but no third message appears.
    EXPECT_FALSE(MSFaxsend(runtime, fax, "王", "1234"));
    EXPECT_EQ(fax.npassokmark, -3);
    EXPECT_THAT(prompts.messages(), testing::ElementsAre("未設定傳真文件檔!", "未設定傳真號碼!"));
}

TEST_F(Fax, SendsADocumentAndKeepsItsJobNumber) {
    install("faxstat", "echo 'HylaFAX scheduler on office: Running'");
    install("sendfax", "echo 'request id is 41 (group id 40) for host office (1 file)'");
    // A name that begins with a dash would look like an option to `sendfax`, so the document must
    // be passed with its full path. The test also asks for it in other letter case.
    folder.write("-bill.pdf", "%PDF");
    // Only the part before the "#", without its blanks, is the host.
    must(MSFaxon(fax, " office # user"));
    EXPECT_EQ(fax.npassokmark, 1);
    must(MSFaxSetdoc(runtime, fax, "-BILL.pdf"));
    EXPECT_EQ(fax.npassokmark, 2);
    must(MSFaxsend(runtime, fax, "王@0900; x", "02-1234", "Shop", "02-9999"));
    EXPECT_EQ(fax.npassokmark, 3);
    // The job number is the request id, not the group id in the same line.
    EXPECT_EQ(fax.njobno, 41);
    // The "@" separates name and number in the destination, so the one inside the name is dropped.
    // The last empty element comes from the line end that closes the file.
    EXPECT_THAT(QString{folder.read("bin/sendfax.arguments")}.split(u'\n'),
                testing::ElementsAre("-n", "-h", "office", "-f", "Shop <" + accountName() + u'>', "-S", "02-9999", "-d",
                                     "王0900; x@02-1234", folder.path("-bill.pdf"), ""));

    MSFaxoff(fax);
    EXPECT_FALSE(MSFaxsend(runtime, fax, "王", "02-1234"));
}

} // namespace
} // namespace qn
