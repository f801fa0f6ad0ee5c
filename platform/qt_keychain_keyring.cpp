/*
 * Reads, writes and deletes account passwords with one QtKeychain job per call. RunJob makes the
 * asynchronous job block its caller, and job.error() then decides the result. Events are still
 * handled during the wait, so other slots may run before a call returns.
 */
#include "platform/qt_keychain_keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace tabellan {

namespace {

// Starts the job and waits until it has finished.
void RunJob(QKeychain::Job& job) {
    // The job lives on the caller's stack and must not delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

}  // namespace

bool CQtKeychainKeyring::ReadPassword(const QString& account, QString& password, QString& error) {
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    job.setKey(account);
    RunJob(job);
    if (job.error() == QKeychain::NoError) {
        password = job.textData();
        return true;
    }
    // An empty error tells a missing entry from a failed read.
    error = job.error() == QKeychain::EntryNotFound ? QString() : job.errorString();
    return false;
}

bool CQtKeychainKeyring::WritePassword(const QString& account, const QString& password,
                                       QString& error) {
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    job.setKey(account);
    job.setTextData(password);
    RunJob(job);
    if (job.error() == QKeychain::NoError)
        return true;
    error = job.errorString();
    return false;
}

bool CQtKeychainKeyring::DeletePassword(const QString& account, QString& error) {
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
    job.setKey(account);
    RunJob(job);
    // A missing entry counts as deleted.
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    error = job.errorString();
    return false;
}

}  // namespace tabellan
