#include "shell/version_info.h"

#include <QLocale>

#include <algorithm>

namespace orvane {

QString FileVersionText(const TFixedVersionRecord& r) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VersionHiWord(r.FileVersionMS))
        .arg(VersionLoWord(r.FileVersionMS))
        .arg(VersionHiWord(r.FileVersionLS))
        .arg(VersionLoWord(r.FileVersionLS));
}

namespace {

const QDateTime& VersionEpoch() {
    static const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch;
}

}  // namespace

QDateTime BuildDateTime(const TFixedVersionRecord& r) {
    // In UTC, as stamped: a local clock would skip or repeat an hour on the days of a time change.
    return VersionEpoch().addDays(VersionHiWord(r.FileVersionLS)).addSecs(2 * qint64(VersionLoWord(r.FileVersionLS)));
}

TFixedVersionRecord BuildVersionRecord(int major, int minor, qint64 builtAt) {
    const qint64 since = std::max<qint64>(0, builtAt - VersionEpoch().toSecsSinceEpoch());
    const auto days = static_cast<uint32_t>(std::min<qint64>(since / 86400, 0xFFFF));
    const auto units = static_cast<uint32_t>(since % 86400 / 2);
    return {(uint32_t(major) << 16) | (uint32_t(minor) & 0xFFFFu), (days << 16) | units};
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
