#include "shell/version_info.h"

#include <QLocale>

namespace orvane {

QString FileVersionText(const TFixedVersionRecord& R) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VersionHiWord(R.FileVersionMS))
        .arg(VersionLoWord(R.FileVersionMS))
        .arg(VersionHiWord(R.FileVersionLS))
        .arg(VersionLoWord(R.FileVersionLS));
}

QDateTime BuildDateTime(const TFixedVersionRecord& R) {
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    return start.addDays(VersionHiWord(R.FileVersionLS)).addSecs(VersionLoWord(R.FileVersionLS));
}

QString BuildDateText(const TFixedVersionRecord& R) {
    // "nn" are the minutes of the original format; Qt writes them "mm".
    return QLocale().toString(BuildDateTime(R), QStringLiteral("dd-MMM-yyyy hh:mm"));
}

QString SplashVersionText() {
    return QStringLiteral("Version") + QStringLiteral(" %1.%2").arg(ProgramMajorVersion()).arg(ProgramMinorVersion());
}

QString AboutVersionText(const TFixedVersionRecord& R) {
    return QStringLiteral("Version %1").arg(FileVersionText(R)) + QStringLiteral(" (%1)").arg(BuildDateText(R));
}

}  // namespace orvane
