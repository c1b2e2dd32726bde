#pragma once

#include "platform/storage/Cipher.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace zelmora {

/// A file of JSON values under text keys, encrypted when it has a password. Every change replaces the file in one
/// step; one that fails is logged and answers false. A file that is unreadable, cut short, wrongly keyed or larger
/// than 50 MB is logged, set aside under its name plus ".damaged" (never over an earlier copy) and treated as absent.
class SaveFile {
public:
    explicit SaveFile(QString path, const std::optional<QString>& password = std::nullopt);

    const QString& path() const { return m_path; }

    bool has(const QString& key) const { return read().contains(key); }
    /// Undefined when the key is absent.
    QJsonValue load(const QString& key) const { return read().value(key); }

    bool save(const QString& key, const QJsonValue& value) { return save(QJsonObject{{key, value}}); }
    /// Stores all of the members or none of them.
    bool save(const QJsonObject& several);
    bool remove(const QStringList& keys);

private:
    QJsonObject read() const;
    bool write(const QJsonObject& contents);
    void setAside(const QString& reason) const;

    QString m_path;
    std::optional<Cipher> m_cipher;
};

} // namespace zelmora
