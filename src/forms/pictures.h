#pragma once

#include <QStringList>

#include <span>

namespace qn {

class Paths;

/// Where the installation's own file of that name may lie, in the order in which they win over one another and over
/// our stand-in.
QStringList installedPictureFiles(const Paths& paths, const QString& file);

/// What stands in for a picture file that the installation does not have.
struct Picture {
    const char* name;
    const char* icon; ///< of the Breeze theme
    const char* caption;
    const char* english;
};

std::span<const Picture> pictures();
/// By file name in any case, whatever folder stands before it. Null for a name that we do not know.
const Picture* findPicture(const QString& name);

} // namespace qn
