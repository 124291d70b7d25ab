#pragma once

#include "platform/table/structure.h"

#include <span>

namespace qn {
class Runtime;
}

/// The sample company, a small tea shop. Each subject has a file and a step; main.cpp lists the steps.
namespace qn::sample {

inline constexpr const char* companyCode = "A01";

struct Goods {
    const char* goodno;
    const char* name;
    const char* unit;
    int price; ///< tax included
};

struct Buyer {
    const char* ctmno;
    const char* name;
    const char* idno;
};

const Goods& goods(const QString& goodno);
const Buyer& buyer(const QString& ctmno);

Result<> addRows(Runtime& runtime, const QString& table, const std::vector<Changes>& rows);

/// The seller, its goods and its buyers.
Result<> addCompany(Runtime& runtime);
/// The invoices, cancellations and allowances of the last days, and the blank ranges of the last period.
Result<> addInvoices(Runtime& runtime);
/// The purchase that those invoices were numbered from, which is the current one, and a spare one.
Result<> addPurchases(Runtime& runtime);
/// For the phrase picker.
Result<> addPhrases(Runtime& runtime);
/// A small dictionary for the keyboard's phonetic panel.
Result<> addWords(Runtime& runtime);
/// Switches the scheduler on, with every pass due in this minute and the next.
Result<> scheduleNow(Runtime& runtime);

} // namespace qn::sample
