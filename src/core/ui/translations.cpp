#include "core/ui/translations.h"

#include "core/runtime.h"

#include <QLibraryInfo>
#include <QThread>

#include <tuple>

namespace qn {

Translations::Translations(const Runtime& runtime) : runtime_(runtime) {
    // Without Qt's file its dialogs stay English; ours is built into the program.
    std::ignore = load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    std::ignore = ours_.load(":/i18n/auturnrecp_zh_TW.qm");
}

QString Translations::translate(const char* context, const char* source, const char* disambiguation, int count) const {
    // Other threads ask too, and must not read the settings: they take the switch as the main thread last saw it.
    if (QThread::currentThread() == thread())
        english_.store(runtime_.isEnglish(), std::memory_order_relaxed);
    if (english_.load(std::memory_order_relaxed))
        return {};
    QString text = ours_.translate(context, source, disambiguation, count);
    return text.isNull() ? QTranslator::translate(context, source, disambiguation, count) : text;
}

void Translations::readSwitch() {
    english_.store(runtime_.isEnglish(), std::memory_order_relaxed);
}

} // namespace qn
