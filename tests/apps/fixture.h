#pragma once

#include "support/checks.h"
#include "support/folder.h"
#include "support/processes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qn {

/// The real programs, on a machine without a display.
struct Programs : testing::Test {
    ProgramRun run(const QString& program, const QStringList& arguments = {}, const QByteArray& input = {}) const {
        const QStringList environment{"-u",
                                      "DISPLAY",
                                      "-u",
                                      "WAYLAND_DISPLAY",
                                      "-u",
                                      "QT_QPA_PLATFORM",
                                      "QN_KEY_FILE=" + folder.path("secrets.key")};
        return runProgram("env", environment + QStringList{QN_PROGRAMS "/" + program} + arguments, folder.path(company),
                          input);
    }

    /// What a launcher command prints; it must succeed.
    QString launch(const QStringList& arguments, const QByteArray& input = {}) const {
        const ProgramRun launched = run("launcher", arguments, input);
        EXPECT_EQ(launched.status, 0) << launched.errors.toStdString();
        return launched.output;
    }

    void setSwitch(const QString& string, int position, QChar value) const {
        QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
        settings[string] = settings[string].toString().replace(position - 1, 1, value);
        folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
    }

    TestFolder folder;
    /// The working folder, below `folder`: "." but where the test needs room beside it.
    QString company = ".";
};

} // namespace qn
