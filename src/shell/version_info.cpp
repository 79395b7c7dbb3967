#include "shell/version_info.h"

#include <QLocale>

namespace orvane {

QString FileVersionText(const TFixedVersionRecord& r) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VersionHiWord(r.FileVersionMS))
        .arg(VersionLoWord(r.FileVersionMS))
        .arg(VersionHiWord(r.FileVersionLS))
        .arg(VersionLoWord(r.FileVersionLS));
}

QDateTime BuildDateTime(const TFixedVersionRecord& r) {
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    return start.addDays(VersionHiWord(r.FileVersionLS)).addSecs(VersionLoWord(r.FileVersionLS));
}

QString BuildDateText(const TFixedVersionRecord& r) {
    // "nn" are the minutes of the original format; Qt writes them "mm".
    return QLocale().toString(BuildDateTime(r), QStringLiteral("dd-MMM-yyyy hh:mm"));
}

QString ProgramVersionText() { return QStringLiteral("%1.%2").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()); }

QString SplashVersionText() { return QStringLiteral("Version ") + ProgramVersionText(); }

QString AboutVersionText(const TFixedVersionRecord& r) {
    return QStringLiteral("Version %1").arg(FileVersionText(r)) + QStringLiteral(" (%1)").arg(BuildDateText(r));
}

}  // namespace orvane
