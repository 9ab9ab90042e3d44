/*
 * Picks the SecretStore the program uses and moves a password left in the legacy settings section
 * into it. programStore builds the default once per process: the keyring if one opens, else an
 * in-memory SessionStore. secrets() runs MoveLegacySecrets whenever the store it returns differs
 * from the one last migrated, so each change of store gets one migration pass.
 */
#include "platform/Secrets.h"

#include "platform/Settings.h"

#include <QHash>

namespace vb {

namespace {

// Kept in memory for this run only.
class SessionStore : public SecretStore {
public:
    bool persistent() const override { return false; }
    std::optional<QString> read(const QString& key) override
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    bool write(const QString& key, const QString& value) override
    {
        m_values.insert(key, value);
        return true;
    }
    void remove(const QString& key) override { m_values.remove(key); }

private:
    QHash<QString, QString> m_values;
};

const QString kLegacyApp = QStringLiteral("Veltrane8");
const QString kLegacySection = QStringLiteral("Direct");

SecretStore* g_installed = nullptr;
SecretStore* g_migrated = nullptr; // the store the settings file's password last moved to

SecretStore& programStore()
{
    static const std::unique_ptr<SecretStore> store = [] {
        std::unique_ptr<SecretStore> keyring = OpenDesktopKeyring();
        return keyring ? std::move(keyring) : MakeSessionSecretStore();
    }();
    return *store;
}

} // namespace

std::unique_ptr<SecretStore> MakeSessionSecretStore()
{
    return std::make_unique<SessionStore>();
}

SecretStore& secrets()
{
    SecretStore& store = g_installed ? *g_installed : programStore();
    if (g_migrated != &store) {
        g_migrated = &store;
        MoveLegacySecrets(store);
    }
    return store;
}

void setSecretStore(SecretStore* store)
{
    g_installed = store;
    // Clearing g_migrated makes the next secrets() call migrate again, even into the same store.
    g_migrated = nullptr;
}

void MoveLegacySecrets(SecretStore& store)
{
    bool stored = false;
    // The key list is compared without case, so a key stored as ftppassword still counts.
    for (const QString& key : GetSettingKeys(kLegacyApp, kLegacySection))
        stored = stored || key.compare(kFtpPasswordKey, Qt::CaseInsensitive) == 0;
    if (!stored)
        return;
    // A password the store already holds is newer than the file's: the file's copy is stale.
    if (store.read(kFtpPasswordKey)) {
        // A store that keeps secrets only for this run leaves the file's copy as the only lasting
        // one, so it stays.
        if (store.persistent())
            DeleteLegacySecrets();
        return;
    }
    const QString value = GetSetting(kLegacyApp, kLegacySection, kFtpPasswordKey);
    if (value.isEmpty()) {
        DeleteLegacySecrets(); // nothing to keep
        return;
    }
    // SessionStore's write always returns true, but persistent() keeps the file entry until a
    // lasting store holds the value.
    if (store.write(kFtpPasswordKey, value) && store.persistent())
        DeleteLegacySecrets();
}

void DeleteLegacySecrets()
{
    DeleteSetting(kLegacyApp, kLegacySection, kFtpPasswordKey);
}

} // namespace vb
