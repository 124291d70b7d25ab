#pragma once

#include "einvoice/message/draft.h"
#include "einvoice/message/outbox.h"

#include <QHash>

namespace qn {

class Runtime;

/// The outbox that the settings name for one type of message.
class MessageFolder {
public:
    static Result<MessageFolder> open(const Runtime& runtime, MessageType type, std::size_t expected);

    const QString& path() const { return outbox_->folder(); }
    /// Takes the file name of one record of this pass. A shared folder may ignore case, so it refuses a name that
    /// another record of the pass took, or that a file of the folder holds in another case; either would be one file.
    /// The refusal names the record by the message's subject.
    Result<> claim(const Message& message);
    Result<> add(const Message& message) { return outbox_->add(namePrefix_ + message.fileName, message.content); }
    std::vector<Result<>> deliver() { return outbox_->deliver(); }
    void startDelivery() { outbox_->startDelivery(); }
    std::vector<Result<>> delivered() { return outbox_->delivered(); }

private:
    std::unique_ptr<Outbox> outbox_;
    QString namePrefix_;              ///< what the setting holds after its last separator
    QHash<QString, QString> present_; ///< the files of the folder when it was opened, by their names case-folded
    QHash<QString, QString> claimed_; ///< the names of this pass, by their names case-folded
};

} // namespace qn
