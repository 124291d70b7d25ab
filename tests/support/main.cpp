#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Leaks that are not ours: PostgreSQL's driver when its server goes away, the gesture recognisers that Qt registers
// for touch scrolling and keeps until the end, and the PDF library's render thread.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:psqlodbc\nleak:QScroller::grabGesture\nleak:libQt6Pdf.so\n";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt complains about a machine without one, as a build server is.
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("ODBCSYSINI", QN_ODBC_DRIVERS);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}
