// The planning views run offscreen under a QApplication, on one screen of 1280 x 800: the size the
// planning windows must fit with their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    // The offscreen platform reads its screens from a file of its own.
    const QString config = QDir::temp().filePath(QStringLiteral("planning_ui_screen_%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(R"({"screens": [{"name": "Screen1280x800", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    QFile::remove(config);
    return result;
}
