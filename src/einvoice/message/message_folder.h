#pragma once

#include "einvoice/message/draft.h"
#include "einvoice/message/outbox.h"

namespace qn {

class Runtime;

/// The outbox that the settings name for one type of message.
class MessageFolder {
public:
    static Result<MessageFolder> open(const Runtime& runtime, MessageType type, std::size_t expected);

    const QString& path() const { return outbox_->folder(); }
    Result<> add(const Message& message) { return outbox_->add(namePrefix_ + message.fileName, message.content); }
    std::vector<Result<>> deliver() { return outbox_->deliver(); }
    void startDelivery() { outbox_->startDelivery(); }
    std::vector<Result<>> delivered() { return outbox_->delivered(); }

private:
    std::unique_ptr<Outbox> outbox_;
    QString namePrefix_; ///< what the setting holds after its last separator
};

} // namespace qn
