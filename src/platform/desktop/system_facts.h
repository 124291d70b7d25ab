#pragma once

#include <QString>

#include <optional>

class QProcessEnvironment;

namespace qn {

/// The account under which the program runs.
QString accountName();

/// Of the operating system, whatever the program was built for.
bool is64BitSystem();

/// Whether a program with this environment shows its windows on another machine.
bool isRemoteDesktop(const QProcessEnvironment& environment);

/// The first IPv4 address of a running network interface other than the loopback.
std::optional<QString> localAddress();

} // namespace qn
