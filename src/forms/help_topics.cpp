#include "forms/help_topics.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct HelpTopicsTexts {
    Q_DECLARE_TR_FUNCTIONS(HelpTopicsTexts)
};
} // namespace

Result<QString> helpTopic(Runtime& runtime, const QString& topic) {
    if (const QString table = runtime.environment().helpTable; !table.isEmpty()) {
        Cursor topics = TRY(runtime.tables().cursor(table));
        TRY(topics.structure().require({"topic", "details"}));
        const auto named = [&](const Row& row) {
            return trim(row["topic"].text()).compare(trim(topic), Qt::CaseInsensitive) == 0;
        };
        if (TRY(topics.locate(named)))
            return topics["details"].text();
    }
    return fail(Error::Missing, HelpTopicsTexts::tr("There is no help topic %1").arg(trim(topic)));
}

} // namespace qn
