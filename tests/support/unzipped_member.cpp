/*
 * Lets unzip -p write the member to standard output, waiting at most ten seconds for it.
 */
#include "unzipped_member.h"

#include <QProcess>

namespace orvane::test_support {

QString UnzippedMember(const QString& zipFileName, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipFileName, member});
    if (!unzip.waitForFinished(10000) || unzip.exitStatus() != QProcess::NormalExit)
        return QString();
    const QString text = QString::fromUtf8(unzip.readAllStandardOutput());
    // The exit code is not looked at, so a run without output gives an empty text, never null.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace orvane::test_support
