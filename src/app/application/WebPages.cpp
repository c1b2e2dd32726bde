/*
 * Shows web pages inside the app and carries out the commands that the pages send. Both show
 * methods get their view from openWebView, which registers the command names and the handlers;
 * handleWebViewMessage then looks a command up in kCommands and runs it. The webView pointer and
 * isBottomWebviewShow record the open page, and closeWebView resets both.
 */
#include "app/FitnessApplication.h"

#include "app/ButtonManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/muscles/Musculo.h"
#include "platform/Log.h"
#include "platform/process/Services.h"
#include "platform/web/WebView.h"
#include "training/player/WorkoutPlansView.h"

#include <utility>

namespace zelmora {

namespace {

// A docked page reaches 400 units above the workout player's panel.
constexpr double kDockedHeight = WorkoutPlansView::kPanelHeight + 400;

void searchTheWeb(const QString& text)
{
    const Settings& settings = Settings::current();
    // Only the country counts here; unlike in isChineseAudience, the interface language plays no
    // part.
    const QUrl engine = App::country == "CN" ? settings.chineseSearchUrl : settings.internationalSearchUrl;
    // The text is percent-encoded before it is appended, so that it stays one search term: "curl &
    // press" becomes "curl%20%26%20press", and its ampersand cannot start a new query item.
    const QUrl address = QUrl::fromEncoded(engine.toEncoded() + QUrl::toPercentEncoding(text));
    logInfo("searchUrl: ", address, ", country: ", App::country);
    services().browser.open(address);
}

void searchExercise()
{
    logInfo("search.country: ", App::country, ", ", App::country == "CN");
    searchTheWeb(ExerciseManager::getExerciseName(ExerciseManager::kPlaying));
}

void searchMuscle()
{
    searchTheWeb(Musculo::getMuscleName(App::musculo->currentSelectMuscleObjName));
}

// The key comes from the page, so one that musculoInformations lacks is logged and dropped before
// it reaches showMuscleOfExercise.
void openMuscle(const QString& key)
{
    logInfo("clickExerciseMuscle: ", key);
    if (!Musculo::musculoInformations.contains(key)) {
        logError("clickExerciseMuscle: ", key, " not in musculoInformations");
        return;
    }
    App::musculo->showMuscleOfExercise(key);
}

/// What a page may ask for, besides "close". `run` gets the link's MuscleKey.
struct Command {
    const char* name;
    void (*run)(const QString& muscleKey);
    // Where this is set, the command is refused if the message has no MuscleKey; otherwise run may
    // get an empty string.
    bool needsMuscleKey = false;
};

// The names serve both to register commands with the view and to match its messages, so a new row
// needs no other change.
constexpr Command kCommands[] = {
    {"search", [](const QString&) { searchExercise(); }},
    {"searchMuscle", [](const QString&) { searchMuscle(); }},
    {"openBlog", [](const QString&) { App::buttonmanager->onExerciseBlogButton(); }},
    {"openVideo", [](const QString&) { App::buttonmanager->onExerciseVideoButton(); }},
    {"openMuscleBlog", [](const QString&) { App::musculo->onMuscleBlogButton(); }},
    {"openMuscleVideo", [](const QString&) { App::musculo->onMuscleVideoButton(); }},
    {"SelectMuscle", [](const QString& key) { logInfo("SelectMuscle: ", key); }, true},
    {"clickExerciseMuscle", openMuscle, true},
};

} // namespace

void FitnessApplication::showWebViewWithUrl(const QUrl& url, bool safeBrowsingMode, bool fullScreen,
                                            bool updateCameraCenter)
{
    logInfo("Safe browsing is offered: True, url: ", url);
    // Safe browsing opens no WebView of this class's own, so webView, the docked state and the
    // camera stay as they are.
    if (safeBrowsingMode) {
        WebView::openSafeBrowsing(url);
        return;
    }
    WebView& view = openWebView(fullScreen, updateCameraCenter);
    if (fullScreen)
        view.showToolbar({});
    view.setUrl(url);
    view.show()->onComplete([] { logInfo("Webview completionHandler...."); });
}

void FitnessApplication::showWebViewWithString(const QString& title, const QString& htmlContent, const QUrl& baseUrl,
                                               bool updateCameraCenter, bool fullScreen)
{
    logInfo("showWebViewWithString, updateCameraCenter: ", updateCameraCenter);
    WebView& view = openWebView(fullScreen, updateCameraCenter);
    // Without a base address, the page takes the address that packagedPage gives for an empty
    // argument.
    view.setUrl(baseUrl.isEmpty() ? WebView::packagedPage({}) : baseUrl);
    logInfo("baseUrl: ", view.url());
    view.setHtml(htmlContent);
    view.showToolbar(title);
    view.show();
}

WebView& FitnessApplication::openWebView(bool fullScreen, bool updateCameraCenter)
{
    webView = new WebView; // The canvas owns it.
    if (!fullScreen) {
        isBottomWebviewShow = true;
        webView->setDockedHeight(kDockedHeight);
        if (updateCameraCenter)
            cameraMovement->setCameraPosCenter();
    }

    // Closing is not in kCommands because it needs updateCameraCenter, which a command's run does
    // not receive.
    webView->commands = {"close"};
    for (const Command& command : kCommands)
        webView->commands.append(command.name);
    // The handlers copy updateCameraCenter, so that closing the page uses the value it was opened
    // with.
    webView->onMessage([=](const WebMessage& message) { handleWebViewMessage(message, updateCameraCenter); });
    webView->onShouldClose([=] {
        logInfo("OnShouldClose");
        closeWebView(updateCameraCenter);
    });
    return *webView;
}

// A second call finds webView null and does nothing, so the page's close command and the view's
// own closing can both end here.
void FitnessApplication::closeWebView(bool updateCameraCenter)
{
    if (!webView)
        return;
    isBottomWebviewShow = false;
    // webView is already null when close() runs, so a call back into closeWebView from there would
    // return at once.
    std::exchange(webView, nullptr)->close();
    if (updateCameraCenter)
        cameraMovement->setCameraPosCenter();
}

void FitnessApplication::handleWebViewMessage(const WebMessage& message, bool updateCameraCenter)
{
    if (message.command == "close")
        closeWebView(updateCameraCenter);
    // The names in the table differ, so at most one row runs, and a command that is in no row is
    // ignored. After "close" the loop finds no match.
    for (const Command& command : kCommands) {
        if (message.command != command.name)
            continue;
        if (command.needsMuscleKey && !message.arguments.contains("MuscleKey"))
            logError(message.command, " has no MuscleKey");
        else
            command.run(message.arguments.value("MuscleKey"));
    }
}

} // namespace zelmora
