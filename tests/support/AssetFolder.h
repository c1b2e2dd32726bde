#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zelmora {

/// A folder that stands in for the packaged assets: links to the real ones, with single files damaged or taken away.
/// The app reads from it once it is started again.
class AssetFolder {
public:
    AssetFolder();
    ~AssetFolder();

    /// Keeps only the first bytes of the file at that path below the folder, such as "models/human.glb".
    void truncate(const QString& file, qint64 keptBytes);
    /// Writes bytes that are no such file in its place.
    void garble(const QString& file);
    void remove(const QString& file);

    QString filePath(const QString& file) const { return m_dir.filePath(file); }

private:
    /// Turns the link to the file's folder into a folder of links, so that the file can be changed alone.
    void unlinkFolderOf(const QString& file);

    QByteArray m_assetDirBefore;
    QTemporaryDir m_dir;
};

} // namespace zelmora
