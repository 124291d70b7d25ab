#include "output/lists/office.h"

#include "core/runtime.h"
#include "platform/base/text.h"

namespace qn {

Result<> excelopen(Runtime& runtime, const QString& file) {
    const std::optional<QString> path = isBlank(file) ? std::nullopt : runtime.paths().find(trim(file));
    if (!path)
        return fail(Error::Missing, file + ": no such file");
    return runtime.desktop().open(*path);
}

Result<> wordopen(Runtime& runtime, const QString& file) {
    return excelopen(runtime, file);
}

} // namespace qn
