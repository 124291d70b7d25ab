#pragma once

#include "forms/form_properties.h"
#include "platform/base/result.h"

#include <span>

namespace qn {

/// What the command bar and the navigator need of the form that holds them. The rules talk to the form through it,
/// and a test may stand in for the form.
class EntryHost {
public:
    virtual ~EntryHost() = default;

    /// The flags, `pDispkey`, `peoffile`, `pcsview` and the rights.
    virtual FormProperties& properties() = 0;
    virtual Mode mode() const = 0;
    virtual void setMode(Mode mode) = 0;
    /// The caption of the form, for the change log.
    virtual QString caption() const = 0;
    /// The value of the key box `fgetkey1`, for the change log; empty without one.
    virtual QString document() const = 0;

    /// The command bar's switch (`onoffcmd`).
    virtual void switchBar(std::span<const char* const> codes) = 0;
    /// The navigator's four buttons (`onoffpor`).
    virtual void switchNavigator(std::span<const QString> codes) = 0;
    /// All controls of the navigator at once.
    virtual void enableNavigator(bool enabled) = 0;
    /// To the key box named by `pGetkey`.
    virtual void focusKey() = 0;
    virtual void refresh() = 0;

    // The host's hooks and forms.
    /// `seekprg` and `printprg`, which the host fills.
    virtual void runSearch() = 0;
    virtual void runPrint() = 0;
    /// Opens the adjustment form and waits until it closes.
    virtual void adjust() = 0;
    /// The host's last word on the cursors before a save writes them: it drops the lines that it does not keep,
    /// say. A failure stops the save, and the entry goes on.
    virtual Result<> prepareSave() { return {}; }
    virtual void release() = 0;
};

} // namespace qn
