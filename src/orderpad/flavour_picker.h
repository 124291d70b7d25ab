#pragma once

#include "platform/base/decimal.h"
#include "platform/base/result.h"

#include <QStringList>

namespace qn::orderpad {

class PadStore;

/// The flavour form's rules: the tastes of a flavour set chosen within its fewest and most (local tables only), the
/// memo in the order of choosing, the names in code order and their add price.
class FlavourPicker {
public:
    /// `shown` are the codes of the form's 35 buttons; blank ones are never counted.
    FlavourPicker(PadStore& store, QString set, QStringList shown, QString memo = {});

    const QString& memo() const { return memo_; }
    const QString& names() const { return names_; }
    Decimal addPrice() const { return addPrice_; }
    bool isChosen(const QString& code) const;

    /// Chooses or clears the taste; a refusal at a limit is shown and changes nothing.
    Result<> touch(const QString& code);

private:
    PadStore& store_;
    QString set_;
    QStringList shown_;
    QString memo_, names_;
    Decimal addPrice_;
};

} // namespace qn::orderpad
