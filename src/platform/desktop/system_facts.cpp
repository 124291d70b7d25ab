/*
 * Answers separate questions about the account, the machine and the session, from the system or
 * from the environment passed in.
 */
#include "platform/desktop/system_facts.h"

#include <QNetworkInterface>
#include <QProcessEnvironment>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace qn {

QString accountName() {
    // An account without an entry in the user database gives null; its number then serves as the
    // name, such as "1000".
    const passwd* account = ::getpwuid(::geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(::geteuid());
}

bool is64BitSystem() {
    const QString architecture = QSysInfo::currentCpuArchitecture();
    // Names such as x86_64 and arm64 carry the digits; s390x is 64-bit without them.
    return architecture.contains("64") || architecture == "s390x";
}

bool isRemoteDesktop(const QProcessEnvironment& environment) {
    static constexpr std::array signs{"XRDP_SESSION", "VNCDESKTOP", "X2GO_SESSION", "NXSESSIONID",
                                      "CHROME_REMOTE_DESKTOP_SESSION"};
    // A display that is forwarded or lies elsewhere has a host before its colon.
    const QString displayHost = environment.value("DISPLAY").section(u':', 0, 0);
    // ":0" and "unix:0" are local, while "localhost:10.0" leaves "localhost" and counts as remote.
    // Otherwise one non-empty session variable is enough.
    return (!displayHost.isEmpty() && displayHost != "unix") ||
           std::ranges::any_of(signs, [&](const char* name) { return !environment.value(name).isEmpty(); });
}

std::optional<QString> localAddress() {
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                return entry.ip().toString();
    }
    return {};
}

} // namespace qn
