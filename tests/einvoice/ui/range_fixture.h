/*
 * Gives the range form tests the invoice routines in their registry, and helpers that click
 * buttons by caption and read a box's text.
 */
#pragma once

#include "einvoice/range_fixture.h"
#include "einvoice/ui/fixture.h"
#include "einvoice/ui/routines.h"
#include "forms/ui/entry/entry_box.h"

#include <QAbstractButton>

namespace qn {

/// The ranges of `RangeTest`, with their forms.
class RangeFormTest : public RangeFixture<InvoiceFormTest> {
public:
    RangeFormTest() { addInvoiceRoutines(registry); }

    /// Clicks the visible buttons that have these captions, which blanks separate.
    static void tap(StdForms& form, const QString& captions) {
        for (const QString& caption : captions.split(u' ')) {
            // Looked up anew for each caption, so that a button which an earlier click brought up
            // can be found. If two visible buttons share a caption, the first one found is
            // clicked.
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
};

} // namespace qn
