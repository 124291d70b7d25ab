/*
 * Names the Windows family from a version text through an ordered table, and answers a few
 * questions about the running system with the help of platform functions.
 */
#include "core/utilities/system_info.h"

#include "platform/desktop/system_facts.h"

#include <QProcessEnvironment>
#include <QSysInfo>

namespace qn {

QString windowsName(const QString& versionText, bool workstation) {
    struct Version {
        const char* sign;
        const char* name;
        bool workstationOnly = false;
    };
    // The first sign found in the text wins, so order matters: "5.0" is also part of "5.02" and
    // "5.01" and must follow them. With `workstation` false, "6.01" passes over WIN7 and gives
    // WIN2008R2.
    static constexpr Version versions[] = {
        {"6.02", "WIN8", true}, {"6.01", "WIN7", true}, {"6.01", "WIN2008R2"}, {"6.00", "VISTA", true},
        {"6.00", "WIN2008"},    {"5.02", "WIN2003"},    {"5.01", "WINXP"},     {"5.0", "WIN2000"},
        {"NT", "WINNT"},        {"4.0", "WIN95"},       {"3.9", "WIN95"},      {"4.1", "WIN98"},
        {"4.9", "WINME"},       {"3.", "WIN31"},
    };
    for (const Version& version : versions)
        if (versionText.contains(version.sign) && (workstation || !version.workstationOnly))
            return version.name;
    return "(Unknown)";
}

QString getOS() {
    // Without the kernel's release, whose numbers would pass for those of Windows.
    return windowsName(QSysInfo::kernelType(), true) + (is64BitSystem() ? " (64-bit)" : " (32-bit)");
}

bool ISTS() {
    return isRemoteDesktop(QProcessEnvironment::systemEnvironment());
}

QString GetLoIp() {
    return localAddress().value_or("!!!!");
}

} // namespace qn
