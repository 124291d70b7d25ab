#include "einvoice/message/message_folder.h"

#include "core/runtime.h"
#include "platform/base/text.h"

namespace qn {

Result<MessageFolder> MessageFolder::open(const Runtime& runtime, MessageType type, std::size_t expected) {
    const QString prefix = runtime.settings().text(folderSettingOf(type));
    const qsizetype nameStart =
        1 + std::max({prefix.lastIndexOf(u'\\'), prefix.lastIndexOf(u'/'), prefix.lastIndexOf(u':')});
    const QString tempFolder = runtime.paths().real(trim(runtime.settings().variable("_xtemppath").text()));

    MessageFolder folder;
    folder.outbox_ = TRY(Outbox::open(runtime.paths().real(prefix.left(nameStart)), tempFolder, expected));
    folder.namePrefix_ = prefix.mid(nameStart);
    return folder;
}

} // namespace qn
