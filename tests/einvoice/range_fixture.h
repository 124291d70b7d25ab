#pragma once

#include "core/settings_file.h"
#include "einvoice/positions.h"
#include "einvoice/ui/routines.h"
#include "fixture.h"
#include "forms/ui/entry/entry_box.h"

#include <QAbstractButton>

namespace qn {

/// On 2024-02-29, with no purchase yet.
class RangeTest : public InvoiceTest {
public:
    RangeTest() {
        for (const char* table : {"rphead", "rphitem", "taxseqno", "serseqno"})
            makeTable(table);
        addInvoiceRoutines(registry);
        settings.setVariable("_xtoday", QDate{2024, 2, 29});
        settings.set(setting::defaultCompany, "A01");
        settings.set(setting::purchasePrefix, u'B');
    }

    /// Clicks the visible buttons that have these captions, which blanks separate.
    static void tap(StdForms& form, const QString& captions) {
        for (const QString& caption : captions.split(u' ')) {
            const auto buttons = form.findChildren<QAbstractButton*>();
            const auto found = std::ranges::find_if(buttons, [&](const QAbstractButton* button) {
                return button->isVisible() && button->text() == caption;
            });
            if (found == buttons.end())
                throw std::runtime_error{"no button " + caption.toStdString()};
            user::click(*found);
        }
    }

    static QString textOf(const StdForms& form, const QString& box) {
        return form.control<EntryBox>(box)->value().text();
    }

    QString savedPurchase() { return must(runtime.settingsFile().load()).settings.raw(setting::currentPurchase); }
};

} // namespace qn
