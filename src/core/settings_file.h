#pragma once

#include "core/settings.h"
#include "platform/base/result.h"

#include <QMap>

namespace qn {

class Paths;

/// `sysinit.ovl` in the working folder: the variables as a JSON object, with the secrets sealed under `sealed`.
class SettingsFile {
public:
    struct Restored {
        Settings settings;
        /// Why some secrets read blank. They stay in the file until they are given anew.
        std::optional<Error> unreadSecrets;
    };

    SettingsFile(const Paths& paths, QString keyFile) : paths_(paths), keyFile_(std::move(keyFile)) {}

    QString path() const;
    /// Also a link that leads nowhere for now, as to a station that is switched off.
    bool exists() const;

    Result<Restored> load();
    /// Refuses settings that `load` would refuse.
    Result<> save(const Settings& settings);

private:
    using Sealed = QMap<QString, QString>;

    std::optional<Error> unseal(Settings& settings, const Sealed& sealed);
    Result<Sealed> seal(Settings& settings) const;

    const Paths& paths_;
    QString keyFile_;
    Sealed unread_;
};

} // namespace qn
