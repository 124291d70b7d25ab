#ifdef QN_TEST_WINDOWS
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Qt complains about a machine without one, as a build server is.
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // The windows are drawn on the smallest screen they are made for, not on the offscreen default of 800 by 600.
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); platform.isEmpty() || platform == "offscreen") {
        QFile screen{runtimeFolder.filePath("screen.json")};
        if (!screen.open(QIODevice::WriteOnly) ||
            screen.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 1;
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    }
    qputenv("ODBCSYSINI", QN_ODBC_DRIVERS);
    testing::InitGoogleTest(&argc, argv);
    // The tests of rules run without widgets, as their libraries do; the others drive windows.
#ifdef QN_TEST_WINDOWS
    const QApplication application{argc, argv};
#else
    const QGuiApplication application{argc, argv};
#endif
    return RUN_ALL_TESTS();
}
