/*
 * Judges given facts about the computer against fixed minimums and reports one item for each
 * check. CheckSystem builds the list, using VersionItem for the libraries; that relies on
 * CompareVersions, which reads both texts with VersionNumbers. A library version that cannot be
 * read leaves its item failed with an empty Installed text. RequiredItemsPass then reduces the
 * list to a single answer.
 */
#include "shell/system_check.h"

#include <algorithm>

namespace orvane {

namespace {

// The numbers of a dotted version, empty when the text does not begin with one.
std::vector<int> VersionNumbers(const QString& text) {
    std::vector<int> numbers;
    for (const QString& part : text.trimmed().split(QLatin1Char('.'))) {
        qsizetype digits = 0;
        // Only leading digits count, and the first part with anything else ends the reading:
        // "1.2.13-rc.4" gives 1, 2 and 13, while "v3.2" gives nothing.
        while (digits < part.size() && part[digits].isDigit())
            ++digits;
        if (digits == 0)
            break;
        numbers.push_back(part.left(digits).toInt());
        if (digits < part.size())
            break;
    }
    return numbers;
}

TSystemCheckItem VersionItem(const QString& name, const QString& version, const QString& minimum, bool required,
                             const QStringList& requirement) {
    // The item starts as failed with no installed text and stays so when no version can be read;
    // the libcurl check relies on that empty text.
    TSystemCheckItem item{name, required, false, QString(), requirement};
    if (!VersionNumbers(version).empty()) {
        item.Installed = QStringLiteral("Installed version: ") + version;
        item.Passed = CompareVersions(version, minimum) >= 0;
    }
    return item;
}

}  // namespace

int CompareVersions(const QString& a, const QString& b) {
    const std::vector<int> partsA = VersionNumbers(a), partsB = VersionNumbers(b);
    if (partsA.empty() || partsB.empty())
        return partsA.empty() == partsB.empty() ? 0 : (partsA.empty() ? -1 : 1);
    const size_t n = std::max(partsA.size(), partsB.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing part counts as 0, so "6.2" equals "6.2.0", and "6.4.2" is above "6.2" at the
        // second number.
        const int x = i < partsA.size() ? partsA[i] : 0, y = i < partsB.size() ? partsB[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::vector<TSystemCheckItem> CheckSystem(const TSystemFacts& f) {
    std::vector<TSystemCheckItem> items;
    items.push_back({QStringLiteral("Operating System"), false, !f.OSName.isEmpty(),
                     f.OSName.isEmpty() ? QString() : QStringLiteral("Installed version: ") + f.OSName,
                     {QStringLiteral("A Linux desktop with an X11 or Wayland display.")}});
    // Four bits give 16 colours and fail; a depth of 0 fails too and shows no current mode.
    items.push_back({QStringLiteral("Color Mode"), true, f.ColorDepth > 4,
                     f.ColorDepth > 0 ? QStringLiteral("Current Color Mode: %1 bits").arg(f.ColorDepth) : QString(),
                     {QStringLiteral("This software requires at least 256 colors (8 bit) to run,"),
                      QStringLiteral("Hi-Color (16-bit) or True-Color (24/32 bit) is better.")}});
    items.push_back(VersionItem(QStringLiteral("Qt"), f.QtVersion, QStringLiteral("6.2"), true,
                                {QStringLiteral("Qt 6.2 or higher is required to run this software.")}));
    // Backups and copies are written with VACUUM INTO, which came with SQLite 3.27.
    items.push_back(VersionItem(QStringLiteral("SQLite Database Engine"), f.SqliteVersion, QStringLiteral("3.27"), true,
                                {QStringLiteral("SQLite 3.27 or higher is required to open and back up tournament files.")}));
    items.push_back(VersionItem(QStringLiteral("zlib"), f.ZlibVersion, QStringLiteral("1.2"), true,
                                {QStringLiteral("zlib 1.2 or higher is required for backups and the Tournament TV.")}));
    TSystemCheckItem curl = VersionItem(
        QStringLiteral("libcurl"), f.CurlVersion, QStringLiteral("7.61"), true,
        {QStringLiteral("libcurl 7.61 or higher with TLS support is required to"),
         QStringLiteral("communicate with the webserver and to send e-mail"),
         QStringLiteral("over an encrypted connection.")});
    if (!curl.Installed.isEmpty())
        curl.Installed += f.CurlTls.isEmpty() ? QStringLiteral(" (no TLS)") : QStringLiteral(" (") + f.CurlTls + QLatin1Char(')');
    // A recent version alone is not enough: "7.88.1" without a TLS library reads "Installed
    // version: 7.88.1 (no TLS)" and fails.
    curl.Passed = curl.Passed && !f.CurlTls.isEmpty();
    items.push_back(curl);
    return items;
}

bool RequiredItemsPass(const std::vector<TSystemCheckItem>& items) {
    // Items that are not required cannot fail the check, and an empty list passes.
    return std::all_of(items.begin(), items.end(), [](const TSystemCheckItem& i) { return !i.Required || i.Passed; });
}

}  // namespace orvane
