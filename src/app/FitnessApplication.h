#pragma once

#include "platform/Settings.h"
#include "platform/loop/Component.h"

#include <QColor>
#include <QDateTime>

#include <memory>
#include <optional>

namespace zelmora {

class AnimationManager;
class BackGestureCloseView;
class BodyPartsWorkoutPlansView;
class ButtonManager;
class CameraMovement;
class CreateWorkoutRoutineView;
class MainPanel;
class Musculo;
class RoutineDetailView;
class RoutineHistoryExerciseDataTrendView;
class RoutineTimeSpentView;
class SaveFile;
class SearchResultView;
class SpeakerManager;
class Tween;
class View;
class WebView;
struct GameObjectManager;
struct GlobalDataManager;
struct HttpResult;
struct ListViewManager;
struct User;
struct WebMessage;

/// The dock's pages, as FitnessApplication::PageIndex holds them.
enum DockPage { kNoPage, kHomePage, kExercisePage, kMusclePage, kAccountPage };

inline constexpr double kSlideSeconds = 0.2;

/// Brings the app up and then is its registry: screens reach each other, and the shell's operations, through here.
/// Each group of operations has its own source file in application/.
class FitnessApplication : public Component {
public:
    /// Scene.cpp fills the registry once it has made the components.
    explicit FitnessApplication(QObject* parent);
    ~FitnessApplication() override;

    static inline GameObjectManager* gameObjectManager = nullptr;
    static inline GlobalDataManager* globalDataManager = nullptr;
    static inline ListViewManager* listViewManager = nullptr;
    static inline ButtonManager* buttonmanager = nullptr;
    static inline AnimationManager* animationManager = nullptr;
    static inline SpeakerManager* speakerManager = nullptr;
    static inline BackGestureCloseView* backGestureCloseView = nullptr;
    static inline Musculo* musculo = nullptr;
    static inline CameraMovement* cameraMovement = nullptr;

    static inline MainPanel* mainPanel = nullptr;
    static inline BodyPartsWorkoutPlansView* bodyPartsWorkoutPlansView = nullptr;
    static inline CreateWorkoutRoutineView* createWorkoutRoutineView = nullptr;
    static inline RoutineDetailView* routineDetailView = nullptr;
    static inline SearchResultView* searchResultView = nullptr;
    static inline RoutineTimeSpentView* routineTimeSpentView = nullptr;
    static inline RoutineHistoryExerciseDataTrendView* routineHistoryExerciseDataTrendView = nullptr;

    static inline Platform platform = Platform::OSXEditor;
    static inline QString country;
    static inline QString sessionID;
    static inline QString MyApiKey;
    /// The encrypted save file.
    static inline SaveFile* saveFileSettings = nullptr;
    static inline WebView* webView = nullptr;
    static inline DockPage PageIndex = kNoPage;
    static inline bool isTTSAvailable = false;
    static inline bool isInitDataDone = false;
    static inline bool isInitModelDone = false;
    static inline bool isExercisePanelViewShow = false;
    static inline bool isBottomWebviewShow = false;
    static inline bool isWorkoutRoutineDoing = false;

    static constexpr int UpdateInterval = 3;
    static constexpr int UpdateIntervalSlow = 30;
    static constexpr auto DBName = "Quarbit";

    static inline const QColor baseColor = QColor::fromRgbF(0.9098f, 0.64314f, 0.10196f);
    static inline const QColor baseColor2 = QColor::fromRgbF(1, 0.86765f, 0.59906f);
    static inline const QColor baseColor3 = QColor::fromRgbF(0.36792f, 0.36792f, 0.36792f);
    static inline const QColor baseColor4 = QColor::fromRgbF(0.08f, 0.02f, 0, 0.22f);
    static inline const QColor baseColor5 = QColor::fromRgbF(0.59434f, 0.59434f, 0.59434f);
    static inline const QColor textGreen = QColor::fromRgbF(0.32941f, 0.78431f, 0.11765f);
    static inline const QColor transparentColor = QColor::fromRgbF(0.9098f, 0.64314f, 0.10196f, 0);
    static inline const QColor ListItemIconColor = QColor::fromRgbF(0.20784f, 0.23137f, 0.28235f);

    // StartUp.cpp

    /// "CN" or "EN". To choose between two texts, use localized().
    static QString getLanguage();
    /// Whether the country or the language is Chinese, which chooses the account page and the way to sign in.
    static bool isChineseAudience();

    // UsageEvents.cpp

    static void LogEvent(const QString& eventName);
    /// None when signed out.
    static User* signedInUser();
    /// The signed-in user's id as requests carry it; empty when signed out.
    static QString signedInUserID();
    /// Writes the signed-in user, if there is one, to the encrypted save file; false when the write failed.
    static bool saveSignedInUser();

    // Lifecycle.cpp

    static void SendNotification(const QString& title, const QString& text, double delay);

    // Slides.cpp. A target of 0 stands for the usual place: at rest when showing, off the canvas when hiding.

    using Slide = std::shared_ptr<Tween>;
    static Slide showViewFromButtom(View* view, double targetY = 0, double duration = kSlideSeconds,
                                    bool showMask = true);
    static Slide showViewFromRight(View* view, double targetX, double duration, bool backGestureClose);
    static Slide showViewFromLeft(View* view, double targetX, double duration, bool backGestureClose);
    static Slide hideViewToButtom(View* view, double targetY = 0, double duration = kSlideSeconds,
                                  bool hideMask = true);
    static void hideViewToRight(View* view, double targetX = 0, double duration = kSlideSeconds);
    static void hideViewToLeft(View* view, double targetX = 0, double duration = kSlideSeconds);

    // WebPages.cpp

    static void showWebViewWithUrl(const QUrl& url, bool safeBrowsingMode, bool fullScreen, bool updateCameraCenter);
    /// An empty `baseUrl` stands for the folder of the packaged pages.
    static void showWebViewWithString(const QString& title, const QString& htmlContent, const QUrl& baseUrl,
                                      bool updateCameraCenter, bool fullScreen);
    static void closeWebView(bool updateCameraCenter);

    // Utilities.cpp

    static QObject* FindInChildrenIncludingInactive(const QObject* go, const QString& name);
    /// Whether a finger that came down on the stage is now over a control.
    static bool IsPointerOverGameObject();
    static QString getEnglishNumber(int num);
    static QString getEnglishNumberDisplay(int num);
    static QString GetChineseNum(int num);
    static QDateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static QString UnixTimeStampToDateTimeString(double unixTimeStamp);
    static QString UnixTimeStampToDateString(double unixTimeStamp);
    static QString RandomString(int length);
    static QString MD5Hash(const QString& text);
    static void checkSomething();

private:
    // StartUp.cpp
    void Start() override;
    static void FetchCountry();
    static void onCountryAnswer(const HttpResult& result);
    static void UpdateUIAndDataAfterFetchCountry();
    static Task InitData();
    static Task InitModelData();

    // Lifecycle.cpp
    void followLifecycle();
    void onFocusLost();
    void onFocusRegained();
    static void onPause();
    static void onQuit();
    static void AskForReview();
    static bool isStartUpDone() { return isInitDataDone && isInitModelDone; }

    // WebPages.cpp
    static WebView& openWebView(bool fullScreen, bool updateCameraCenter);
    static void handleWebViewMessage(const WebMessage& message, bool updateCameraCenter);

    std::unique_ptr<SaveFile> m_encryptedSaveFile;
    /// When the focus was lost, in UTC; none while the app has it.
    std::optional<QDateTime> PauseStartTime;
};

/// The registry is named in nearly every handler, so it has a short name too.
using App = FitnessApplication;

} // namespace zelmora
