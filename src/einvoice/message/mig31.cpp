/*
 * Builds the elements of one message from a stored record, or from a row of blank numbers, and
 * hands them to a Draft, whose `finish` gives the result. composeRecord finds the layout of the
 * record's type and runs the RecordMessage method that it names; these methods share the blocks
 * for parties, cancellation and details. A value that has no form is refused on the draft and
 * composing goes on, so a method that refuses still runs to its end. composeBlankRange needs no
 * RecordMessage and writes its few elements itself.
 */
#include "einvoice/message/mig31.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QTime>

#include <algorithm>

namespace qn {
namespace {

struct Mig31Texts {
    Q_DECLARE_TR_FUNCTIONS(Mig31Texts)
};

constexpr std::size_t quantityWidth = 13;
constexpr int zeroRated = 2;
constexpr qsizetype mobileBarcodeLength = 8;

/// Bytes as they are where they are printable, and as \\xNN where they are not.
QString escaped(std::string_view bytes) {
    QString shown;
    // A byte from 0x80 up is shown as its number whether char is signed or not: it is then either
    // negative or not below 0x7F. The blank is left out of the printable range, so a number that
    // begins with one shows \x20 there.
    for (const char byte : bytes)
        shown += byte > ' ' && byte < '\x7F'
                     ? QString{QChar::fromLatin1(byte)}
                     : QString{"\\x%1"}.arg(static_cast<unsigned char>(byte), 2, 16, QChar{u'0'});
    return shown;
}

QString taxNumber(const QString& stored) {
    return stored.isEmpty() ? "00000000" : stored;
}

// The row holds a percentage and the result is a fraction: 5 gives 0.05. A rate of zero counts as
// 5 and so gives 0.05 too.
Decimal taxFactor(const SourceRow& head) {
    const Decimal percent = head.number("taxrate");
    return (percent.isZero() ? Decimal{5} : percent).shifted(-2);
}

struct Item {
    SourceRow row;
    // Refers to the text in the Source, so an Item must not outlive it; `details` makes one for
    // the length of a single call.
    const QString& description;
    QString sequenceNumber;
};

/// The elements of the four messages that a record can give.
class RecordMessage {
public:
    RecordMessage(Draft& draft, const Sender& sender, const SourceReader& reader, const Source& source)
        : xml_(draft), seller_(sender.seller), decimals_(sender.decimals), reader_(reader), source_(source),
          head_(draft, reader.headFields(), source.heads.front()) {}

    void invoice() {
        xml_.element("Main", [&] { invoiceMain(); });
        details([&](const Item& item) {
            xml_.text("Description", item.description);
            quantityAndPrice(item, "tax2price");
            xml_.text("SequenceNumber", item.sequenceNumber);
        });
        xml_.element("Amount", [&] {
            amount("SalesAmount", head_.number("saleamo"));
            amount("FreeTaxSalesAmount", head_.number("freeamo"));
            amount("ZeroTaxSalesAmount", head_.number("zeroamo"));
            xml_.text("TaxType", "9");
            xml_.number("TaxRate", taxFactor(head_), 2);
            amount("TaxAmount", head_.number("tax3"));
            amount("TotalAmount", head_.number("tamount"));
        });
    }

    void cancelledInvoice() {
        xml_.text("CancelInvoiceNumber", head_.text("recpno"));
        xml_.date("InvoiceDate", head_.date("recpdate"));
        cancellation();
    }

    void allowance() {
        const Decimal recptype = head_.number("recptype");
        // recptype decides below which price the lines carry: 1 takes saleprice and anything else
        // tax2price. The refusal does not leave the method, so with a 3 the details are still
        // composed, from tax2price.
        if (recptype != 1 && recptype != 2)
            xml_.refuse(Mig31Texts::tr("%1 is neither 1 nor 2").arg("recptype"));
        xml_.element("Main", [&] {
            xml_.text("AllowanceNumber", head_.text("tradeno"));
            xml_.date("AllowanceDate", head_.date("datadate"));
            parties();
            xml_.text("AllowanceType", "2");
        });
        details([&](const Item& item) {
            xml_.date("OriginalInvoiceDate", head_.date("recpdate"));
            xml_.text("OriginalInvoiceNumber", head_.text("recpno"));
            xml_.text("OriginalSequenceNumber", item.sequenceNumber);
            xml_.text("OriginalDescription", item.description);
            // The tax is taken from the amount before rounding. With amounts in whole units, 3 at
            // 3.5 come to 10.5, and a factor of 0.05 gives 0.525; from a rounded 11 it would be
            // 0.55.
            const Decimal exactAmount = quantityAndPrice(item, recptype == 1 ? "saleprice" : "tax2price");
            xml_.number("Tax", exactAmount * taxFactor(head_), decimals_.price);
            xml_.text("AllowanceSequenceNumber", item.sequenceNumber);
            xml_.text("TaxType", "9");
        });
        xml_.element("Amount", [&] {
            amount("TaxAmount", head_.number("tax3"));
            // The total goes out without its tax here, where an invoice gives tamount whole: 105
            // with a tax of 5 becomes 100.
            amount("TotalAmount", head_.number("tamount") - head_.number("tax3"));
        });
    }

    void cancelledAllowance() {
        xml_.text("CancelAllowanceNumber", head_.text("tradeno"));
        xml_.date("AllowanceDate", head_.date("datadate"));
        cancellation();
    }

private:
    void invoiceMain() {
        xml_.text("InvoiceNumber", head_.text("recpno"));
        xml_.date("InvoiceDate", head_.date("recpdate"));
        xml_.text("InvoiceTime", timeOfDay("tradetime"));
        parties();
        if (head_.number("taxmark") == zeroRated) {
            xml_.text("MainRemark", head_.text("salerrem") + head_.text("remark"));
            xml_.number("CustomsClearanceMark", head_.number("importway"), 0);
        }
        xml_.text("InvoiceType", "07");
        carrierAndDonation();
        xml_.text("RandomNumber", head_.stored("chkcode"));
    }

    /// A time is stored as hours and minutes, or by some programs with its seconds already; the message wants all
    /// three. A stored time that names no time of day is refused, so that no message goes out that its schema would
    /// turn away.
    QString timeOfDay(const char* field) {
        const QString stored = head_.text(field);
        // A form has to fit the whole text, so 9:05:30 fails the first and is taken by the second.
        // H accepts an hour of one or two digits, and 9:05 comes out as 09:05:00.
        for (const char* form : {"H:mm", "H:mm:ss"})
            if (const QTime time = QTime::fromString(stored, form); time.isValid())
                return time.toString("HH:mm:ss");
        xml_.refuse(Mig31Texts::tr("%1 '%2' is not a time of day").arg(field, escapedControls(stored)));
        return {};
    }

    /// An invoice that was printed is neither on a carrier nor donated, whatever its row says.
    void carrierAndDonation() {
        const bool printed = !head_.number("prtmark").isZero();
        // Printing wins over both: the donation becomes 0 and the carrier empty, and the elements
        // below follow from these two values, so NPOBAN is left out as well.
        const Decimal donation = printed ? 0 : head_.number("donamark");
        const QString carrier = printed ? QString{} : head_.text("carryid1");
        const char* const carrierType = carrier.size() == mobileBarcodeLength ? "3J0002" : "CQ0001";
        xml_.number("DonateMark", donation, 0, 1);
        xml_.text("CarrierType", carrier.isEmpty() ? "" : carrierType);
        xml_.text("CarrierId1", carrier);
        xml_.text("CarrierId2", carrier);
        xml_.text("PrintMark", printed ? "Y" : "N");
        if (donation == 1)
            xml_.text("NPOBAN", head_.text("loveid"));
    }

    void parties() {
        party("Seller", seller_);
        party("Buyer", {taxNumber(head_.text("idno")), head_.text("ctmname")});
    }

    void party(std::string_view role, const Party& party) {
        xml_.element(role, [&] {
            xml_.text("Identifier", party.idno);
            xml_.text("Name", party.name);
            xml_.text("Address", party.address);
            xml_.empty({"PersonInCharge"});
            xml_.text("TelephoneNumber", party.telephone);
            xml_.empty({"FacsimileNumber", "EmailAddress", "CustomerNumber", "RoleRemark"});
        });
    }

    void cancellation() {
        xml_.text("BuyerId", taxNumber(head_.text("idno")));
        xml_.text("SellerId", seller_.idno);
        xml_.date("CancelDate", head_.date("brecpdate"));
        xml_.text("CancelTime", timeOfDay("btime"));
        xml_.text("CancelReason", head_.text("badrem"));
        xml_.empty({"Remark"});
    }

    void details(const std::function<void(const Item&)>& describe) {
        xml_.element("Details", [&] {
            int position = 0;
            for (const auto& [lineNo, line] : orderedLines()) {
                // Counted by place in the sorted list, not taken from line_no, so gaps there leave
                // none here. Adding 1000 and keeping three digits pads with zeros: the first line
                // gives 1001 and so 001, the twelfth 012. The numbers differ from each other up to
                // 999 lines.
                const QString sequenceNumber = QString::number(1000 + ++position).right(3);
                // From here until clearPlace the draft is told which line is being worked on;
                // without the clearing, the amounts that follow would still be tied to the last
                // line.
                xml_.setPlace(reader_.lines().path(), lineNo);
                xml_.element("ProductItem", [&, line = line] {
                    describe({rowOf(*line), line->description, sequenceNumber});
                });
            }
            xml_.clearPlace();
        });
    }

    // Gives pointers into the source's own lines, which must stay where they are while the result
    // is in use. A line whose line_no is no valid number is left out of the message.
    std::vector<std::pair<Decimal, const Source::Line*>> orderedLines() const {
        std::vector<std::pair<Decimal, const Source::Line*>> lines;
        for (const Source::Line& line : source_.lines)
            if (const Decimal lineNo = rowOf(line).number("line_no"); lineNo.isValid())
                lines.emplace_back(lineNo, &line);
        // Stable, so lines with the same line_no keep their stored order: 2, 1, 1 becomes the
        // first 1, the second 1, then 2.
        std::ranges::stable_sort(lines, [](const auto& a, const auto& b) { return a.first < b.first; });
        return lines;
    }

    SourceRow rowOf(const Source::Line& line) const { return {xml_, reader_.lineFields(), line.record}; }

    /// Gives the line's amount before it was rounded.
    Decimal quantityAndPrice(const Item& item, const char* priceField) {
        const Decimal quantity = item.row.number("tradeqty");
        const Decimal price = item.row.number(priceField);
        xml_.number("Quantity", quantity, decimals_.quantity, quantityWidth);
        xml_.number("UnitPrice", price, decimals_.price);
        amount("Amount", quantity * price);
        return quantity * price;
    }

    void amount(std::string_view name, Decimal value) { xml_.number(name, value, decimals_.amount); }

    // All but head_ are references to what composeRecord was given or holds itself, so the object
    // serves within that call alone.
    Draft& xml_;
    const Party& seller_;
    const Decimals& decimals_;
    const SourceReader& reader_;
    const Source& source_;
    SourceRow head_;
};

struct Layout {
    MessageType type;
    const char* root;
    void (RecordMessage::*children)();
};

constexpr std::array layouts{
    Layout{MessageType::C0401, "Invoice", &RecordMessage::invoice},
    Layout{MessageType::C0501, "CancelInvoice", &RecordMessage::cancelledInvoice},
    Layout{MessageType::D0401, "Allowance", &RecordMessage::allowance},
    Layout{MessageType::D0501, "CancelAllowance", &RecordMessage::cancelledAllowance},
};

} // namespace

Result<Message> composeRecord(const RecordKind& kind, const Sender& sender, const SourceReader& reader,
                              const Source& source) {
    // The record by the name that its user knows its key by, and as it is stored: a blank before the number tells
    // it from the record without.
    const QString keyName = std::string_view{kind.key} == "recpno" ? Mig31Texts::tr("invoice number %1")
                                                                   : Mig31Texts::tr("allowance number %1");
    const QString subject =
        Mig31Texts::tr("%1: %2").arg(reader.heads().path(), keyName.arg(escapedControls(trimRight(source.number))));
    if (source.heads.empty())
        return fail(Error::Missing, Mig31Texts::tr("%1: there is no such record").arg(subject));
    // What `find` gives is used without a look at the end of the table, so each type that a
    // RecordKind can carry needs its row in `layouts`.
    const Layout& layout = *std::ranges::find(layouts, kind.type, &Layout::type);
    Draft draft{kind.type, layout.root, subject};
    (RecordMessage{draft, sender, reader, source}.*layout.children)();
    const SourceRow head{draft, reader.headFields(), source.heads.front()};
    // Compared below after a way back into stored bytes. Text that cannot be encoded counts as
    // empty there, and so differs from a stored number that has any bytes.
    const QString number = head.text(kind.key);
    // A byte that the code page drops, or a blank before the number, would let two records share one file, and the
    // first message be lost.
    if (const std::string stored = head.storedBytes(kind.key); cp950::encode(number).value_or("") != stored)
        draft.refuse(
            Mig31Texts::tr("its number as stored, %1, does not stand whole in a file name").arg(escaped(stored)));
    return draft.finish(number);
}

Result<Message> composeBlankRange(Table& blankrecpi, const Record& range, const QString& headBan) {
    Draft xml{MessageType::E0402, "BranchTrackBlank", QString{"%1: row %2"}.arg(blankrecpi.path()).arg(range.number)};
    const NamedFields fields{blankrecpi};
    const SourceRow row{xml, fields, range};
    xml.element("Main", [&] {
        const QString branch = row.text("bridno");
        xml.text("HeadBan", taxNumber(headBan));
        // A row without a branch number repeats the head's number, so both elements are then the
        // same, eight zeros if that one is empty too.
        xml.text("BranchBan", branch.isEmpty() ? taxNumber(headBan) : branch);
        xml.text("InvoiceType", "07");
        xml.text("YearMonth", row.text("monthno"));
        xml.text("InvoiceTrack", row.text("rphead3"));
    });
    xml.element("Details", [&] {
        xml.element("BranchTrackBlankItem", [&] {
            xml.text("InvoiceBeginNo", row.stored("init3"));
            xml.text("InvoiceEndNo", row.stored("final3"));
        });
    });
    // Adding 10000 gives pkno a fixed width of five digits from 0 to 89999, so 7 ends the name as
    // 10007 and 123 as 10123.
    return xml.finish(row.text("titleno") + row.text("monthno") + (row.number("pkno") + 10000).toString(0));
}

} // namespace qn
