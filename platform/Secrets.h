#pragma once
// Secrets (the FTP password) are kept in the desktop keyring, never in the settings files
// and never logged. Where no keyring service runs they are kept only while the program
// runs. Tests install their own store.
#include <QString>
#include <optional>

namespace vb {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when secrets last only as long as the program (no keyring service).
    virtual bool persistent() const = 0;
    // The stored secret, or nullopt when none is stored.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when the secret could not be stored.
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

SecretStore& secrets();
// Installs a store (tests); nullptr restores the program's own. Not owned.
void setSecretStore(SecretStore* store);

// The key of the FTP password.
inline const QString kFtpPasswordKey = QStringLiteral("FTPPassword");

} // namespace vb
