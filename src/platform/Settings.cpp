#include "platform/Settings.h"

#include "platform/Log.h"
#include "platform/net/WebAddress.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace zelmora {
namespace {

/// Reads single settings, by the name of their variable without its prefix, and reports the malformed ones.
class SettingsReader {
public:
    explicit SettingsReader(const QString& path) : m_file(readablePath(path), QSettings::IniFormat)
    {
        if (m_file.status() != QSettings::NoError)
            logError("The settings file ", path, " is unreadable or malformed");
    }

    QString text(const QByteArray& name, const QString& fallback = {}) const
    {
        QString value = qEnvironmentVariable(variable(name).constData());
        if (value.isEmpty()) // QSettings splits a value at its commas.
            value = m_file.value(name.toLower()).toStringList().join(u',');
        return value.isEmpty() ? fallback : value;
    }

    bool flag(const QByteArray& name) const
    {
        const QString value = text(name, "0").toLower();
        if (value == "1" || value == "true")
            return true;
        if (value != "0" && value != "false")
            reportMalformed(name, "1 or 0");
        return false;
    }

    Platform platform(const QByteArray& name) const
    {
        const QString value = text(name, platformName(Platform::OSXEditor));
        for (const Platform platform : {Platform::OSXEditor, Platform::Android, Platform::IPhonePlayer}) {
            if (value == platformName(platform))
                return platform;
        }
        reportMalformed(name, "OSXEditor, Android or IPhonePlayer");
        return Platform::OSXEditor;
    }

    QUrl address(const QByteArray& name, const QString& fallback = {}) const
    {
        const QString value = text(name, fallback);
        const QUrl url(value, QUrl::StrictMode);
        if (value.isEmpty() || (isWebAddress(url) && (url.scheme() == "https" || isLoopback(url))))
            return url;
        reportMalformed(name, "an HTTPS address, or an HTTP address on loopback");
        return QUrl(fallback);
    }

private:
    /// A settings file holds a few lines. One far larger is damage, which is not read at all rather than read whole,
    /// and neither is one that is not a plain file.
    static QString readablePath(const QString& path)
    {
        constexpr qint64 kLargestFile = 1 << 20;
        const FileRead file = readPlainFile(path, kLargestFile);
        switch (file.status) {
        case FileRead::Status::Read:
            return path;
        case FileRead::Status::Absent:
            return {};
        case FileRead::Status::TooLarge:
            logError("The settings file ", path, " is ignored: it is larger than ", kLargestFile >> 10, " kB");
            return {};
        case FileRead::Status::NotAPlainFile:
            tellOfUnusableFile(path, Unusable::NotAPlainFile, "it is " + file.reason);
            return {};
        case FileRead::Status::Failed:
            tellOfUnusableFile(path, Unusable::Unreadable, file.reason);
            return {};
        }
        return {};
    }

    static QByteArray variable(const QByteArray& name) { return "ZELMORA_" + name; }

    // The value is left out: it may be a secret pasted into the wrong place.
    static void reportMalformed(const QByteArray& name, const char* expected)
    {
        logError("The setting ", variable(name), " (", name.toLower(), ") is ignored: it must be ", expected);
    }

    QSettings m_file;
};

/// Makes the folder and whichever of its parents are missing, each for the user alone; those that exist are left as
/// they are.
bool makePrivateFolder(const QString& path)
{
    QStringList missing;
    for (QFileInfo folder(path); !folder.exists() && !folder.isRoot(); folder = QFileInfo(folder.path()))
        missing.prepend(folder.filePath());
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(path).isDir();
}

} // namespace

QString Settings::preparedDataDir()
{
    QString folder = qEnvironmentVariable("ZELMORA_DATA_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folder = QDir(folder).absolutePath();
    if (!makePrivateFolder(folder))
        logError("The setting ZELMORA_DATA_DIR names a folder that cannot be made: ", folder);
    return folder;
}

namespace {

/// An editor ends the last line with a break, which is no part of the password.
QByteArray withoutFinalLineBreak(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(text.endsWith("\r\n") ? 2 : 1);
    return text;
}

/// The kept password, or a new one kept where there is none. A file that cannot be read now is left as it is, and
/// nothing is saved encrypted in this run: a new password in its place would lose what the old one sealed.
QString keptSavePassword(const QString& path)
{
    constexpr qint64 kLongestPassword = 64 * 1024;
    const FileRead file = readPlainFile(path, kLongestPassword);
    switch (file.status) {
    case FileRead::Status::Read:
        if (const QByteArray password = withoutFinalLineBreak(file.contents); !password.isEmpty())
            return QString::fromUtf8(password);
        break;
    case FileRead::Status::Absent:
        break;
    case FileRead::Status::NotAPlainFile:
        tellOfUnusableFile(path, Unusable::NotAPlainFile, "it is " + file.reason);
        logError("The save password cannot be read, so nothing is saved encrypted in this run");
        return {};
    case FileRead::Status::TooLarge:
    case FileRead::Status::Failed:
        tellOfUnusableFile(path, Unusable::Unreadable, file.reason);
        logError("The save password cannot be read, so nothing is saved encrypted in this run");
        return {};
    }

    std::array<quint32, 8> randomWords;
    QRandomGenerator::system()->fillRange(randomWords.data(), randomWords.size());
    const QByteArray password = QByteArray(reinterpret_cast<char*>(randomWords.data()), sizeof randomWords).toHex();
    if (writePrivateFile(path, password))
        return QString::fromLatin1(password);
    // What it sealed would be lost with the password at the next start.
    logError("The save password cannot be kept, so nothing is saved encrypted until a later start");
    return {};
}

std::optional<Settings> currentSettings;

} // namespace

QString platformName(Platform platform)
{
    constexpr std::array kNames{"OSXEditor", "Android", "IPhonePlayer"};
    return kNames.at(qToUnderlying(platform));
}

Settings Settings::load()
{
    Settings settings{.dataDir = preparedDataDir()};
    const SettingsReader read(settings.dataFile("settings.ini"));

    settings.assetDir = QDir::cleanPath(read.text("ASSET_DIR", QCoreApplication::applicationDirPath() + "/../assets"));
    settings.platform = read.platform("PLATFORM");
    settings.authorTools = read.flag("AUTHOR_TOOLS");

    settings.serverUrl = read.address("SERVER_URL");
    settings.geoIpUrl = read.address("GEOIP_URL");
    settings.weChatUrl = read.address("WECHAT_URL");
    for (QUrl* base : {&settings.serverUrl, &settings.weChatUrl}) {
        if (base->path().endsWith(u'/'))
            base->setPath(base->path().chopped(1));
    }

    settings.apiKey = read.text("API_KEY");
    settings.weChatAppId = read.text("WECHAT_APP_ID");
    settings.weChatSecret = read.text("WECHAT_SECRET");
    settings.savePassword = read.text("SAVE_PASSWORD");
    if (settings.savePassword.isEmpty()) {
        settings.savePassword = keptSavePassword(settings.dataFile("save-password"));
        settings.savePasswordIsKept = !settings.savePassword.isEmpty();
    }

    settings.chineseSearchUrl = read.address("CHINESE_SEARCH_URL", "https://www.baidu.com/s?wd=");
    settings.internationalSearchUrl = read.address("INTERNATIONAL_SEARCH_URL", "https://www.google.com/search?q=");
    settings.storePageUrl = read.address("STORE_PAGE_URL");
    settings.storeReviewUrl = read.address("STORE_REVIEW_URL");
    return settings;
}

const Settings& Settings::current()
{
    if (!currentSettings)
        reload();
    return *currentSettings;
}

void Settings::reload()
{
    currentSettings = load();
}

bool Settings::usesLocalServer() const
{
    return isLoopback(serverUrl);
}

} // namespace zelmora
