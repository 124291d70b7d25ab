#pragma once

#include "forms/ui/form/std_forms.h"

namespace qn {

class CmdMenu;
class FGetKey;
class FPointer;
class GetKey;
class XBrowse;

/// A small invoice entry screen: the head of an invoice, its lines, the command bar and the navigator. It works
/// over the local views of the sample company, or over the server when `_xconnectionid` names a link; goods and buyers
/// are looked up in the local tables either way.
///
/// This is the pattern for a data-entry screen: declare the cursors, place the bar and the navigator on the form
/// under their own names, and give both the same keys.
class EntryForm : public StdForms {
public:
    explicit EntryForm(Runtime& runtime);

    bool overServer() const { return overServer_; }

    CmdMenu* cmdmenu1 = nullptr;
    FPointer* fpointer1 = nullptr;
    FGetKey* fgetkey1 = nullptr; ///< the invoice number
    FGetKey* fgetkey2 = nullptr; ///< the buyer
    GetKey* getkey1 = nullptr;   ///< the date
    XBrowse* xbrowse1 = nullptr;

private:
    Result<> load() override;
    Result<> build() override;

    /// The head's own fields, once the new invoice has its number.
    void startHead();
    void takeBuyer();
    /// The line's key, invoice and price, once its goods are known.
    void takeGoods();
    /// For the invoice's kind of buyer; none for goods that are not known.
    std::optional<Decimal> priceOf(const Value& goodno) const;
    /// Over the server, a new row's empty columns get the blank that a local row holds.
    Result<> fillBlanks(Cursor& rows, const QString& table) const;
    /// `foot`, with its failure shown.
    void total();
    /// Each line's amount and message price from its quantity and price, and the head's totals from the lines.
    Result<> foot();
    /// A line's amount, in the amount places; refused, naming the column and the table, when the table cannot hold it.
    Result<Decimal> amountOf(const Decimal& quantity, const Decimal& price) const;
    /// Before a save: a line without goods is dropped, and each line kept belongs to the invoice under a number of
    /// its own.
    Result<> keepFilledLines();

    std::shared_ptr<Cursor> head() const { return cursor("outp_v"); }
    std::shared_ptr<Cursor> lines() const { return cursor("opitem_v"); }

    bool overServer_;
};

/// `entry`, for a registry.
Routine entryRoutine();

} // namespace qn
