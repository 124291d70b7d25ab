/*
 * Builds the shared state of a program, saves its settings, and passes calls by name on to the
 * registry.
 */
#include "core/runtime.h"

#include "core/settings_file.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct RuntimeTexts {
    Q_DECLARE_TR_FUNCTIONS(RuntimeTexts)
};
} // namespace

Runtime::Runtime(const QString& workingFolder, const Services& services)
    : services_(services), paths_(workingFolder),
      settingsFile_(std::make_unique<SettingsFile>(paths_, services.keyFile)) {}

// Defined here because the header only declares `SettingsFile`, and destroying the pointer needs
// the whole type.
Runtime::~Runtime() = default;

Result<> Runtime::saveSettings() {
    return settingsFile_->save(settings_);
}

Result<> Runtime::saveSettings(Settings changed) {
    TRY(settingsFile_->save(changed));
    settings_ = std::move(changed);
    return {};
}

Result<std::shared_ptr<ServerLink>> Runtime::server() const {
    // The handle is read at each call, so a changed variable counts from the next call on.
    return links_.find(settings_.variable("_xconnectionid").integer());
}

Result<Value> Runtime::run(const QString& name, const Arguments& arguments) {
    const Routine* routine = registry().find(name);
    if (!routine)
        return fail(Error::Missing, RuntimeTexts::tr("%1: there is no such form or procedure").arg(name));
    return routine->run(*this, arguments);
}

} // namespace qn
