// Version texts: the program's version record (major, minor, build and revision as the build
// stamps them) and the texts the splash, the About box and the start page show of it.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace orvane {

// The file-version part of a version record: the most significant word holds major (high 16 bits)
// and minor, the least significant build and revision. The build counts days from 1 January 2000,
// the revision two-second units of that day (a day's 43200 fit its 16 bits).
struct TFixedVersionRecord {
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
};

inline uint32_t VersionHiWord(uint32_t value) { return value >> 16; }
inline uint32_t VersionLoWord(uint32_t value) { return value & 0xFFFFu; }

// "%u.%u.%u.%u" of major, minor, build and revision.
QString FileVersionText(const TFixedVersionRecord& record);
// 1 January 2000 plus build days plus revision two-second units, "dd-MMM-yyyy hh:nn" with the month
// names of the user's locale; the clock is the build's (UTC).
QString BuildDateText(const TFixedVersionRecord& record);
QDateTime BuildDateTime(const TFixedVersionRecord& record);
// The record of a build of the given version made at the given moment (seconds since 1970, UTC).
TFixedVersionRecord BuildVersionRecord(int major, int minor, qint64 builtAt);

// The record of this program, stamped when the build is configured.
TFixedVersionRecord ProgramVersionRecord();
int ProgramMajorVersion();
int ProgramMinorVersion();

// "%d.%d" of major and minor: the version the start page names, as the package does.
QString ProgramVersionText();
// The splash picture's version text: "Version" and " %d.%d" of major and minor.
QString SplashVersionText();
// The About box's version line: "Version %s (%s)" of FileVersionText and BuildDateText.
QString AboutVersionText(const TFixedVersionRecord& record);

}  // namespace orvane
