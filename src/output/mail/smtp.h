#pragma once

#include "output/mail/mail_message.h"

#include <functional>
#include <optional>
#include <source_location>

namespace qn {

struct SmtpAccount {
    QString server; ///< "host", for port 465, or "host:port"
    QString user;
    QString password;
};

/// What the user is shown of a mail that did not go. It never holds the password.
struct MailFailure {
    QString message;
    int number = 0; ///< libcurl's; 0 when we refused the mail ourselves
    std::source_location place = std::source_location::current();
};

/// Sends over TLS from the first byte, to a server whose certificate the system trusts, or else the file named in
/// SSL_CERT_FILE. None when the server took the mail for every recipient. `meanwhile` runs at short intervals.
std::optional<MailFailure> sendMessage(const SmtpAccount& account, const MailMessage& message,
                                       const std::function<void()>& meanwhile);

} // namespace qn
