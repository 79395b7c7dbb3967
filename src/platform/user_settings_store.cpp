#include "platform/user_settings_store.h"

#include <QSettings>

namespace orvane {

TUserSettingsStore::TUserSettingsStore(const QString& Organization, const QString& Application)
    : FSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Organization, Application)) {}

TUserSettingsStore::TUserSettingsStore(const QString& IniFileName)
    : FSettings(std::make_unique<QSettings>(IniFileName, QSettings::IniFormat)) {}

TUserSettingsStore::~TUserSettingsStore() = default;

QString TUserSettingsStore::FileName() const { return FSettings->fileName(); }

QString TUserSettingsStore::Key(const QString& Group, const QString& Name) const {
    return Group.isEmpty() ? Name : Group + QLatin1Char('/') + Name;
}

bool TUserSettingsStore::GroupExists(const QString& Group) const {
    if (Group.isEmpty())
        return !FSettings->allKeys().isEmpty();
    FSettings->beginGroup(Group);
    const bool any = !FSettings->allKeys().isEmpty();
    FSettings->endGroup();
    return any;
}

bool TUserSettingsStore::Contains(const QString& Group, const QString& Name) const {
    return FSettings->contains(Key(Group, Name));
}

std::optional<QString> TUserSettingsStore::ReadString(const QString& Group, const QString& Name) const {
    const QVariant v = FSettings->value(Key(Group, Name));
    if (!v.isValid())
        return std::nullopt;
    // A list value (an unquoted comma text in a hand-edited file) reads back as its comma text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

std::optional<int> TUserSettingsStore::ReadInteger(const QString& Group, const QString& Name) const {
    const QVariant v = FSettings->value(Key(Group, Name));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<bool> TUserSettingsStore::ReadBool(const QString& Group, const QString& Name) const {
    const QVariant v = FSettings->value(Key(Group, Name));
    if (!v.isValid())
        return std::nullopt;
    const QString text = v.toString().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return n != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void TUserSettingsStore::WriteString(const QString& Group, const QString& Name, const QString& Value) {
    FSettings->setValue(Key(Group, Name), Value);
}

void TUserSettingsStore::WriteInteger(const QString& Group, const QString& Name, int Value) {
    FSettings->setValue(Key(Group, Name), Value);
}

void TUserSettingsStore::WriteBool(const QString& Group, const QString& Name, bool Value) {
    FSettings->setValue(Key(Group, Name), Value ? 1 : 0);
}

void TUserSettingsStore::Remove(const QString& Group, const QString& Name) { FSettings->remove(Key(Group, Name)); }

bool TUserSettingsStore::Flush() {
    FSettings->sync();
    return FSettings->status() == QSettings::NoError;
}

}  // namespace orvane
