#pragma once

#include "core/positions.h"

#include <QStringList>

#include <optional>

namespace qn {

class Runtime;

struct MailLogin {
    QString gmailacc;
    QString gmailpwd;
};

/// Sends a mail through the SMTP server of the settings, tells the user how that went, and answers whether it did.
/// The sender gets a blind copy. `sendfile` holds stored paths parted by ';': one that names no file is passed over,
/// and an empty one ends the list. Without a login, that of the settings is used.
bool SendMailByGmail(Runtime& runtime, const QString& sendfrom, const QString& sendto, const QString& sendsubject,
                     const QString& sendbody, const QString& sendfile, const std::optional<MailLogin>& login = {});

/// Exactly so many parts of the text; those that it lacks are empty. A blank separator stands for one blank.
QStringList M_Carray(const QString& t_str, const QString& t_char, int elements);

} // namespace qn
