/*
 * Plays whole account journeys against a local server in the same process: signing in by device,
 * WeChat or Apple, consent, signing out, deactivation, feedback and settings. The fixture's
 * helpers write the country to the preferences file, start the app and walk to the account page,
 * after which the tests tap controls and read back toasts, texts, the log and the requests that
 * the server received. Calling start again within a test works as a restart, so whatever must
 * outlast a run is checked after a second start. Platform, language and country are set before the
 * start that they are meant for.
 */
#include "account/AccountView.h"
#include "platform/Language.h"
#include "platform/device/Device.h"
#include "platform/signin/LocalStandIn.h"
#include "platform/ui/Canvas.h"
#include "support/AppTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>

namespace zelmora {
namespace {

using Mood = LocalServer::Mood;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class AccountsTest : public AppTest {
protected:
    // Every category at every level, so that no credential slips out through a library's own lines either. The local
    // server runs in this process too, and its library writes out every request that it receives; that is the
    // receiving side's log, as WeChat's and Apple's are theirs.
    AccountsTest() { QLoggingCategory::setFilterRules("*=true\nqt.httpserver*=false"); }
    // The filter rules hold for the whole process, so they are put back for the tests that follow.
    ~AccountsTest() override { QLoggingCategory::setFilterRules("zelmora=true"); }

    // Writes the file through a Preferences object of its own, so each test calls it before the
    // start that should see the country.
    void liveIn(const QString& country) { Preferences(dataFile("Preferences.json")).setString("country", country); }

    // Leaves the app on the account page. The consent question shows only for some platforms and
    // languages, and only until it has been agreed to, hence the check. Called a second time in a
    // test, it serves as a restart with the saved data still in place.
    void startInChina()
    {
        liveIn("CN");
        start();
        if (sees("agreeButton"))
            app().tap("agreeButton");
        app().tap("accountButton");
    }

    void askWeChat()
    {
        // After a refused or failed attempt the sign-in page is still open with its agreements
        // ticked. Going through these taps again would turn the toggle back off, so they are left
        // out when the button is already in sight.
        if (!sees("wxLoginButton")) {
            app().tap("userNickname");
            app().tap("AgreementsToggle");
        }
        app().tap("wxLoginButton");
    }

    void signInWithWeChat()
    {
        askWeChat();
        app().tap("allowButton");
    }

    // Reads the latest request of that action, so there must have been at least one. A member that
    // is absent or is not a JSON string comes back empty; comparing with "1", for example, also
    // proves that the number was sent as a string.
    QString sent(const QString& action, const QString& member)
    {
        return server().requests(action).last().json().value(member).toString();
    }

    // Looks for each secret both as it is and percent-encoded, since one that travels in an
    // address would be logged in the second form, with "&" as "%26". An empty secret is found in
    // every text, so a value that was never sent fails the check and does not slip through it.
    void expectNotLogged(const QStringList& secrets)
    {
        const QString everything = log().join('\n');
        for (const QString& secret : secrets) {
            EXPECT_FALSE(everything.contains(secret)) << secret.toStdString();
            EXPECT_FALSE(everything.contains(QUrl::toPercentEncoding(secret))) << secret.toStdString();
        }
    }
};

// Both values are set in the constructor, before a test body can call start. std::get picks them
// by type, which works because the two types of the tuple differ.
class Accounts : public AccountsTest, public testing::WithParamInterface<std::tuple<Platform, Language>> {
protected:
    Accounts()
    {
        setPlatform(std::get<Platform>(GetParam()));
        setLanguage(std::get<Language>(GetParam()));
    }
};
// Three platforms by two languages make six runs of each test of this suite. The last argument
// builds the name of a run from both values, because GoogleTest needs a different name for each.
INSTANTIATE_TEST_SUITE_P(, Accounts,
                         testing::Combine(testing::Values(Platform::OSXEditor, Platform::Android,
                                                          Platform::IPhonePlayer),
                                          testing::Values(Language::English, Language::Chinese)),
                         [](const auto& info) {
                             return platformName(std::get<Platform>(info.param)).toStdString()
                                    + testing::PrintToString(std::get<Language>(info.param));
                         });

TEST_P(Accounts, OutsideChinaTheDeviceSignsItselfInOnce)
{
    liveIn("US");
    start();
    if (isChinese()) {
        EXPECT_EQ(App::signedInUser(), nullptr) << "a Chinese system counts as China";
        return;
    }
    ASSERT_NE(App::signedInUser(), nullptr);
    EXPECT_EQ(App::signedInUser()->open_id_type, User::kDeviceLogin);
    const QString id = App::signedInUserID();

    // The second start has to find the user that the first one saved: the same ID goes out with
    // log_event, and the server has still seen just one device login.
    start();
    app().tap("accountButton");
    EXPECT_EQ(textOf("appNameTItle"), "Zelmora");
    EXPECT_EQ(sent("log_event", "user_id"), id);
    EXPECT_THAT(server().requests("deviceuniqueidentifier_login"), SizeIs(1));
    expectNotLogged({Device::uniqueIdentifier()});
}

TEST_P(Accounts, AWeChatUserIsDeniedGrantedRestoredAndLoggedOut)
{
    startInChina();
    askWeChat();
    app().tap("denyButton");
    EXPECT_EQ(toast(), localized("登录失败 ERR_AUTH_DENIED，请稍后重试!",
                                 "Login failed ERR_AUTH_DENIED, please try again later!"));
    EXPECT_EQ(App::signedInUser(), nullptr);

    signInWithWeChat();
    EXPECT_EQ(toast(), localized("登录成功!", "Login success!"));
    EXPECT_EQ(textOf("userNickname"), "本地微信用户");

    // Reads the raw bytes of the save file. Neither the values of the user nor the member name
    // "user_id" may be legible in them.
    QFile saveFile(App::saveFileSettings->path());
    ASSERT_TRUE(saveFile.open(QIODevice::ReadOnly));
    const QByteArray stored = saveFile.readAll();
    for (const char* readable : {"本地微信用户", "local-wechat-user", "user_id"})
        EXPECT_FALSE(stored.contains(readable)) << readable;

    // Nobody signs in after this restart, so the name and the avatar must come from what was kept.
    startInChina();
    EXPECT_EQ(textOf("userNickname"), "本地微信用户");
    EXPECT_EQ(App::gameObjectManager->accountView->headPhoto->texture().size(), QSize(132, 132)) << "the avatar";

    app().tap("settingsButton");
    app().tap("logoutButton");
    app().tap("okButton");
    EXPECT_FALSE(sees("logoutButton"));
    // Starting again shows that logging out also removed the saved user, not just the one in
    // memory.
    startInChina();
    EXPECT_EQ(textOf("userNickname"), localized("点我立即登录", "Click to Login"));

    const auto exchange =
        std::ranges::find(server().requests(), "/sns/oauth2/access_token", &LocalServer::Request::path);
    // The code is taken fully decoded because expectNotLogged() does the encoding itself; handing
    // it over encoded would leave the plain form unsearched.
    expectNotLogged({Settings::current().weChatSecret, exchange->query.queryItemValue("code", QUrl::FullyDecoded),
                     sent("wechat_login", "access_token")});
}

// Varies the language alone, since the platform makes no difference to what is checked here.
class AccountsOnAFullDisk : public AccountsTest, public testing::WithParamInterface<Language> {
protected:
    AccountsOnAFullDisk() { setLanguage(GetParam()); }
};
IN_BOTH_LANGUAGES(AccountsOnAFullDisk);

TEST_P(AccountsOnAFullDisk, ASignInThatCannotBeKeptIsToldAsAFailure)
{
    startInChina();
    // The file is written beside the old one first; with its name taken, the write fails as on a full disk.
    const QString inTheWay = App::saveFileSettings->path() + ".zelmora-new";
    ASSERT_TRUE(QDir().mkdir(inTheWay));
    signInWithWeChat();
    EXPECT_EQ(toast(), localized("登录失败，请稍后重试!", "Login failed, please try again later!"));
    // The server has accepted the user by now, but one that cannot be saved must not stay signed
    // in for this run either.
    EXPECT_EQ(App::signedInUser(), nullptr);
    EXPECT_TRUE(sees("wxLoginButton")) << "the sign-in page stays open to try again";

    // With the directory gone the same page must work again without a restart; the start after it
    // proves that the file was really written this time.
    QDir().rmdir(inTheWay);
    signInWithWeChat();
    EXPECT_EQ(toast(), localized("登录成功!", "Login success!"));
    startInChina();
    EXPECT_EQ(textOf("userNickname"), "本地微信用户");
}

TEST_P(Accounts, AnAppleUserKeepsTheNameOfTheFirstSignIn)
{
    startInChina();
    app().tap("userNickname");
    // Android offers no Apple button, so the journey ends here for its two runs.
    if (App::platform == Platform::Android) {
        EXPECT_FALSE(sees("signInWithAppleButton"));
        return;
    }
    app().tap("signInWithAppleButton");
    app().tap("denyButton");
    EXPECT_EQ(toast(), localized("登录失败，请稍后重试!", "Login failed, please try again later!"));

    const QString name = localized("林小岚", "LocalLifter");
    // Apple hands over a name in the first round and an empty one in the second. The page must
    // show the same name both times, so in the second round it cannot come from the request.
    for (const QString& nameFromApple : {name, QString("")}) {
        app().tap("signInWithAppleButton");
        app().tap("allowButton");
        EXPECT_EQ(sent("apple_login", "fullname"), nameFromApple);
        EXPECT_EQ(textOf("userNickname"), name);
        App::gameObjectManager->accountView->signOut();
        // Opens the sign-in page again for the next round, and after the last round does no harm
        // to the check below.
        app().tap("userNickname");
    }
    expectNotLogged({sent("apple_login", "identity_token")});
}

TEST_P(Accounts, DeactivationNeedsTheRightSignature)
{
    startInChina();
    signInWithWeChat();
    toast();
    app().tap("settingsButton");
    // Asks for deactivation from the settings page, which must still be open for the second call.
    // The log is searched before the toast is returned, with whichever key App::MyApiKey holds
    // during that call.
    const auto deactivate = [&] {
        app().tap("deactivateUserButton");
        app().tap("okButton");
        expectNotLogged({sent("deactivate_user", "user_key"), App::MyApiKey});
        return toast();
    };

    // Swaps in a wrong key and keeps the right one for the second attempt. The refusal must leave
    // the user signed in, or there would be nobody left to deactivate.
    const QString key = std::exchange(App::MyApiKey, "another key");
    EXPECT_EQ(deactivate(), localized("注销用户失败！", "Deactivate user failed, please try again later!"));
    EXPECT_NE(App::signedInUser(), nullptr);

    App::MyApiKey = key;
    EXPECT_EQ(deactivate(), localized("注销用户成功！", "Deactivate user success!"));
    EXPECT_EQ(App::signedInUser(), nullptr);
    // The user must be gone from the save file as well, or the next start would bring them back.
    EXPECT_FALSE(App::saveFileSettings->has("user"));
}

TEST_P(Accounts, OnlyAChineseAndroidMustConsentAndDecliningQuits)
{
    start();
    const bool mustConsent = App::platform == Platform::Android && isChinese();
    ASSERT_EQ(sees("agreeButton"), mustConsent);
    // This holds on all six combinations, also on those that never show the question.
    EXPECT_FALSE(services().analytics.isCollecting());
    if (!mustConsent)
        return;

    app().tap("disagreeButton");
    EXPECT_TRUE(services().lifecycle.hasQuit());
    // Declining is not remembered as an answer: the next start asks again. Agreeing is, so the
    // start after that goes by without the question.
    start();
    app().tap("agreeButton");
    EXPECT_TRUE(services().analytics.isCollecting());
    start();
    EXPECT_FALSE(sees("agreeButton"));
}

TEST_P(Accounts, TheAgreementGateStandsBeforeWeChatExceptOnIPhone)
{
    startInChina();
    app().tap("userNickname");
    app().tap("wxLoginButton");
    // There are three outcomes with the agreements left unticked: an iPhone goes straight on to
    // WeChat, the others show a toast in English, and in Chinese they open a question with two
    // buttons.
    if (App::platform == Platform::IPhonePlayer) {
        EXPECT_TRUE(sees("allowButton"));
    } else if (!isChinese()) {
        EXPECT_EQ(toast(), "Please read the agreements confirm！");
        EXPECT_FALSE(sees("allowButton"));
    } else {
        app().tap("disagreeButton");
        // The same button that quits the app at the first start merely closes the question here,
        // and the user can tap the WeChat button again.
        EXPECT_FALSE(services().lifecycle.hasQuit());
        app().tap("wxLoginButton");
        app().tap("agreeButton");
        EXPECT_TRUE(sees("allowButton"));
    }
}

// Compares the toast's rectangle with that of each tappable control on the screen, in two window
// sizes, because the layout and with it the free room depend on the window. Controls that cannot
// be tapped may lie beneath it.
TEST_F(AccountsTest, TheToastOnTheSignInPageLeavesItsButtonsClear)
{
    liveIn("CN");
    for (const QSize window : {Scene::kPhoneWindow, QSize(540, 1200)}) {
        start(window);
        app().tap("accountButton");
        app().tap("starButton");
        const auto toast = app().findByName("toastText");
        ASSERT_TRUE(toast) << "a page that needs a user opens it with a toast";
        for (const SeenControl& control : app().screen()) {
            if (control.isTappable) {
                EXPECT_FALSE(control.rect.intersects(toast->rect))
                    << control.name.toStdString() << " in a window " << window.height() << " high";
            }
        }
    }
}

TEST_F(AccountsTest, AServerThatFailsOrTalksNonsenseSignsNobodyIn)
{
    for (const Mood mood : {Mood::Failing, Mood::Nonsense, Mood::Empty}) {
        // The mood is set before the start because outside China the device tries to sign in
        // during the start itself.
        server().setMood(mood);
        liveIn("US");
        start();
        EXPECT_EQ(App::signedInUser(), nullptr);

        startInChina();
        signInWithWeChat();
        // The failed WeChat attempt leaves the sign-in page open, so Apple can be tried from it at
        // once. Each mood thus meets all three ways of signing in.
        app().tap("signInWithAppleButton");
        app().tap("allowButton");
        EXPECT_EQ(App::signedInUser(), nullptr);
        EXPECT_FALSE(App::saveFileSettings->has("user"));
    }
}

TEST_F(AccountsTest, AReplyWithAMissingOrMistypedMemberSignsNobodyIn)
{
    const QJsonObject whole{{"success", true},       {"is_user_exist", false},   {"user_id", 7},
                            {"liked_exercises", ""}, {"disliked_exercises", ""}, {"favorite_exercises", "2662840"}};
    QJsonObject reply;
    // The handler holds a reference to the reply, so each change to the variable below shows in
    // the next answer without a new handler.
    server().onAction("deviceuniqueidentifier_login", [&](const QJsonObject&) { return reply; });
    liveIn("US");

    // Each entry spoils one member: text in place of true, text or a fraction in place of a whole
    // number, a number in place of text. Inserting an undefined value into a QJsonObject removes
    // the key, which makes the missing member.
    const std::pair<const char*, QJsonValue> kFlaws[] = {
        {"success", "true"},    {"user_id", "7"}, {"user_id", 7.5}, {"is_user_exist", QJsonValue::Undefined},
        {"liked_exercises", 1},
    };
    for (const auto& [member, value] : kFlaws) {
        // Starts from the whole reply each time, so that one flaw does not carry over into the
        // next case.
        reply = whole;
        reply.insert(member, value);
        start();
        EXPECT_EQ(App::signedInUser(), nullptr) << member;
    }
    // The unspoilt reply does sign in, which shows that the refusals above came from the flaws. It
    // has to be last: a user saved by it would be signed in at later starts whatever the reply.
    reply = whole;
    start();
    ASSERT_NE(App::signedInUser(), nullptr);
    EXPECT_EQ(App::signedInUser()->favoriteExercises, "2662840");
}

TEST_F(AccountsTest, WhatWeChatHandsOverTravelsAndShowsAsItIs)
{
    // A code or a token may hold anything that means something in an address, and a name or a message markup.
    const QString code = "c&d=e+f#g %";
    const QJsonObject grant{{"access_token", "t&k=1+2#x"}, {"openid", "o/p?q=r&s"}};
    // Starts as WeChat's error answer and is replaced further down by a real profile; the handler
    // sees the change because it captures by reference.
    QJsonObject profile{{"errcode", 45011}, {"errmsg", "<b>busy</b> & retry"}};
    server().onGet("/sns/oauth2/access_token", [&](const QUrlQuery&) { return grant; });
    server().onGet("/sns/userinfo", [&](const QUrlQuery&) { return profile; });
    server().onAction("wechat_login", [](const QJsonObject&) {
        return QJsonObject{{"success", true},       {"is_user_exist", false},   {"user_id", 9},
                           {"liked_exercises", ""}, {"disliked_exercises", ""}, {"favorite_exercises", ""}};
    });
    // Goes through all requests and keeps the query of the last one with this path, or an empty
    // query if there was none.
    const auto lastQuery = [&](const QString& path) {
        QUrlQuery query;
        for (const LocalServer::Request& request : server().requests())
            query = request.path == path ? request.query : query;
        return query;
    };
    startInChina();
    auto* weChat = App::gameObjectManager->UICameraCanvas->findChild<LocalStandIn*>();
    // Delivers the code the way a callback from WeChat would arrive, without the allow button, so
    // that the test can choose the code; the wait lets the requests that follow be answered.
    const auto authorise = [&] {
        weChat->onMessage.run("WXLoginCallBack", code);
        app().wait(1);
    };

    authorise();
    // Put into the address unencoded, the code would end at its first "&" and arrive as "c".
    EXPECT_EQ(lastQuery("/sns/oauth2/access_token").queryItemValue("code", QUrl::FullyDecoded), code);
    const QUrlQuery profileQuery = lastQuery("/sns/userinfo");
    EXPECT_EQ(profileQuery.queryItemValue("access_token", QUrl::FullyDecoded), grant["access_token"].toString());
    EXPECT_EQ(profileQuery.queryItemValue("openid", QUrl::FullyDecoded), grant["openid"].toString());
    EXPECT_EQ(toast(), "<b>busy</b> & retry");
    EXPECT_EQ(App::signedInUser(), nullptr);

    // The odd size serves as a mark: a head photo of 77 by 77 would mean that the app had opened
    // the local file named in the profile.
    QImage face(77, 77, QImage::Format_RGB32);
    face.fill(Qt::red);
    ASSERT_TRUE(face.save(dataFile("face.png")));
    profile = {{"unionid", "u1"},
               {"nickname", "<b>Lin</b>"},
               {"sex", 1},
               {"headimgurl", QUrl::fromLocalFile(dataFile("face.png")).toString()}};
    authorise();
    EXPECT_EQ(toast(), "Login success!");
    EXPECT_EQ(textOf("userNickname"), "<b>Lin</b>");
    EXPECT_EQ(sent("wechat_login", "sex"), "1");
    EXPECT_NE(App::gameObjectManager->accountView->headPhoto->texture().size(), face.size()) << "read from a file";
}

TEST_F(AccountsTest, EachUserGetsBackTheirOwnMarksAtSignIn)
{
    startInChina();
    signInWithWeChat();
    const qint64 weChatUser = App::signedInUser()->user_id;
    // Writes the marks straight into the server's database, for the WeChat user alone. The Apple
    // user who signs in next must see none of them.
    server().database().run("INSERT INTO exercise_mark VALUES (?, 6602373, 'favorite'), (?, 5749878, 'like')",
                            {weChatUser, weChatUser});
    App::gameObjectManager->accountView->signOut();

    app().tap("userNickname");
    app().tap("signInWithAppleButton");
    app().tap("allowButton");
    ASSERT_NE(App::signedInUser(), nullptr);
    EXPECT_EQ(App::signedInUser()->favoriteExercises, "");
    App::gameObjectManager->accountView->signOut();

    // Signing in again must lead to the same user ID and fetch the marks, which were added after
    // the first sign-in and so were not in its reply.
    startInChina();
    signInWithWeChat();
    ASSERT_NE(App::signedInUser(), nullptr);
    EXPECT_EQ(App::signedInUser()->user_id, weChatUser);
    EXPECT_EQ(App::signedInUser()->favoriteExercises, "6602373");
    EXPECT_EQ(App::signedInUser()->likedExercises, "5749878");
}

TEST_F(AccountsTest, TheLocalServerRefusesAProofSignedWithAnotherKey)
{
    startInChina();
    // Changed only once the app is running, so that the app signs with one key and the server
    // checks with another.
    qputenv("ZELMORA_API_KEY", "the server's key has changed");
    app().tap("userNickname");
    app().tap("signInWithAppleButton");
    app().tap("allowButton");
    EXPECT_EQ(toast(), "Login failed, please try again later!");
    EXPECT_EQ(App::signedInUser(), nullptr);
}

TEST_F(AccountsTest, TheLocalServerRefusesWeChatProofsThatItDidNotIssue)
{
    startInChina();
    auto* weChat = App::gameObjectManager->UICameraCanvas->findChild<LocalStandIn*>();
    weChat->onMessage.run("WXLoginCallBack", "local-wechat-user.forged");
    app().wait(1);
    EXPECT_EQ(toast(), "invalid code");

    // Even with a profile to go with it, a token that was not issued signs nobody in.
    server().onGet("/sns/oauth2/access_token", [](const QUrlQuery&) {
        return QJsonObject{{"access_token", "local-wechat-user.forged"}, {"openid", "local-wechat-user"}};
    });
    server().onGet("/sns/userinfo", [](const QUrlQuery&) {
        return QJsonObject{{"unionid", "union-local-wechat-user"}, {"nickname", "Lin"}, {"headimgurl", ""}, {"sex", 0}};
    });
    weChat->onMessage.run("WXLoginCallBack", "any code");
    app().wait(1);
    EXPECT_EQ(toast(), "Login failed, please try again later!");
    EXPECT_EQ(App::signedInUser(), nullptr);
}

TEST_F(AccountsTest, WithAnotherServerThereAreNoStandIns)
{
    qunsetenv("ZELMORA_SERVER_URL");
    startInChina();
    askWeChat();
    app().tap("signInWithAppleButton");
    EXPECT_FALSE(sees("allowButton"));
}

TEST_F(AccountsTest, FeedbackGoesToTheStoreOnAnIPhoneAndOnAnAndroidOutsideChina)
{
    const QUrl storePage("https://store.example/zelmora");
    const QUrl reviewPage("https://store.example/zelmora/write-review");
    qputenv("ZELMORA_STORE_PAGE_URL", storePage.toEncoded());
    qputenv("ZELMORA_STORE_REVIEW_URL", reviewPage.toEncoded());
    // Runs however the test ends, so the two addresses do not reach the tests that follow.
    const auto forgetStores = qScopeGuard([] {
        qunsetenv("ZELMORA_STORE_PAGE_URL");
        qunsetenv("ZELMORA_STORE_REVIEW_URL");
    });

    // An Android gets the store page only if both country and language are not Chinese; one of the
    // two is enough for the form. The iPhone gets its review page even in China, and the editor
    // gets the form.
    const struct {
        Platform platform;
        const char* country;
        Language language;
        QUrl page; // None for the form.
    } kCases[] = {
        {Platform::IPhonePlayer, "CN", Language::Chinese, reviewPage},
        {Platform::Android, "US", Language::English, storePage},
        {Platform::Android, "US", Language::Chinese, {}},
        {Platform::Android, "CN", Language::English, {}},
        {Platform::OSXEditor, "US", Language::English, {}},
    };
    for (const auto& [platform, country, language, page] : kCases) {
        setPlatform(platform);
        setLanguage(language);
        liveIn(country);
        start();
        if (sees("agreeButton"))
            app().tap("agreeButton");
        app().tap("accountButton");
        // The list of addresses grows over the whole loop, so each case counts from where the one
        // before it stopped.
        const qsizetype browsed = browsedAddresses().size();
        app().tap("FeedbackButton");
        const std::string where = platformName(platform).toStdString() + " in " + country;
        EXPECT_EQ(sees("feedBackOKButton"), page.isEmpty()) << where;
        EXPECT_EQ(browsedAddresses().size(), browsed + (page.isEmpty() ? 0 : 1)) << where;
        // A missing address has already been reported above; the check keeps last() from being
        // called on an empty list.
        if (!page.isEmpty() && browsedAddresses().size() > browsed) {
            EXPECT_EQ(browsedAddresses().last(), page) << where;
        }
    }
}

class AccountPages : public AccountsTest, public testing::WithParamInterface<Language> {
protected:
    AccountPages() { setLanguage(GetParam()); }
};
IN_BOTH_LANGUAGES(AccountPages);

TEST_P(AccountPages, FeedbackSucceedsOnlyWhenTheServerHasTakenIt)
{
    startInChina();
    app().tap("FeedbackButton");
    app().tap("feedBackOKButton");
    EXPECT_EQ(toast(), localized("请输入你的意见！", "Please enter your feedBack!"));
    // Empty feedback is turned down in the app itself, before any request is made.
    EXPECT_THAT(server().requests("feedback"), IsEmpty());

    app().tap("feedBackContentInputField");
    app().type("<b>深蹲</b> \"100%\"");
    server().setMood(Mood::Failing);
    app().tap("feedBackOKButton");
    EXPECT_EQ(toast(), localized("提交失败，请稍后重试!", "Submit failed, please try again later!"));
    // What was typed must survive the failure, since the second attempt below sends it without
    // typing it again.
    EXPECT_EQ(textOf("feedBackContentInputField"), "<b>深蹲</b> \"100%\"");

    server().setMood(Mood::Working);
    app().tap("feedBackOKButton");
    EXPECT_EQ(toast(), localized("提交成功！", "Submit success!"));
    EXPECT_FALSE(sees("feedBackOKButton"));
    // Compares the raw body, so the order of the members counts too. With nobody signed in the
    // user ID is "0"; the quotes are escaped, while the tags and the Chinese characters go out
    // unchanged.
    EXPECT_EQ(server().requests("feedback").last().body,
              R"({"user_id":"0","email":"","feedback":"<b>深蹲</b> \"100%\""})");
}

TEST_P(AccountPages, AnEmojiTypedIntoTheFeedbackIsDrawnInColour)
{
    // The grinning face is one of those that a black-outline font also holds.
    const auto colouredPixelsIn = [](const QImage& picture) {
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Adds 1 for a pixel that is both strongly coloured and bright, on scales up to
                // 255. Pure red has 255 for both and counts; black, white and grey have a
                // saturation of 0 and do not.
                coloured += pixel.hsvSaturation() > 128 && pixel.value() > 128;
            }
        }
        return coloured;
    };
    startInChina();
    app().tap("FeedbackButton");
    app().tap("feedBackContentInputField");
    app().type("很好 Great");
    app().tap("feedBackEmailInputField"); // so that the amber cursor leaves the field looked at
    // Plain text must give exactly 0, or the count after the emoji would prove nothing.
    EXPECT_EQ(colouredPixelsIn(pictureOf("feedBackContentInputField")), 0);

    app().tap("feedBackContentInputField");
    app().type(" 😀");
    app().tap("feedBackEmailInputField");
    EXPECT_GT(colouredPixelsIn(pictureOf("feedBackContentInputField")), 50);
    EXPECT_EQ(textOf("feedBackContentInputField"), "很好 Great 😀");
}

TEST_P(AccountPages, TheSettingsLeadToThePolicyAndToSharing)
{
    startInChina();
    app().tap("settingsButton");
    app().tap("privacyPolicyButton");
    EXPECT_TRUE(textOf("webPage").startsWith(localized("泽岚健身用户隐私协议", "Zelmora Privacy Policy")));
    app().tap("toolbarCloseButton");

    app().tap("AboutUsButton");
    app().tap("shareToTimelineButton");
    app().tap("allowButton");
    EXPECT_THAT(log(), Contains("WechatShareToTimeline was allowed"));
}

} // namespace
} // namespace zelmora
