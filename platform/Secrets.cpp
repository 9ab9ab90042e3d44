#include "platform/Secrets.h"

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

SecretStore* g_installed = nullptr;

} // namespace

SecretStore& secrets()
{
    static SessionStore session;
    return g_installed ? *g_installed : session;
}

void setSecretStore(SecretStore* store)
{
    g_installed = store;
}

} // namespace vb
