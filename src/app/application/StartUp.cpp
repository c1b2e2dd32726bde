/*
 * Sets the application object up, finds the country and runs the start-up tasks. The constructor
 * opens the encrypted save file and connects the lifecycle handlers; Start then takes the country
 * from the preferences or asks a geo-IP service, whose answer may come after Start has returned.
 * Once the analytics service has answered, two tasks spread their work over several frames and
 * finish by setting isInitDataDone and isInitModelDone.
 */
#include "app/FitnessApplication.h"

#include "account/AccountView.h"
#include "app/GameObjectManager.h"
#include "app/server/Server.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/process/Services.h"
#include "platform/stage/Stage.h"
#include "training/programs/data/RecommendProgramData.h"

#include <QUrlQuery>

namespace zelmora {

namespace {

constexpr int kSessionIdLength = 30;
constexpr auto kCountryPreference = "country";
constexpr auto kUnknownCountry = "unkown";
constexpr auto kFallbackCountry = "CN";

// The query is built from the configured address, so items already in it are kept and lang is
// added to them.
QUrl geoIpAddress()
{
    QUrl address = Settings::current().geoIpUrl;
    QUrlQuery query(address);
    query.addQueryItem("lang", "zh-CN");
    address.setQuery(query);
    return address;
}

} // namespace

FitnessApplication::FitnessApplication(QObject* parent) : Component(parent)
{
    logInfo("FitnessApplication creation begins, time: ", logTimestamp());
    const Settings& settings = Settings::current();
    m_encryptedSaveFile = std::make_unique<SaveFile>(settings.dataFile("SaveFileEncryption.bin"), settings.savePassword,
                                                     settings.savePasswordIsKept);
    // A plain pointer to the file that m_encryptedSaveFile owns, so it must not be used after this
    // object is gone.
    saveFileSettings = m_encryptedSaveFile.get();
    MyApiKey = settings.apiKey;
    platform = settings.platform;
    isTTSAvailable = platform != Platform::Android;
    followLifecycle();
    logInfo("FitnessApplication creation ends, time: ", logTimestamp());
}

// Resets state such as the country, which other code reads as App::country without an instance, so
// that none of it carries over into a later instance. The page is only forgotten here, since the
// canvas owns it.
FitnessApplication::~FitnessApplication()
{
    ExerciseManager::endRun();
    country.clear();
    webView = nullptr;
    PageIndex = kNoPage;
    isInitDataDone = isInitModelDone = false;
    isExercisePanelViewShow = isBottomWebviewShow = isWorkoutRoutineDoing = false;
}

QString FitnessApplication::getLanguage()
{
    return localized("CN", "EN");
}

// Either condition is enough. While the geo-IP answer is awaited, country holds kUnknownCountry,
// which does not contain CN, so isChinese() alone decides.
bool FitnessApplication::isChineseAudience()
{
    return country.contains("CN") || isChinese();
}

void FitnessApplication::Start()
{
    logInfo("FitnessApplication start begins, time: ", logTimestamp());
    // Set before anything is reported, because LogEvent sends it with each event.
    sessionID = RandomString(kSessionIdLength);
    guarded(FetchCountry);
    logInfo("After FetchCountry, country:", country);

    services().analytics.initialise("production", [this](bool ok) {
        // The app goes on without it: no model would show, and no workout be saved, until the tasks have run.
        if (!ok)
            logError("The analytics service could not be initialised");
        startTask(InitData());
        startTask(InitModelData());
        checkSomething();
        logInfo("FitnessApplication start ends, time: ", logTimestamp());
    });
}

void FitnessApplication::FetchCountry()
{
    // A preference that was never stored reads as kUnknownCountry and leads to the request.
    country = services().preferences.getString(kCountryPreference, kUnknownCountry);
    if (country == kUnknownCountry) {
        services().http.get(geoIpAddress(), onCountryAnswer);
        return;
    }
    country = country.trimmed();
    UpdateUIAndDataAfterFetchCountry();
    logInfo("--------------Current country: ", country, "--------------");
}

void FitnessApplication::onCountryAnswer(const HttpResult& result)
{
    // Cleared first, so that a failed request, a body that is not JSON and a missing countryCode
    // all end in the fallback below.
    country.clear();
    if (server::succeeded(result, server::UrlInLog::Yes)) {
        logInfo(result.url, ", response: ", result.body);
        country = result.json().value_or(QJsonObject()).value("countryCode").toString().trimmed();
        if (country.isEmpty())
            logWarning("The geo-IP answer holds no countryCode, url: ", result.url);
    }

    if (country.isEmpty()) {
        country = kFallbackCountry; // For this run only, so that the next start asks again.
    } else {
        logInfo("--------------Get New country: ", country, "--------------");
        services().preferences.setString(kCountryPreference, country);
    }
    // Reached with a found country and with the fallback alike, so the login check runs on each
    // path.
    UpdateUIAndDataAfterFetchCountry();
}

void FitnessApplication::UpdateUIAndDataAfterFetchCountry()
{
    logInfo("UpdateUIAndDataAfterFetchCountry, Country: ", country);
    gameObjectManager->accountView->checkLoginStatusWhenAppStart();
    gameObjectManager->accountView->UpdateViewByCountry();
}

// Each NextFrame gives control back to the frame loop, so that no single frame bears all the work.
// The flag comes last: once it is true, the statistics, the trained counts and the review count
// have been dealt with.
Task FitnessApplication::InitData()
{
    co_await NextFrame{};
    ExerciseManager::GetStatistics();
    co_await NextFrame{};
    RecommendProgramData::GetTrainedCount();
    co_await NextFrame{};
    AskForReview();
    co_await NextFrame{};
    isInitDataDone = true;
}

Task FitnessApplication::InitModelData()
{
    co_await NextFrame{};
    // The stage is switched on before the flag is set, so code that waits for isInitModelDone
    // finds it active.
    gameObjectManager->modelsRoot->setActive(true);
    isInitModelDone = true;
}

} // namespace zelmora
