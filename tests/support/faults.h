#pragma once

namespace qn {

/// While one lives, operation N of `platform/base/file.h` and `folder.h` goes wrong: an open, read, write, resize,
/// sync, rename, removal or new folder. Try N = 1, 2, 3… until the fault no longer strikes, and check the files after
/// each.
class Fault {
public:
    enum Kind {
        Once,     ///< that operation fails
        ForGood,  ///< it fails and so do all after it
        DiskFull, ///< from then on, no file can be made or grow
        Kill,     ///< the process dies, halfway through if it is a long write; for use in a `Child`
        PowerCut, ///< as Kill, and some of what was written and not synced is lost
    };

    Fault(Kind kind, int operation);
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault();

    bool struck() const;
};

} // namespace qn
