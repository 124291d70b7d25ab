#pragma once

#include <QTranslator>

#include <atomic>

namespace qn {

class Runtime;

/// Once installed, gives our own texts and Qt's buttons and dialogs the language that the settings select at that
/// moment: Traditional Chinese from the two catalogues, or the English that the code holds when the switch is on.
class Translations final : public QTranslator {
public:
    explicit Translations(const Runtime& runtime);

    QString translate(const char* context, const char* source, const char* disambiguation, int count) const override;
    /// Takes the switch from the settings now, for the threads that ask before the main thread does.
    void readSwitch();

private:
    const Runtime& runtime_;
    QTranslator ours_;
    /// The switch as the main thread last read it, for the threads that write messages.
    mutable std::atomic<bool> english_ = false;
};

} // namespace qn
