#pragma once
// A secret store for tests: kept in memory, keyring-like or run-only as asked, and able to
// refuse writes the way a locked keyring does. Installed for the life of the object.
#include "platform/Secrets.h"

#include <QMap>

namespace vbtest {

class SecretStoreDouble : public vb::SecretStore {
public:
    explicit SecretStoreDouble(bool keyring = true) : isKeyring(keyring) { vb::setSecretStore(this); }
    ~SecretStoreDouble() override { vb::setSecretStore(nullptr); }

    bool isKeyring;
    bool refuseWrites = false; // a keyring that does not take the value
    QMap<QString, QString> values;       // kept for good
    QMap<QString, QString> runOnly;      // kept until the program ends
    int writes = 0;

    bool persistent() const override { return isKeyring; }
    std::optional<QString> read(const QString& key) override
    {
        if (runOnly.contains(key))
            return runOnly.value(key);
        if (values.contains(key))
            return values.value(key);
        return std::nullopt;
    }
    bool write(const QString& key, const QString& value) override
    {
        ++writes;
        if (!isKeyring || refuseWrites) {
            runOnly.insert(key, value);
            return !refuseWrites;
        }
        values.insert(key, value);
        runOnly.remove(key);
        return true;
    }
    void remove(const QString& key) override
    {
        values.remove(key);
        runOnly.remove(key);
    }
};

} // namespace vbtest
