#pragma once
// Secrets (the FTP password) are kept in the desktop keyring, never in the settings files
// and never logged. Where no keyring service runs they are kept only while the program
// runs. Tests install their own store.
#include <QString>
#include <memory>
#include <optional>

namespace vb {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when secrets last only as long as the program (no keyring service).
    virtual bool persistent() const = 0;
    // The stored secret, or nullopt when none is stored.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when a keyring refused the secret; the store then still holds it for this run.
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

// The store in use: an installed one, else the desktop keyring when a keyring service
// answers on the session bus, else one that keeps secrets for this run only. The first
// use of each store moves a password left in the settings file into it (MoveLegacySecrets).
SecretStore& secrets();
// Installs a store (tests); nullptr restores the program's own. Not owned.
void setSecretStore(SecretStore* store);

// The key of the FTP password.
inline const QString kFtpPasswordKey = QStringLiteral("FTPPassword");

// The desktop keyring (the Secret Service, through QtKeychain), or nullptr when no keyring
// service answers; *why then says what is missing (nothing secret).
std::unique_ptr<SecretStore> OpenDesktopKeyring(QString* why = nullptr);
// A store that keeps secrets in memory for this run only.
std::unique_ptr<SecretStore> MakeSessionSecretStore();

// Earlier versions kept the FTP password in the settings file (Veltrane8/Direct/
// FTPPassword). Hands such a value to the store (unless the store already holds a newer
// one) and deletes the key once the store keeps it for good. A store that keeps secrets
// only for this run gets the value, and the file is left as it was so that nothing is lost
// before a keyring can take it.
void MoveLegacySecrets(SecretStore& store);
// The settings key of earlier versions, deleted once its value has moved.
void DeleteLegacySecrets();

} // namespace vb
