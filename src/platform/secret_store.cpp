#include "platform/secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace orvane {

namespace {

// The keychain jobs report asynchronously; the settings are read and written at moments where the
// caller needs the answer, so each job runs to its end in a local event loop.
void RunKeychainJob(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

}  // namespace

std::optional<QString> TKeychainSecretStore::ReadSecret(const QString& key) {
    QKeychain::ReadPasswordJob job(FService);
    job.setAutoDelete(false);
    job.setKey(key);
    RunKeychainJob(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool TKeychainSecretStore::WriteSecret(const QString& key, const QString& value) {
    QKeychain::WritePasswordJob job(FService);
    job.setAutoDelete(false);
    job.setKey(key);
    job.setTextData(value);
    RunKeychainJob(job);
    return job.error() == QKeychain::NoError;
}

bool TKeychainSecretStore::DeleteSecret(const QString& key) {
    QKeychain::DeletePasswordJob job(FService);
    job.setAutoDelete(false);
    job.setKey(key);
    RunKeychainJob(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

}  // namespace orvane
