#pragma once

#include <QTranslator>

namespace qn {

class Runtime;

/// Once installed, gives Qt's own buttons and dialogs the language that the settings select at that moment.
class StockTexts final : public QTranslator {
public:
    explicit StockTexts(const Runtime& runtime);

    QString translate(const char* context, const char* source, const char* disambiguation, int count) const override;

private:
    const Runtime& runtime_;
};

} // namespace qn
