/*
 * Compares a text with a golden file line by line, or first writes the file from that text when
 * the environment asks for it. A rewrite goes on into the comparison, so the new file is read back
 * and must match as well.
 */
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

void ExpectGoldenFile(const QString& path, const QString& actual) {
    const std::string stdPath = path.toStdString();
    if (RewritingGoldenFiles()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(actual.toUtf8()) < 0 ||
            !out.flush()) {
            ADD_FAILURE() << "cannot rewrite golden " << stdPath;
            return;
        }
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden " << stdPath << " (BKW_REWRITE_GOLDEN=1 writes it)";
        return;
    }
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == actual)
        return;
    const QStringList e = expected.split(QLatin1Char('\n'));
    const QStringList a = actual.split(QLatin1Char('\n'));
    const qsizetype n = std::max(e.size(), a.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString el = i < e.size() ? e[i] : QStringLiteral("<none>");
        const QString al = i < a.size() ? a[i] : QStringLiteral("<none>");
        if (el != al) {
            ADD_FAILURE() << stdPath << " line " << i + 1 << "\n  expected: " << el.toStdString()
                          << "\n    actual: " << al.toStdString();
            return;
        }
    }
}

} // namespace orvane::test_support
