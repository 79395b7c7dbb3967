// The window tests run under one offscreen QApplication, with a temporary home folder (so that the
// configuration and the documents folder are the test's own) and the system archive of the build.
// The application is the program's own, and an exception that a window lets out into the event
// dispatch (which the program catches and tells) fails the test that was running.
#include "app/main/orvane_application.h"
#include "archive/program_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/run")).toLocal8Bit());
    orvane::TOrvaneApplication app(argc, argv);
    orvane::TOrvaneApplication::SetEscapeHook([](const QString& window, const QString& cause) {
        ADD_FAILURE() << "an exception reached the event dispatch from \"" << window.toStdString()
                      << "\": " << cause.toStdString();
    });
    orvane::SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
