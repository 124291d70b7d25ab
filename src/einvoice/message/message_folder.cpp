/*
 * Opens the outbox for one type of message and watches over the file names used in it. `open`
 * splits the setting into folder and name prefix and lists the files already there; `claim` checks
 * a name against that list and against the names taken earlier in the pass. `add` does not look at
 * the claims, so a record's name has to be claimed first.
 */
#include "einvoice/message/message_folder.h"

#include "core/runtime.h"
#include "platform/base/shared_folder.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct MessageFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(MessageFolderTexts)
};
} // namespace

Result<MessageFolder> MessageFolder::open(const Runtime& runtime, MessageType type, std::size_t expected) {
    const QString prefix = runtime.settings().text(folderSettingOf(type));
    // A separator that is absent counts as -1, so a setting without one gives 0: no folder, and
    // all of it prefix. "D:\out\AB_" gives 7, which parts "D:\out\" from "AB_".
    const qsizetype nameStart =
        1 + std::max({prefix.lastIndexOf(u'\\'), prefix.lastIndexOf(u'/'), prefix.lastIndexOf(u':')});
    const QString tempFolder = runtime.paths().real(trim(runtime.settings().variable("_xtemppath").text()));

    MessageFolder folder;
    folder.outbox_ = TRY(Outbox::open(runtime.paths().real(prefix.left(nameStart)), tempFolder, expected));
    folder.namePrefix_ = prefix.mid(nameStart);
    for (const FolderEntry& entry : TRY(listFolder(folder.path())))
        folder.present_.insert(entry.name.toCaseFolded(), entry.name);
    return folder;
}

Result<> MessageFolder::claim(const Message& message) {
    const QString name = namePrefix_ + message.fileName;
    const QString folded = name.toCaseFolded();
    const auto refuse = [&](const QString& reason) {
        return fail(Error::Invalid, MessageFolderTexts::tr("%1: %2").arg(message.subject, reason));
    };
    if (const auto taken = claimed_.constFind(folded); taken != claimed_.cend())
        return refuse(*taken == name ? MessageFolderTexts::tr("its file name %1 is that of another record of this pass")
                                           .arg(escapedControls(name))
                                     : MessageFolderTexts::tr(
                                           "its file name %1 is, but for case, that of %2, another record of this pass")
                                           .arg(escapedControls(name), escapedControls(*taken)));
    // A file of exactly this name is no obstacle, as a record that stayed unmarked has its message
    // written again.
    if (const auto found = present_.constFind(folded); found != present_.cend() && *found != name)
        return refuse(
            MessageFolderTexts::tr("its file name %1 is, but for case, that of %2, which the folder %3 still holds")
                .arg(escapedControls(name), escapedControls(*found), path()));
    // Recorded only after both checks, so a refused name does not block a later record.
    claimed_.insert(folded, name);
    return {};
}

} // namespace qn
