/*
 * Starts the app under good and bad conditions, with a local server whose mood the tests switch.
 * Several starts within one test stand for successive runs over the same stored data, which shows
 * what is remembered: the country, the number of starts and whether the user was told of a damaged
 * file. Conditions such as stored files, language and mood are set before the start they are meant
 * for. The last test runs the built program as a process of its own.
 */
#include "platform/device/Device.h"
#include "support/AppTest.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace zelmora {
namespace {

using Mood = LocalServer::Mood;
using testing::Contains;

class StartUp : public AppTest {
protected:
    qsizetype countryLookups()
    {
        // The server keeps its requests across starts, so this count runs over the whole test.
        return std::ranges::count(server().requests(), "/geoip", &LocalServer::Request::path);
    }
};

TEST_F(StartUp, AFailedCountryLookupGivesChinaForThisRunOnly)
{
    // Kept so that the real test server can be put back, since the environment outlasts a single
    // start.
    const QByteArray geoIp = qgetenv("ZELMORA_GEOIP_URL");
    qputenv("ZELMORA_GEOIP_URL", "http://127.0.0.1:9/nobody-listens");
    start();
    EXPECT_EQ(App::country, "CN");

    qputenv("ZELMORA_GEOIP_URL", geoIp);
    for (const Mood mood : {Mood::Failing, Mood::Nonsense}) {
        server().setMood(mood);
        start();
        EXPECT_EQ(App::country, "CN");
    }
    server().setMood(Mood::Working);
    start();
    EXPECT_EQ(App::country, "US");
    // Failing, Nonsense and Working make one lookup each. The first start is not among them, as
    // its request never reached this server. Had a failed lookup stored its CN, the last start
    // would have had no reason to ask.
    EXPECT_EQ(countryLookups(), 3);

    start();
    EXPECT_EQ(App::country, "US");
    EXPECT_EQ(countryLookups(), 3) << "the answer is kept";
}

TEST_F(StartUp, AStoredCountryIsUsedTrimmedAndNeverLookedUpAgain)
{
    // Space at either end is cut off. An empty stored value counts as stored too: it is used as it
    // is and leads to no lookup.
    for (const auto& [stored, used] : {std::pair("HK\r\n", "HK"), std::pair(" CN", "CN"), std::pair("", "")}) {
        Preferences(dataFile("Preferences.json")).setString("country", stored);
        start();
        EXPECT_EQ(App::country, used) << stored;
    }
    EXPECT_EQ(countryLookups(), 0);
}

TEST_F(StartUp, AStallingServerHoldsNothingUp)
{
    server().setMood(Mood::Stalling);
    start();
    // The lookup has neither answered nor failed yet, so the country is not the CN that a failure
    // gives.
    EXPECT_EQ(App::country, "unkown");
    EXPECT_TRUE(App::isInitDataDone && App::isInitModelDone);
    EXPECT_TRUE(sees("createProgramButton"));
}

TEST_F(StartUp, GoesOnWhenTheAnalyticsServiceFails)
{
    // The scene is made by hand, so that the analytics service can be cut off before it starts.
    Scene scene;
    services().analytics.setReachable(false);
    scene.start();
    for (int frame = 0; frame < 10; ++frame) {
        QCoreApplication::processEvents();
        frameLoop().tick();
    }
    EXPECT_THAT(log(), Contains("The analytics service could not be initialised"));
    EXPECT_TRUE(App::isInitDataDone && App::isInitModelDone);
}

TEST_F(StartUp, AUsageEventHasItsFiveMembersInOrderAndItsChineseUnescaped)
{
    setLanguage(Language::Chinese);
    start();
    app().tap("homeButton");

    const LocalServer::Request event = server().requests("log_event").last();
    EXPECT_EQ(event.contentType, "application/json; charset=UTF-8");
    // Compared as one string, because parsed JSON would hide both the order of the members and
    // whether the Chinese was escaped.
    EXPECT_EQ(QString(event.body), R"({"user_id":"","event_name":"进入首页","device":")" + Device::model()
                                       + R"(","country":"CN","session_id":")" + App::sessionID + R"("})");
    EXPECT_THAT(App::sessionID.toStdString(), testing::MatchesRegex("[A-Z0-9]{30}"));
}

TEST_F(StartUp, TheThirdSixthAndTenthStartAskForAReview)
{
    QList<int> asking;
    for (int count = 1; count <= 11; ++count) {
        start();
        EXPECT_THAT(usageEvents(), Contains(QString("第%1次启动App").arg(count)));
        // The count must begin at zero with each start; if it ran on, every start after the third
        // would be listed too.
        if (services().storeReview.requestCount() > 0)
            asking.append(count);
    }
    EXPECT_THAT(asking, testing::ElementsAre(3, 6, 10));
}

TEST_F(StartUp, ADamagedSaveFileIsTreatedAsAbsent)
{
    setLanguage(Language::Chinese);
    QFile file(dataFile("SaveFileEncryption.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("cut short") > 0);
    file.close();

    const QString told = "部分已保存的数据已损坏，无法读取。\n原有数据保留在数据文件夹中，文件名为\n"
                         "“SaveFileEncryption.bin.damaged”。";
    start();
    EXPECT_EQ(App::signedInUser(), nullptr);
    EXPECT_EQ(textOf("contentText"), told);
    // Restarted before OK is tapped, so the message has to come again. Only the tap below settles
    // it, as the next restart shows.
    restart();
    EXPECT_EQ(textOf("contentText"), told) << "an app ended before the user saw it tells again";
    app().tap("okButton");
    EXPECT_TRUE(sees("createProgramButton"));
    restart();
    EXPECT_FALSE(sees("contentText")) << "the user is told once";
}

TEST_F(StartUp, TheProgramItselfStartsAndQuitsInGoodOrderOnSigterm)
{
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/zelmora", {});
    // Asks the test server and not the program, so an event counts once it has arrived.
    const auto hasSent = [this](const QString& event) { return usageEvents().contains(event); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasSent("第1次启动App"); }, 60'000))
        << program.readAllStandardError().data();

    program.terminate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60'000));
    // A process that the signal itself had ended would count as crashed. A normal exit with code 0
    // shows that the program handled the signal and left by its own path.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The server may still be taking in the last requests when the process is gone, so the two
    // events are waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasSent("App进入后台运行") && hasSent("退出App"); }));
}

} // namespace
} // namespace zelmora
