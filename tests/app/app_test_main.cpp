// The window tests run under one offscreen QApplication, with a temporary home folder (so that the
// configuration and the documents folder are the test's own) and the system archive of the build.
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
    QApplication app(argc, argv);
    orvane::SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
