/*
 * Starts programs and opens files or addresses, with a stricter path for values that come from
 * outside. StartProcess and ExecuteShellFile both go through StartDetached, which uses the
 * replaceable starter if one is set. OpenOutsideValue first asks IsSafeToOpen, which compares
 * files with the canonical paths kept by RememberWrittenFile, and then hands over to
 * ExecuteShellFile. A file must therefore be remembered before it can be opened that way, and
 * ForgetWrittenFiles withdraws this for all of them.
 */
#include "platform/shell_services.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <system_error>

namespace orvane {

namespace {

TDetachedStarter& Starter() {
    static TDetachedStarter starter;
    return starter;
}

bool StartDetached(const QString& program, const QStringList& arguments, const QString& folder, qint64* pid) {
    // An empty std::function tests false, so without a replacement the call falls through to
    // QProcess.
    if (Starter()) return Starter()(program, arguments, folder, pid);
    return QProcess::startDetached(program, arguments, folder, pid);
}

QSet<QString>& WrittenFiles() {
    static QSet<QString> files;
    return files;
}

// Links and ".." parts are resolved, so different spellings of one file compare equal. A folder or
// a missing file gives an empty string, which callers take as no match.
QString CanonicalFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.canonicalFilePath() : QString();
}

}  // namespace

QString TempFolder() {
    QString folder = QDir::toNativeSeparators(QDir::tempPath());
    // The temporary path normally has no separator at its end: "/tmp" becomes "/tmp/". The test
    // avoids a doubled one when the path is a root.
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

QString SpecialFolderPath(int folder) {
    constexpr int kPersonalDocuments = 5;
    if (folder != kPersonalDocuments) return {};
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemErrorText(int code, const QString& fileName) {
    Q_UNUSED(fileName);
    QString text = QString::fromStdString(std::generic_category().message(code));
    // The C library words a number it does not know as "Unknown error" plus the number; that
    // counts as no text.
    if (text.startsWith(QLatin1String("Unknown error"))) return {};
    while (!text.isEmpty() && (text.back().unicode() <= 32 || text.back() == QLatin1Char('.'))) text.chop(1);
    return text;
}

void SetDetachedStarter(TDetachedStarter starter) { Starter() = std::move(starter); }

qint64 StartProcess(const QString& program, const QStringList& arguments) {
    qint64 pid = 0;
    // If program is a bare name, this resolves to the current folder, because QFileInfo does not
    // search PATH.
    const QString folder = QFileInfo(program).absolutePath();
    if (!StartDetached(program, arguments, folder, &pid)) return 0;
    return pid;
}

qint64 ExecuteShellFile(const QString& fileOrAddress) {
    QString target = fileOrAddress;
    // An address has a scheme of two or more letters; anything else is a file, made absolute so
    // that the opener never reads it as an option.
    if (QUrl(fileOrAddress).scheme().size() < 2) {
        target = QFileInfo(fileOrAddress).absoluteFilePath();
        if (!QFileInfo::exists(target))
            throw EShellError((SystemErrorText(ENOENT) + QStringLiteral(": ") + target).toStdString());
    }
    qint64 pid = 0;
    // Without the desktop's opener the user is told so plainly, with the address to copy.
    if (!StartDetached(QStringLiteral("xdg-open"), {target}, QString(), &pid))
        throw EShellError(QStringLiteral("The address could not be opened: no program to open it was found on this "
                                         "computer.\n\nYou can copy the address from here:\n%1")
                              .arg(target)
                              .toStdString());
    return pid;
}

void RememberWrittenFile(const QString& path) {
    const QString canonical = CanonicalFile(path);
    // The file must exist by now: a missing one has no canonical path and is silently not
    // remembered.
    if (!canonical.isEmpty()) WrittenFiles().insert(canonical);
}

void ForgetWrittenFiles() { WrittenFiles().clear(); }

bool IsSafeToOpen(const QString& value) {
    if (value.isEmpty()) return false;
    // Strict parsing makes a malformed address invalid instead of repairing it, and isValid below
    // then rejects it.
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty();
    if (scheme == QLatin1String("file")) {
        const QString canonical = CanonicalFile(url.toLocalFile());
        return !canonical.isEmpty() && WrittenFiles().contains(canonical);
    }
    if (!scheme.isEmpty() && scheme.size() > 1) return false;  // mailto:, javascript:, smb: and the like
    // What remains has no scheme or one of a single letter and is treated as a plain path, under
    // the same rule as a file address.
    const QString canonical = CanonicalFile(value);
    return !canonical.isEmpty() && WrittenFiles().contains(canonical);
}

qint64 OpenOutsideValue(const QString& value) {
    if (!IsSafeToOpen(value)) throw EShellError("Refused to open " + value.toStdString());
    const QUrl url(value);
    // A file address goes on as its canonical local path, so the opener receives the path in the
    // form in which it was compared with the remembered files.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return ExecuteShellFile(CanonicalFile(url.toLocalFile()));
    return ExecuteShellFile(value);
}

quintptr FindProcessWindow(qint64) { return 0; }

}  // namespace orvane
