#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelmora {

/// AES-256-GCM under a key derived from a password. A sealed message is its salt, nonce, ciphertext and tag. An empty
/// password seals and opens nothing.
class Cipher {
public:
    explicit Cipher(const QString& password) : m_password(password.toUtf8()) {}

    bool hasPassword() const { return !m_password.isEmpty(); }
    const QByteArray& password() const { return m_password; }

    /// Nothing when the cryptographic library fails.
    std::optional<QByteArray> seal(const QByteArray& plain) const;
    /// Nothing when the message was cut short, altered or sealed under another password.
    std::optional<QByteArray> open(const QByteArray& sealed) const;

private:
    bool useSalt(const QByteArray& salt) const;

    QByteArray m_password;
    // Deriving is the slow step, so the key is kept for as long as the salt stays the same.
    mutable QByteArray m_salt;
    mutable QByteArray m_key;
};

} // namespace zelmora
