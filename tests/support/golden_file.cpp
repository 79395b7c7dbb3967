#include "golden_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane::test_support {

bool RewritingGoldenFiles() {
    return qEnvironmentVariableIsSet("BKW_REWRITE_GOLDEN");
}

void ExpectGoldenFile(const QString& Path, const QString& Actual) {
    const std::string path = Path.toStdString();
    if (RewritingGoldenFiles()) {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile out(Path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(Actual.toUtf8()) < 0 ||
            !out.flush()) {
            ADD_FAILURE() << "cannot rewrite golden " << path;
            return;
        }
    }
    QFile in(Path);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden " << path << " (BKW_REWRITE_GOLDEN=1 writes it)";
        return;
    }
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == Actual)
        return;
    const QStringList e = expected.split(QLatin1Char('\n'));
    const QStringList a = Actual.split(QLatin1Char('\n'));
    const qsizetype n = std::max(e.size(), a.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString el = i < e.size() ? e[i] : QStringLiteral("<none>");
        const QString al = i < a.size() ? a[i] : QStringLiteral("<none>");
        if (el != al) {
            ADD_FAILURE() << path << " line " << i + 1 << "\n  expected: " << el.toStdString()
                          << "\n    actual: " << al.toStdString();
            return;
        }
    }
}

} // namespace orvane::test_support
