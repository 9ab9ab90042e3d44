// The desktop keyring: the Secret Service on the session bus, reached through QtKeychain.
// Nothing here ever writes a secret to a log, a message or a file.
#include "platform/Secrets.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QTimer>
#include <QUuid>
#include <functional>

#include <qt6keychain/keychain.h>

namespace vb {

namespace {

const QString kService = QStringLiteral("Veltrane8");
const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");
// Long enough for the keyring to ask the user to unlock it; the program never waits for a
// keyring that does not answer for longer than this.
constexpr int kJobTimeoutMs = 60000;

// Runs a keychain job to its end, keeping the window painted but taking no input meanwhile;
// 'take' reads the finished job's result. A job that outlives the wait is left to finish
// and delete itself.
QKeychain::Error runJob(QKeychain::Job* job, const std::function<void(QKeychain::Job*)>& take = {})
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plain-text file in place of the keyring
    bool done = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* finished) {
        done = true;
        if (take)
            take(finished);
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return QKeychain::OtherError;
    }
    const QKeychain::Error error = job->error();
    delete job;
    return error;
}

class KeychainStore : public SecretStore {
public:
    bool persistent() const override { return true; }

    std::optional<QString> read(const QString& key) override
    {
        if (const auto it = m_unsaved.constFind(key); it != m_unsaved.constEnd())
            return *it;
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(key);
        std::optional<QString> value;
        runJob(job, [&value](QKeychain::Job* finished) {
            if (finished->error() == QKeychain::NoError)
                value = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
        });
        return value;
    }

    bool write(const QString& key, const QString& value) override
    {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setKey(key);
        job->setTextData(value);
        if (runJob(job) == QKeychain::NoError) {
            m_unsaved.remove(key);
            return true;
        }
        // Refused (locked and not unlocked, or the service went away): keep it for this run.
        m_unsaved.insert(key, value);
        return false;
    }

    void remove(const QString& key) override
    {
        m_unsaved.remove(key);
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        runJob(job);
    }

private:
    QHash<QString, QString> m_unsaved;
};

// The session bus's address as D-Bus clients find it: the environment, else the
// per-user socket.
QString sessionBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus");
    return QString();
}

// Whether a Secret Service runs on the bus or would be started by it. A private
// connection, so that nothing is left behind in the process's shared session connection.
bool secretServiceOnBus(const QString& address, QString* why)
{
    const QString name = QStringLiteral("vl8-keyring-probe-") + QUuid::createUuid().toString(QUuid::Id128);
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (!bus.isConnected()) {
            if (why)
                *why = QStringLiteral("the session bus does not answer");
        } else if (bus.interface()->isServiceRegistered(kSecretsName).value()) {
            found = true;
        } else {
            const QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
            const QDBusReply<QStringList> names = bus.call(call);
            found = names.isValid() && names.value().contains(kSecretsName);
            if (!found && why)
                *why = QStringLiteral("no keyring service runs on the session bus");
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}

} // namespace

std::unique_ptr<SecretStore> OpenDesktopKeyring(QString* why)
{
    const QString address = sessionBusAddress();
    if (address.isEmpty()) {
        if (why)
            *why = QStringLiteral("there is no session bus");
        return nullptr;
    }
    if (!secretServiceOnBus(address, why))
        return nullptr;
    // The keyring answers when a read finds the entry or reports that there is none.
    auto* probe = new QKeychain::ReadPasswordJob(kService);
    probe->setKey(kFtpPasswordKey);
    const QKeychain::Error error = runJob(probe);
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
        if (why)
            *why = QStringLiteral("the keyring service does not answer");
        return nullptr;
    }
    return std::make_unique<KeychainStore>();
}

} // namespace vb
