#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ODBCSYSINI", QN_ODBC_DRIVERS);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}
