/*
 * Checks how settings are gathered from defaults, the settings file and the environment, and what
 * is made in the data folder. Each test prepares the folder and the variables first and then
 * loads, because a loaded Settings object is a snapshot. The list of complaints shows whether a
 * bad value was reported, and how often.
 */
#include "platform/Settings.h"

#include "ServiceTest.h"
#include "platform/device/Device.h"

#include <QDir>

#include <sys/stat.h>

namespace zelmora {
namespace {

using SettingsTest = ServiceTest;

TEST_F(SettingsTest, NothingSetMeansTheDesktopWithoutAServerOrASecret)
{
    const Settings settings = Settings::load();
    EXPECT_EQ(platformName(settings.platform), "OSXEditor");
    EXPECT_TRUE(settings.serverUrl.isEmpty() && settings.apiKey.isEmpty() && settings.storePageUrl.isEmpty());
    EXPECT_FALSE(settings.usesLocalServer());
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(SettingsTest, AVariableOverridesTheFile)
{
    // The address stands in both places and the variable wins, while the platform and the key
    // still come from the file. The comma has to stay part of the key instead of splitting it into
    // a list.
    writeFile(folder.filePath("settings.ini"), "platform=Android\napi_key=a,b\nserver_url=https://example.org\n");
    qputenv("ZELMORA_SERVER_URL", "http://127.0.0.1:8080/");
    const Settings settings = Settings::load();
    EXPECT_EQ(settings.platform, Platform::Android);
    EXPECT_EQ(settings.apiKey, "a,b");
    // The slash at the end of the variable's value is gone.
    EXPECT_EQ(settings.serverUrl.toString(), "http://127.0.0.1:8080");
    EXPECT_TRUE(settings.usesLocalServer());
}

TEST_F(SettingsTest, AFileFarLargerThanAnySettingsIsNotReadAtAll)
{
    // The valid first line is followed by 2 MiB of filler, so reading just the start of the file
    // would give Android and fail the test.
    writeFile(folder.filePath("settings.ini"), "platform=Android\n" + QByteArray(2 << 20, '#'));
    EXPECT_EQ(Settings::load().platform, Platform::OSXEditor);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("is ignored: it is larger than")));
}

TEST_F(SettingsTest, AMalformedSettingGivesOneLineThatNamesItAndCountsAsUnset)
{
    for (const auto& [name, value] : {std::pair{"ZELMORA_PLATFORM", "Toaster"},
                                      {"ZELMORA_AUTHOR_TOOLS", "perhaps"},
                                      {"ZELMORA_SERVER_URL", "http://example.org"},
                                      {"ZELMORA_SERVER_URL", "http://127.0.0.1.example.org"},
                                      {"ZELMORA_SERVER_URL", "file:///etc/passwd"},
                                      {"ZELMORA_SERVER_URL", "not an address"}}) {
        complaints.clear();
        qputenv(name, value);
        const Settings settings = Settings::load();
        // Unset before the checks, so that the next round has one bad variable again.
        qunsetenv(name);
        EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr(name))) << value;
        EXPECT_TRUE(settings.serverUrl.isEmpty() && settings.platform == Platform::OSXEditor && !settings.authorTools);
    }
}

TEST_F(SettingsTest, ThePasswordAndTheDeviceIdentifierAreMadeOncePerDataFolder)
{
    const auto secrets = [] {
        // Reloading drops what is held in memory, so equal results must come from the data folder.
        Settings::reload();
        return std::pair(Settings::current().savePassword, Device::uniqueIdentifier());
    };
    const auto first = secrets();
    EXPECT_EQ(secrets(), first);
    EXPECT_TRUE(isPrivate(folder.filePath("save-password")));

    qputenv("ZELMORA_DATA_DIR", folder.filePath("other").toUtf8());
    EXPECT_NE(secrets().first, first.first);
    EXPECT_NE(secrets().second, first.second);
}

TEST_F(SettingsTest, TheDataFolderAndTheParentsThatItMakesAreTheUsersAlone)
{
    const auto mode = [&](const char* name) {
        // Zeroed, so that a failed stat gives mode 0, which matches no expectation below.
        struct stat status {};
        ::stat(QFile::encodeName(folder.filePath(name)).constData(), &status);
        return status.st_mode & 0777;
    };
    // The mode is set explicitly afterwards, since the umask would otherwise decide it.
    QDir().mkpath(folder.filePath("shared"));
    ::chmod(QFile::encodeName(folder.filePath("shared")).constData(), 0755);
    qputenv("ZELMORA_DATA_DIR", folder.filePath("shared/made/data").toUtf8());

    EXPECT_EQ(Settings::preparedDataDir(), folder.filePath("shared/made/data"));
    EXPECT_EQ(mode("shared/made"), 0700);
    EXPECT_EQ(mode("shared/made/data"), 0700);
    EXPECT_EQ(mode("shared"), 0755) << "a folder that was there is left as it was";
}

} // namespace
} // namespace zelmora
