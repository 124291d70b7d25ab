#include "core/ui/stock_texts.h"

#include "core/runtime.h"

#include <QLibraryInfo>
#include <QThread>

#include <tuple>

namespace qn {

StockTexts::StockTexts(const Runtime& runtime) : runtime_(runtime) {
    // Without that file they stay English.
    std::ignore = load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString StockTexts::translate(const char* context, const char* source, const char* disambiguation, int count) const {
    // Qt's own threads ask too, and must not read the settings.
    if (QThread::currentThread() != thread() || runtime_.isEnglish())
        return {};
    return QTranslator::translate(context, source, disambiguation, count);
}

} // namespace qn
