#pragma once

#include "platform/base/result.h"

#include <optional>
#include <string>

namespace qn {

/// The key file named by `QN_KEY_FILE`, or else the one in the user's configuration folder.
QString usualKeyFile();

/// Seals texts so that only a holder of the same key file can read them, or alter them unnoticed.
class SealingKey {
public:
    /// The key file is a plain file of the user who runs us, reached without a link, and readable by its owner alone:
    /// anything else is refused, named, and left as it is.
    static Result<SealingKey> load(const QString& keyFile);
    /// Makes the file, for its owner only, when there is no key yet. Never replaces one.
    static Result<SealingKey> loadOrMake(const QString& keyFile);

    /// Base64 text, which opens only under the same name.
    QString seal(const QString& name, const QString& secret) const;
    /// None when it was sealed with another key, or has been altered.
    std::optional<QString> open(const QString& name, const QString& sealed) const;

private:
    explicit SealingKey(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string bytes_;
};

} // namespace qn
