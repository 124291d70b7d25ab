/*
 * Walks the numbered folders of /proc and sends SIGTERM to the user's processes whose kernel name
 * matches a wanted one.
 */
#include "platform/desktop/own_processes.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace qn {
namespace {

// The kernel keeps no more of a name.
constexpr int nameLength = 15;

QString nameOf(const QFileInfo& process) {
    QFile name{process.filePath() + "/comm"};
    return name.open(QFile::ReadOnly) ? QString::fromUtf8(name.readAll()).trimmed() : QString{};
}

} // namespace

void endOwnProcesses(const QStringList& names) {
    for (const QFileInfo& process : QDir{"/proc"}.entryInfoList({"[1-9]*"}, QDir::Dirs)) {
        if (process.ownerId() != getuid())
            continue;
        const auto isIts = [own = nameOf(process)](const QString& name) {
            // The wanted name is cut as the kernel cuts its own, or one longer than 15 characters
            // could never match.
            return own.compare(name.left(nameLength), Qt::CaseInsensitive) == 0;
        };
        // An entry that isn't a number gives 0, and `kill` with 0 would signal this program's
        // whole process group.
        if (const int id = process.fileName().toInt(); id > 0 && std::ranges::any_of(names, isIts))
            kill(id, SIGTERM);
    }
}

} // namespace qn
