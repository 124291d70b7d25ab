#pragma once

#include <QString>
#include <QStringList>

namespace qn {

/// The arguments of `env` that start the real main program on the display `display` (a "DISPLAY=:n"), with its key in
/// `keyFile`, under the clock written in the file `clockFile`. The including test defines QN_FAKETIME.
inline QStringList mainProgramUnderClock(const QString& display, const QString& keyFile, const QString& clockFile) {
    static const QString fakedClock = "LD_PRELOAD=" QN_FAKETIME;
    static const QString mainProgram = QN_PROGRAMS "/auturnrecp";
    // Under the address sanitizer a small quarantine of freed memory, so that the program's own memory shows.
    return {"-u",
            "WAYLAND_DISPLAY",
            "-u",
            "QT_QPA_PLATFORM",
            display,
            "QN_KEY_FILE=" + keyFile,
            fakedClock,
            "FAKETIME_TIMESTAMP_FILE=" + clockFile,
            "FAKETIME_NO_CACHE=1",
            "FAKETIME_DONT_FAKE_MONOTONIC=1",
            "NO_FAKE_STAT=1",
            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:quarantine_size_mb=8",
            mainProgram};
}

} // namespace qn
