#include "output/lists/office.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct OfficeTexts {
    Q_DECLARE_TR_FUNCTIONS(OfficeTexts)
};
} // namespace

Result<> excelopen(Runtime& runtime, const QString& file) {
    const std::optional<QString> path = isBlank(file) ? std::nullopt : runtime.paths().find(trim(file));
    if (!path)
        return fail(Error::Missing, OfficeTexts::tr("%1: there is no such file").arg(file));
    return runtime.desktop().open(*path);
}

Result<> wordopen(Runtime& runtime, const QString& file) {
    return excelopen(runtime, file);
}

} // namespace qn
