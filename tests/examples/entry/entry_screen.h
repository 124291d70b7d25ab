#pragma once

#include "cmdbar/ui/cmd_menu.h"
#include "cmdbar/ui/fpointer.h"
#include "entry/entry_form.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/items/xbrowse.h"
#include "support/forms/test_forms.h"

namespace qn {

/// What the user does on the example screen.
namespace entry {
/// A button of the bar or the navigator, by a click.
void press(EntryForm& form, const char* button);
/// Puts the focus on the box, and types over what it holds.
void retype(EntryForm& form, QWidget* box, const QString& text);
/// Types a new invoice's number and buyer, and its lines as goods and quantity.
void enterInvoice(EntryForm& form, const QString& number, const QString& buyer,
                  const std::vector<std::pair<QString, QString>>& lines);
} // namespace entry

/// The example screen over a small company: invoices AB1 with two lines and AB2 with one.
class EntryScreen : public FormTest {
protected:
    EntryScreen();

    /// The company's tables; the invoices only where they are local.
    void makeCompany();
    void makeInvoices();
    /// In place of those, one invoice for a buyer without a tax number: its prices hold the tax, and it comes to 1,575
    /// in two lines.
    void makeTaxInclusiveInvoice(const QString& number, const QString& time);
    void open();

    void press(const char* button) { entry::press(*form, button); }
    /// The enabled buttons of the bar, such as "new search edit delete close print adjust".
    QString enabledButtons() const;
    QString enabledMoves() const;
    /// What the form shows: "AB2 C001 | T001x2 W001x1".
    QString shown() const;
    /// The stored invoices and their lines, in the same form, one invoice to a line.
    virtual QString stored();
    void retype(QWidget* box, const QString& text) { entry::retype(*form, box, text); }
    void enterInvoice(const QString& number, const QString& buyer,
                      const std::vector<std::pair<QString, QString>>& lines) {
        entry::enterInvoice(*form, number, buyer, lines);
    }

    std::unique_ptr<EntryForm> form;
};

} // namespace qn
