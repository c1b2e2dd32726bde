/*
 * Builds a temporary folder of symbolic links to the entries of the current asset folder, and
 * keeps ZELMORA_ASSET_DIR pointing at it until the object is destroyed. Both ways of damaging a
 * file go through remove(), which first has unlinkFolderOf() swap a linked folder for a real one
 * full of links. The damaged version is then written as a new plain file where the link was.
 */
#include "support/AssetFolder.h"

#include "platform/Failure.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>

namespace zelmora {

namespace {

constexpr auto kAssetDirVariable = "ZELMORA_ASSET_DIR";

void linkEntries(const QDir& from, const QDir& to)
{
    for (const QFileInfo& entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QFile::link(entry.absoluteFilePath(), to.filePath(entry.fileName())))
            throw Failure("Cannot link " + entry.absoluteFilePath());
    }
}

} // namespace

AssetFolder::AssetFolder() : m_assetDirBefore(qgetenv(kAssetDirVariable))
{
    // The settings of an app started earlier in this process may still name a folder of this kind, since removed.
    Settings::reload();
    // The links are made while the settings still name the real assets; the variable changes only
    // afterwards.
    linkEntries(QDir(Settings::current().assetDir), QDir(m_dir.path()));
    qputenv(kAssetDirVariable, m_dir.path().toUtf8());
}

AssetFolder::~AssetFolder()
{
    // An unset variable and an empty one both read as empty, so either ends up unset.
    if (m_assetDirBefore.isEmpty())
        qunsetenv(kAssetDirVariable);
    else
        qputenv(kAssetDirVariable, m_assetDirBefore);
    Settings::reload();
}

void AssetFolder::unlinkFolderOf(const QString& file)
{
    // For "models/human.glb" this is "models". A file at the top gives ".", which is no link, so
    // nothing is replaced.
    const QString folder = QFileInfo(file).path();
    const QFileInfo link(m_dir.filePath(folder));
    if (!link.isSymLink())
        return;
    // The target has to be read before the link goes. Removing a link leaves what it points to in
    // place.
    const QDir real(link.symLinkTarget());
    QFile::remove(link.filePath());
    QDir(m_dir.path()).mkpath(folder);
    linkEntries(real, QDir(link.filePath()));
}

void AssetFolder::truncate(const QString& file, qint64 keptBytes)
{
    QFile original(filePath(file));
    if (!original.open(QIODevice::ReadOnly))
        throw Failure("Cannot read " + file);
    // A file shorter than keptBytes is kept whole.
    const QByteArray kept = original.read(keptBytes);
    original.close();

    // Opening the link itself for writing would empty the file it points to.
    remove(file);
    QFile damaged(filePath(file));
    if (!damaged.open(QIODevice::WriteOnly) || damaged.write(kept) != kept.size())
        throw Failure("Cannot write " + file);
}

void AssetFolder::garble(const QString& file)
{
    remove(file);
    QFile damaged(filePath(file));
    if (!damaged.open(QIODevice::WriteOnly) || damaged.write(QByteArray(4096, '\x5a')) != 4096)
        throw Failure("Cannot write " + file);
}

void AssetFolder::remove(const QString& file)
{
    unlinkFolderOf(file);
    if (!QFile::remove(filePath(file)))
        throw Failure("Cannot remove " + file);
}

} // namespace zelmora
