// A temporary home folder for the tests that reach the user's documents or configuration folders.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace orvane::test_support {

class TTempHome {
public:
    TTempHome() : FOldHome(qgetenv("HOME")) {
        qputenv("HOME", FDir.path().toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("XDG_CONFIG_HOME", (FDir.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~TTempHome() { qputenv("HOME", FOldHome); }
    QString Path() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
    QByteArray FOldHome;
};

}  // namespace orvane::test_support
