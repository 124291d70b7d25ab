#pragma once

#include <QString>

namespace qn {

/// The family's short name of a Windows version, as "WIN7" for "Windows 6.01"; "(Unknown)" for any other system.
QString windowsName(const QString& versionText, bool workstation);
/// `windowsName` of this system, followed by " (64-bit)" or " (32-bit)".
QString getOS();

/// Whether the program is used through a remote desktop.
bool ISTS();

/// This machine's IPv4 address; "!!!!" when it has none.
QString GetLoIp();

} // namespace qn
