#pragma once

#include "platform/storage/SaveFile.h"

namespace zelmora {

/// Numbers and texts under keys, on disk as soon as they are set. A value of the other type reads as the fallback. A
/// setting that cannot be stored is logged, answers false and leaves the file as it was.
class Preferences {
public:
    explicit Preferences(QString path) : m_file(std::move(path)) {}

    bool has(const QString& key) const { return m_file.has(key); }

    int getInt(const QString& key, int fallback = 0) const { return m_file.load(key).toInt(fallback); }
    bool setInt(const QString& key, int value) { return m_file.save(key, value); }

    QString getString(const QString& key, const QString& fallback = {}) const
    {
        return m_file.load(key).toString(fallback);
    }
    bool setString(const QString& key, const QString& value) { return m_file.save(key, value); }

private:
    SaveFile m_file;
};

} // namespace zelmora
