#include "platform/storage/SaveFile.h"

#include "platform/Log.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"

#include <QJsonDocument>

namespace zelmora {
namespace {

/// Far more than the app ever writes to one of these files: anything larger is damage, and read whole it could take
/// all the memory there is.
constexpr qint64 kLargestFile = 50 << 20;

/// Added to the name of a copy for the password kept beside it.
constexpr auto kPasswordSuffix = ".password";

} // namespace

SaveFile::SaveFile(QString path, const std::optional<QString>& password, bool keepsPasswordBesideCopies)
    : m_path(std::move(path)), m_cipher(password), m_keepsPasswordBesideCopies(keepsPasswordBesideCopies)
{
}

bool SaveFile::save(const QJsonObject& several)
{
    std::optional<QJsonObject> contents = read();
    if (!contents)
        return false;
    for (auto member = several.begin(); member != several.end(); ++member)
        contents->insert(member.key(), member.value());
    return write(*contents);
}

bool SaveFile::remove(const QStringList& keys)
{
    std::optional<QJsonObject> contents = read();
    if (!contents)
        return false;
    const qsizetype sizeBefore = contents->size();
    for (const QString& key : keys)
        contents->remove(key);
    return contents->size() == sizeBefore || write(*contents);
}

std::optional<QJsonObject> SaveFile::read() const
{
    FileRead file = readPlainFile(m_path, kLargestFile);
    switch (file.status) {
    case FileRead::Status::Absent:
        return QJsonObject();
    case FileRead::Status::NotAPlainFile:
        tellOfUnusableFile(m_path, Unusable::NotAPlainFile, "it is " + file.reason);
        return std::nullopt;
    case FileRead::Status::Failed:
        tellOfUnusableFile(m_path, Unusable::Unreadable, file.reason);
        return std::nullopt;
    case FileRead::Status::TooLarge:
        setAside(concatenated("it is larger than ", kLargestFile >> 20, " MB"));
        return QJsonObject();
    case FileRead::Status::Read:
        break;
    }
    if (m_cipher && !m_cipher->hasPassword()) {
        // Opened with no password it would look damaged.
        tellOfUnusableFile(m_path, Unusable::Unreadable, "there is no password to open it");
        return std::nullopt;
    }
    const std::optional<QByteArray> text = m_cipher ? m_cipher->open(file.contents) : std::move(file.contents);
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QByteArray()));
    if (!document.isObject())
        setAside(text ? "it is damaged" : "it is damaged or has another password", !text);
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

void SaveFile::setAsideAsDamaged(const QString& reason) const
{
    setAside(reason);
}

void SaveFile::setAside(const QString& reason, bool isKeyedOtherwise) const
{
    // A file damaged again keeps the copy of the earlier damage, in which the user's data may still be.
    const std::optional<QString> aside = setAsideDamagedFile(m_path, {kPasswordSuffix});
    logWarning("Cannot read ", m_path, ": ", reason, aside ? ". It is kept as " + *aside : QString());
    if (!aside)
        return;
    tellOfDamagedCopy(*aside);
    // Whichever password it was sealed with, the one it was tried with goes with it.
    if (isKeyedOtherwise && m_keepsPasswordBesideCopies && m_cipher
        && writePrivateFile(*aside + kPasswordSuffix, m_cipher->password()))
        logWarning("The password that could not open it is kept beside it, as ", *aside + kPasswordSuffix);
}

} // namespace zelmora
