#include "shell/system_check.h"

#include <algorithm>

namespace orvane {

namespace {

// The numbers of a dotted version, empty when the text does not begin with one.
std::vector<int> VersionNumbers(const QString& Text) {
    std::vector<int> numbers;
    for (const QString& part : Text.trimmed().split(QLatin1Char('.'))) {
        qsizetype digits = 0;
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

TSystemCheckItem VersionItem(const QString& Name, const QString& Version, const QString& Minimum, bool Required,
                             const QStringList& Requirement) {
    TSystemCheckItem item{Name, Required, false, QString(), Requirement};
    if (!VersionNumbers(Version).empty()) {
        item.Installed = QStringLiteral("Installed version: ") + Version;
        item.Passed = CompareVersions(Version, Minimum) >= 0;
    }
    return item;
}

}  // namespace

int CompareVersions(const QString& A, const QString& B) {
    const std::vector<int> a = VersionNumbers(A), b = VersionNumbers(B);
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::vector<TSystemCheckItem> CheckSystem(const TSystemFacts& F) {
    std::vector<TSystemCheckItem> items;
    items.push_back({QStringLiteral("Operating System"), false, !F.OSName.isEmpty(),
                     F.OSName.isEmpty() ? QString() : QStringLiteral("Installed version: ") + F.OSName,
                     {QStringLiteral("A Linux desktop with an X11 or Wayland display.")}});
    items.push_back({QStringLiteral("Color Mode"), true, F.ColorDepth > 4,
                     F.ColorDepth > 0 ? QStringLiteral("Current Color Mode: %1 bits").arg(F.ColorDepth) : QString(),
                     {QStringLiteral("This software requires at least 256 colors (8 bit) to run,"),
                      QStringLiteral("Hi-Color (16-bit) or True-Color (24/32 bit) is better.")}});
    items.push_back(VersionItem(QStringLiteral("Qt"), F.QtVersion, QStringLiteral("6.2"), true,
                                {QStringLiteral("Qt 6.2 or higher is required to run this software.")}));
    // Backups and copies are written with VACUUM INTO, which came with SQLite 3.27.
    items.push_back(VersionItem(QStringLiteral("SQLite Database Engine"), F.SqliteVersion, QStringLiteral("3.27"), true,
                                {QStringLiteral("SQLite 3.27 or higher is required to open and back up tournament files.")}));
    items.push_back(VersionItem(QStringLiteral("zlib"), F.ZlibVersion, QStringLiteral("1.2"), true,
                                {QStringLiteral("zlib 1.2 or higher is required for backups and the Tournament TV.")}));
    TSystemCheckItem curl = VersionItem(
        QStringLiteral("libcurl"), F.CurlVersion, QStringLiteral("7.61"), true,
        {QStringLiteral("libcurl 7.61 or higher with TLS support is required to"),
         QStringLiteral("communicate with the webserver and to send e-mail"),
         QStringLiteral("over an encrypted connection.")});
    if (!curl.Installed.isEmpty())
        curl.Installed += F.CurlTls.isEmpty() ? QStringLiteral(" (no TLS)") : QStringLiteral(" (") + F.CurlTls + QLatin1Char(')');
    curl.Passed = curl.Passed && !F.CurlTls.isEmpty();
    items.push_back(curl);
    return items;
}

bool RequiredItemsPass(const std::vector<TSystemCheckItem>& Items) {
    return std::all_of(Items.begin(), Items.end(), [](const TSystemCheckItem& i) { return !i.Required || i.Passed; });
}

}  // namespace orvane
