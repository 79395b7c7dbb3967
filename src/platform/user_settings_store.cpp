/*
 * Wraps one QSettings object in INI format so that callers work with a group and a name instead of
 * raw keys. Except for the whole-group test, access goes through Key, which joins the two into a
 * single path. The typed reads take the value as text and parse it, because an INI file hands
 * numbers back as strings while a value just set in memory still has its own type. Changes stay in
 * QSettings until it synchronizes, which Flush forces.
 */
#include "platform/user_settings_store.h"

#include <QSettings>

namespace orvane {

TUserSettingsStore::TUserSettingsStore(const QString& organization, const QString& application)
    : FSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application)) {}

TUserSettingsStore::TUserSettingsStore(const QString& iniFileName)
    : FSettings(std::make_unique<QSettings>(iniFileName, QSettings::IniFormat)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// QSettings type, which the header only forward-declares.
TUserSettingsStore::~TUserSettingsStore() = default;

QString TUserSettingsStore::FileName() const { return FSettings->fileName(); }

QString TUserSettingsStore::Key(const QString& group, const QString& name) const {
    // Group "View" and name "Zoom" give "View/Zoom"; an empty group gives plain "Zoom", a
    // top-level value.
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

bool TUserSettingsStore::GroupExists(const QString& group) const {
    if (group.isEmpty())
        return !FSettings->allKeys().isEmpty();
    FSettings->beginGroup(group);
    const bool any = !FSettings->allKeys().isEmpty();
    // Must match beginGroup on every path: FSettings is shared by all methods, and a group left
    // open would be put before every later key.
    FSettings->endGroup();
    return any;
}

bool TUserSettingsStore::Contains(const QString& group, const QString& name) const {
    return FSettings->contains(Key(group, name));
}

std::optional<QString> TUserSettingsStore::ReadString(const QString& group, const QString& name) const {
    const QVariant v = FSettings->value(Key(group, name));
    if (!v.isValid())
        return std::nullopt;
    // A list value (an unquoted comma text in a hand-edited file) reads back as its comma text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

std::optional<int> TUserSettingsStore::ReadInteger(const QString& group, const QString& name) const {
    const QVariant v = FSettings->value(Key(group, name));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    // Text such as "3.5" or a number beyond the int range ends here, while " 12 " is trimmed and
    // reads as 12.
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<bool> TUserSettingsStore::ReadBool(const QString& group, const QString& name) const {
    const QVariant v = FSettings->value(Key(group, name));
    if (!v.isValid())
        return std::nullopt;
    const QString text = v.toString().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    // Numbers are tried first, so the 1 and 0 of WriteBool end here; "2" also counts as true.
    if (ok)
        return n != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void TUserSettingsStore::WriteString(const QString& group, const QString& name, const QString& value) {
    FSettings->setValue(Key(group, name), value);
}

void TUserSettingsStore::WriteInteger(const QString& group, const QString& name, int value) {
    FSettings->setValue(Key(group, name), value);
}

void TUserSettingsStore::WriteBool(const QString& group, const QString& name, bool value) {
    FSettings->setValue(Key(group, name), value ? 1 : 0);
}

void TUserSettingsStore::Remove(const QString& group, const QString& name) { FSettings->remove(Key(group, name)); }

bool TUserSettingsStore::Flush() {
    FSettings->sync();
    return FSettings->status() == QSettings::NoError;
}

}  // namespace orvane
