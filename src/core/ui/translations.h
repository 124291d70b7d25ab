#pragma once

#include <QTranslator>

namespace qn {

class Runtime;

/// Once installed, gives our own texts and Qt's buttons and dialogs the language that the settings select at that
/// moment: Traditional Chinese from the two catalogues, or the English that the code holds when the switch is on.
class Translations final : public QTranslator {
public:
    explicit Translations(const Runtime& runtime);

    QString translate(const char* context, const char* source, const char* disambiguation, int count) const override;

private:
    const Runtime& runtime_;
    QTranslator ours_;
};

} // namespace qn
