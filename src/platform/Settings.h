#pragma once

#include <QString>
#include <QUrl>

namespace zelmora {

/// The kind of device the app behaves as.
enum class Platform { OSXEditor, Android, IPhonePlayer };

QString platformName(Platform platform);

/// What varies between installations. Each value comes from its variable (ZELMORA_SERVER_URL) or else from its key in
/// the data folder's settings.ini (server_url). A malformed value is reported by name and counts as unset.
struct Settings {
    using Platform = zelmora::Platform;

    /// Holds the database, the save files, the preferences and settings.ini. It exists once the settings are loaded.
    QString dataDir;
    QString assetDir;
    Platform platform = Platform::OSXEditor;
    bool authorTools = false;

    /// Outside services: HTTPS, or HTTP on loopback. Empty when unset. The two base addresses end in no slash.
    QUrl serverUrl;
    QUrl geoIpUrl;
    QUrl weChatUrl;

    QString apiKey;
    QString weChatAppId;
    QString weChatSecret;
    /// When unset it is made at random on the first start and kept in the data folder, readable by the user alone.
    QString savePassword;
    /// The password is the one kept in the data folder, not a setting of the user's.
    bool savePasswordIsKept = false;

    /// The percent-encoded search text is appended to these.
    QUrl chineseSearchUrl;
    QUrl internationalSearchUrl;
    QUrl storePageUrl;
    QUrl storeReviewUrl;

    /// The folder that load() gives as dataDir, made when it is missing, without writing anything in it.
    static QString preparedDataDir();
    static Settings load();
    /// The settings of this run, loaded on first use.
    static const Settings& current();
    static void reload();

    bool usesLocalServer() const;
    QString dataFile(const QString& name) const { return dataDir + u'/' + name; }
};

} // namespace zelmora
