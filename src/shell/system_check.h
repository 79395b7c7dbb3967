// The system requirements check: what this program needs of the computer it runs on (a screen of
// more than 16 colours, the Qt, SQLite, zlib and libcurl libraries, libcurl with TLS), judged from
// the facts the program gathers at start-up, so that the rules are tested on given versions. The
// system information window shows the result as a tree; at start-up it is shown only when a
// required item fails.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

// What the program found on this computer.
struct TSystemFacts {
    QString OSName;         // the operating system's display name
    int ColorDepth = 0;     // bits per pixel of the screen, 0 when there is none
    QString QtVersion;      // "6.4.2"
    QString SqliteVersion;  // "3.40.1"
    QString ZlibVersion;    // "1.2.13"
    QString CurlVersion;    // "7.88.1"
    QString CurlTls;        // the TLS library libcurl uses, empty when it has none
};

struct TSystemCheckItem {
    QString Name;
    bool Required = false;  // a failing required item shows the window at start-up
    bool Passed = false;
    QString Installed;      // "Installed version: ...", empty when nothing was found
    QStringList Requirement;
};

std::vector<TSystemCheckItem> CheckSystem(const TSystemFacts& facts);
// True when every required item passes.
bool RequiredItemsPass(const std::vector<TSystemCheckItem>& items);

// Compares dotted version texts number by number ("3.9" < "3.27"); a text that is no version is
// lower than any version.
int CompareVersions(const QString& a, const QString& b);

}  // namespace orvane
