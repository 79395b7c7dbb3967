// Secrets the user types (the mail password) kept in the desktop's secret service, never in a
// settings file or a log. The program reaches the store through this interface; tests use the
// in-memory store.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace orvane {

class TSecretStore {
public:
    virtual ~TSecretStore() = default;
    // nullopt when there is no such secret or the store cannot be reached.
    virtual std::optional<QString> ReadSecret(const QString& key) = 0;
    // false when the store cannot be reached; the secret is then not kept anywhere.
    virtual bool WriteSecret(const QString& key, const QString& value) = 0;
    virtual bool DeleteSecret(const QString& key) = 0;
};

// The desktop's secret service (through QtKeychain), under the given service name.
class TKeychainSecretStore : public TSecretStore {
public:
    explicit TKeychainSecretStore(const QString& service) : FService(service) {}
    std::optional<QString> ReadSecret(const QString& key) override;
    bool WriteSecret(const QString& key, const QString& value) override;
    bool DeleteSecret(const QString& key) override;

private:
    QString FService;
};

// Keeps secrets in memory for the run (tests, and machines without a secret service).
class TMemorySecretStore : public TSecretStore {
public:
    std::optional<QString> ReadSecret(const QString& key) override {
        const auto it = FSecrets.constFind(key);
        if (it == FSecrets.constEnd())
            return std::nullopt;
        return *it;
    }
    bool WriteSecret(const QString& key, const QString& value) override {
        FSecrets.insert(key, value);
        return true;
    }
    bool DeleteSecret(const QString& key) override {
        FSecrets.remove(key);
        return true;
    }

private:
    QHash<QString, QString> FSecrets;
};

}  // namespace orvane
