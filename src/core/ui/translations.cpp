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
    // Qt's own threads ask too, and must not read the settings.
    if (QThread::currentThread() != thread() || runtime_.isEnglish())
        return {};
    QString text = ours_.translate(context, source, disambiguation, count);
    return text.isNull() ? QTranslator::translate(context, source, disambiguation, count) : text;
}

} // namespace qn
