#pragma once

#include "einvoice/message/draft.h"
#include "einvoice/message/outbox.h"

#include <QHash>
#include <QSet>

namespace qn {

class Runtime;

/// The outbox that the settings name for one type of message.
class MessageFolder {
public:
    static Result<MessageFolder> open(const Runtime& runtime, MessageType type, std::size_t expected);

    const QString& path() const { return outbox_->folder(); }
    /// Takes a file name for one record of this pass. A shared folder may ignore case, so it refuses a name that
    /// another record of the pass took, or that a file of the folder holds in another case; either would be one file.
    Result<> claim(const QString& fileName);
    Result<> add(const Message& message) { return outbox_->add(namePrefix_ + message.fileName, message.content); }
    std::vector<Result<>> deliver() { return outbox_->deliver(); }
    void startDelivery() { outbox_->startDelivery(); }
    std::vector<Result<>> delivered() { return outbox_->delivered(); }

private:
    std::unique_ptr<Outbox> outbox_;
    QString namePrefix_;              ///< what the setting holds after its last separator
    QHash<QString, QString> present_; ///< the files of the folder when it was opened, by their names case-folded
    QSet<QString> claimed_;           ///< case-folded
};

} // namespace qn
