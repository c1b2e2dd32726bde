#pragma once

#include "platform/storage/Cipher.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace zelmora {

/// A file of JSON values under text keys, encrypted when it has a password. Every change replaces the file in one
/// step; one that fails is logged and answers false. A file whose contents are not such values, are cut short, wrongly
/// keyed or larger than 50 MB is logged, set aside under its name plus ".damaged" (never over an earlier copy) and
/// treated as absent. A file that cannot be used for what it is (not a plain file) or for a reason of the system's (a
/// right, an I/O error), or an encrypted one while there is no password, says nothing of its contents: it is logged,
/// told once, left as it is and read as empty, and no change is written over it.
class SaveFile {
public:
    /// With `keepsPasswordBesideCopies`, a file set aside because the password cannot open it has the password kept
    /// beside it, under the copy's name plus ".password", so that it can still be opened whatever becomes of the
    /// password later.
    explicit SaveFile(QString path, const std::optional<QString>& password = std::nullopt,
                      bool keepsPasswordBesideCopies = false);

    const QString& path() const { return m_path; }

    bool has(const QString& key) const { return read().value_or(QJsonObject()).contains(key); }
    /// Undefined when the key is absent.
    QJsonValue load(const QString& key) const { return values().value(key); }
    /// Every value, from one read of the file.
    QJsonObject values() const { return read().value_or(QJsonObject()); }

    bool save(const QString& key, const QJsonValue& value) { return save(QJsonObject{{key, value}}); }
    /// Stores all of the members or none of them.
    bool save(const QJsonObject& several);
    bool remove(const QStringList& keys);

    /// For a caller that finds a value it cannot have written: the file is set aside and told as damaged.
    void setAsideAsDamaged(const QString& reason) const;

private:
    /// The values, or nothing when the file cannot be used now.
    std::optional<QJsonObject> read() const;
    bool write(const QJsonObject& contents);
    void setAside(const QString& reason, bool isKeyedOtherwise = false) const;

    QString m_path;
    std::optional<Cipher> m_cipher;
    bool m_keepsPasswordBesideCopies = false;
};

} // namespace zelmora
