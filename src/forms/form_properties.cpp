#include "forms/form_properties.h"

#include "platform/base/text.h"

namespace qn {

QStringList FormProperties::itemViews() const {
    QStringList views;
    for (const QString& name : {pSqlItemtable, pSqlItem2table, pSqlItem3table, pSqlItem4table, pSqlItem5table,
                                pSqlItem6table, pSqlItem7table, pSqlItem8table, pSqlItem9table, pSqlItematable}) {
        if (!isBlank(name))
            views << trim(name);
    }
    return views;
}

QString FormProperties::focusTarget(int functionKey) const {
    const QStringList paths{pfocus_f5, pfocus_f6, pfocus_f7, pfocus_f8, pfocus_f9, pfocus_f10, pfocus_f11, pfocus_f12};
    return paths.value(functionKey - 5);
}

std::vector<FormProperties::Shortcut> FormProperties::shortcuts() const {
    std::vector<Shortcut> entries;
    for (const QString& text : {pShortcut1, pShortcut2, pShortcut3, pShortcut4, pShortcut5}) {
        if (isBlank(text))
            break;
        entries.push_back({text.section('@', 0, 0), trim(text.section('@', 1))});
    }
    return entries;
}

} // namespace qn
