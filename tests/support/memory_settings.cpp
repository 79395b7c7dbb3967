/*
 * Keeps settings in three hashes, for texts, floats and memos, under lower-cased names. Flags and
 * whole numbers go through SetString into the text hash, so a flag can be read back as a number
 * (true gives -1), and a later write under the same name replaces it. A float or memo of that name
 * is a separate entry and stays untouched.
 */
#include "memory_settings.h"

#include <QRegularExpression>

namespace orvane::test_support {

bool TMemorySettings::GetBool(const QString& name, bool defaultValue) {
    const auto it = FTexts.constFind(name.toLower());
    if (it == FTexts.constEnd())
        return defaultValue;
    const QString text = it->trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Any other text counts as a number: "-1" and "0.5" are true, "0" is false, and "yes" or an
    // empty text gives the default.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value != 0.0 : defaultValue;
}

int TMemorySettings::GetInt(const QString& name, int defaultValue) {
    bool ok = false;
    // A missing row reads as an empty text, which fails to convert and so gives the default, as
    // "2.5" does.
    const int value = FTexts.value(name.toLower()).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

QString TMemorySettings::GetString(const QString& name, const QString& defaultValue) {
    return FTexts.value(name.toLower(), defaultValue);
}

double TMemorySettings::GetFloat(const QString& name, double defaultValue) {
    return FFloats.value(name.toLower(), defaultValue);
}

QStringList TMemorySettings::GetMemo(const QString& name) { return FMemos.value(name.toLower()); }

QString TMemorySettings::GetMemoFirstLine(const QString& name) {
    const QStringList lines = GetMemo(name);
    return lines.isEmpty() ? QString() : lines.first();
}

void TMemorySettings::SetBool(const QString& name, bool value) {
    SetString(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TMemorySettings::SetInt(const QString& name, int value) { SetString(name, QString::number(value)); }

void TMemorySettings::SetString(const QString& name, const QString& value) { FTexts[name.toLower()] = value; }

void TMemorySettings::SetFloat(const QString& name, double value) { FFloats[name.toLower()] = value; }

void TMemorySettings::SetMemo(const QString& name, const QStringList& lines) { FMemos[name.toLower()] = lines; }

void TMemorySettings::SetMemoText(const QString& name, const QString& text) {
    // CR LF, a lone CR and a lone LF each end a line; a trailing break adds no empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // split gives at least one part, so last() has something to read; an empty text ends up as no
    // lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    SetMemo(name, lines);
}

}  // namespace orvane::test_support
