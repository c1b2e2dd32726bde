#include "platform/storage/SaveFile.h"

#include "platform/Log.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"

#include <QFile>
#include <QJsonDocument>

namespace zelmora {
namespace {

/// Far more than the app ever writes to one of these files: anything larger is damage, and read whole it could take
/// all the memory there is.
constexpr qint64 kLargestFile = 50 << 20;

} // namespace

SaveFile::SaveFile(QString path, const std::optional<QString>& password) : m_path(std::move(path)), m_cipher(password)
{
}

bool SaveFile::save(const QJsonObject& several)
{
    QJsonObject contents = read();
    for (auto member = several.begin(); member != several.end(); ++member)
        contents.insert(member.key(), member.value());
    return write(contents);
}

bool SaveFile::remove(const QStringList& keys)
{
    QJsonObject contents = read();
    const qsizetype sizeBefore = contents.size();
    for (const QString& key : keys)
        contents.remove(key);
    return contents.size() == sizeBefore || write(contents);
}

QJsonObject SaveFile::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(file.errorString());
        return {};
    }
    if (file.size() > kLargestFile) {
        setAside(concatenated("it is larger than ", kLargestFile >> 20, " MB"));
        return {};
    }
    const std::optional<QByteArray> text = m_cipher ? m_cipher->open(file.readAll()) : file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QByteArray()));
    if (!document.isObject())
        setAside(text ? "it is damaged" : "it is damaged or has another password");
    return document.object();
}

bool SaveFile::write(const QJsonObject& contents)
{
    const QByteArray text = QJsonDocument(contents).toJson(QJsonDocument::Compact);
    const std::optional<QByteArray> stored = m_cipher ? m_cipher->seal(text) : text;
    if (!stored)
        logError("Cannot encrypt ", m_path);
    return stored && writePrivateFile(m_path, *stored);
}

void SaveFile::setAside(const QString& reason) const
{
    // A file damaged again keeps the copy of the earlier damage, in which the user's data may still be.
    const std::optional<QString> aside = setAsideDamagedFile(m_path);
    logWarning("Cannot read ", m_path, ": ", reason, aside ? ". It is kept as " + *aside : QString());
    if (aside)
        tellOfDamagedCopy(*aside);
}

} // namespace zelmora
