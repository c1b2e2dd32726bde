/*
 * Builds one run of the app and takes it down again. The constructor makes the components that are
 * not views, then places the views group by group, so the order of the calls is also the stacking
 * order on the canvas. Along the way the pointers are stored in App, m_objects and m_lists,
 * through which the views and managers reach one another later. A view that uses such a pointer in
 * its constructor therefore needs its target to be made earlier, while a handler that looks it up
 * at the tap does not.
 */
#include "Scene.h"

#include "account/AccountView.h"
#include "account/AccountViewEN.h"
#include "account/AppFeedbackView.h"
#include "account/login/LoginView.h"
#include "account/login/SignInWithAppleManager.h"
#include "account/login/WeChatManager.h"
#include "account/settings/AboutUsView.h"
#include "account/settings/PrivacyPolicyAlert.h"
#include "account/settings/SettingsView.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/dialogs/InputFieldChangeModalView.h"
#include "app/dialogs/LoadingSpinner.h"
#include "app/dialogs/ModalWindows.h"
#include "app/dialogs/Toast.h"
#include "app/home/MainPanel.h"
#include "app/lists/YearListView.h"
#include "app/navigation/BackGestureCloseView.h"
#include "app/navigation/Dock.h"
#include "app/speech/SpeakerManager.h"
#include "explore/authoring/CaptureCamera.h"
#include "explore/authoring/FPSDisplay.h"
#include "explore/authoring/ScreenShotter.h"
#include "explore/camera/CameraMovement.h"
#include "explore/equipment/GymEquipmentListView.h"
#include "explore/human/AnimationManager.h"
#include "explore/human/Man.h"
#include "explore/lists/BodyPartsListView.h"
#include "explore/lists/ExerciseListView.h"
#include "explore/lists/columns/BodyPartAndExerciseListView.h"
#include "explore/marks/DislikeReasonView.h"
#include "explore/marks/MyFavoriteMoreOptionsView.h"
#include "explore/muscles/MuscleListView.h"
#include "explore/muscles/Musculo.h"
#include "explore/panel/ExercisePanel.h"
#include "explore/search/SearchResultView.h"
#include "history/RoutineHistoryDetailDataView.h"
#include "history/RoutineHistoryExerciseDataTrendView.h"
#include "history/RoutineHistoryExerciseDetailDataView.h"
#include "history/RoutineTimeSpentView.h"
#include "platform/signin/LocalStandIn.h"
#include "platform/stage/Animator.h"
#include "platform/stage/Stage.h"
#include "training/player/WorkoutPlansView.h"
#include "training/player/list/RoutineExerciseListView.h"
#include "training/programs/RecommendProgramDetailsView.h"
#include "training/programs/RecommendProgramListView.h"
#include "training/result/RoutineDoneExerciseDetailDataView.h"
#include "training/result/RoutineReview.h"
#include "training/routines/BodyPartsWorkoutPlansView.h"
#include "training/routines/CreateWorkoutRoutineView.h"
#include "training/routines/RoutineDetailView.h"

namespace zelmora {

// m_canvas is declared before m_services, so its window exists when m_services is built from it.
// The registries and m_root, declared after both, are also complete before the body runs, and
// createComponents() relies on that.
Scene::Scene(QSize windowSize) : m_canvas(windowSize), m_services(m_canvas.window())
{
    createComponents();

    // From the bottom of the stack to its top: a view lies above all that were placed before it.
    placeStage();
    placeDockPages();
    placeLists();
    placeRoutines();
    placeTwoColumnPage();
    placeWorkout();
    placeHistory();
    placeAccountScreens();
    placeAlerts();
}

// The body of a destructor runs before the members are destroyed, so the views go while
// m_services, m_objects and m_lists still exist. Left to the members alone, m_canvas would go
// after those, because members are destroyed in the reverse of their order of declaration.
Scene::~Scene()
{
    // The views use the services and the registry to the last.
    m_canvas.clear();
}

void Scene::start()
{
    m_loop.setRunning(true);
    // One frame runs before the window is shown, so its work is done by the time the user sees
    // anything.
    m_loop.tick();
    m_canvas.window().show();
}

// Has to run before the place methods: placeDockPages(), for one, writes through
// App::buttonmanager. Several of the addresses given to App are those of this scene's own members,
// so they are good only as long as the scene lives.
void Scene::createComponents()
{
    // No pointer is kept here: m_root, passed as the parent, owns the object and deletes it.
    new FitnessApplication(&m_root);
    App::gameObjectManager = &m_objects;
    App::globalDataManager = &m_textures;
    App::listViewManager = &m_lists;
    App::animationManager = new AnimationManager(&m_root);
    App::buttonmanager = new ButtonManager(&m_root);
    App::backGestureCloseView = new BackGestureCloseView(&m_root);
    m_objects.UICameraCanvas = &m_canvas;
    m_objects.localRemoteDBManager = &m_routineUpload;
}

// The stage is placed first and so lies beneath every view. The rest of the method hands out its
// parts and builds what moves the figure and the camera.
void Scene::placeStage()
{
    // The floor height comes from the camera rig, so that stage and camera agree on where the
    // floor is.
    auto* stage = new Stage({.figure = "models/human",
                             .props = "models/equipment",
                             .exhibit = "models/muscles",
                             .floorHeight = CameraRig::kFloorHeight},
                            &m_canvas);
    m_canvas.place(stage);
    // These are further ways to the parts of the one stage, not copies: what is changed through
    // modelNewGEO changes stage->figure.
    m_objects.modelsRoot = stage;
    m_objects.modelNewGEO = stage->figure;
    m_objects.musculoRoot = stage->exhibit;
    m_objects.QuarbitManBodyMTL = stage->figure->material;
    m_objects.animator = new Animator(*stage->figure, stage);
    // The controllers are appended in the order of the body parts, so the controller at index 2
    // belongs to the part at index 2. A part with the key "arm" would get the controller named
    // "controllers/arm".
    for (const BodyPart& part : Man::body_Parts_Data)
        m_objects.animatorControllers.append(new AnimatorController("controllers/" + part.key, stage));

    new Man(stage); // Before the camera, as it asks.
    App::cameraMovement = new CameraMovement(*stage, &m_root);
}

// The dock is added last and so stays above the pages of this group. Both account pages are
// placed; AccountView::UpdateViewByCountry() later makes one of them active and the other
// inactive.
void Scene::placeDockPages()
{
    m_objects.exercisePanel = m_canvas.add<ExercisePanel>();
    App::musculo = m_canvas.add<Musculo>();
    // The camera exists only with the author tools, and no pointer to it is kept, so other code
    // cannot count on it.
    if (Settings::current().authorTools)
        m_canvas.add<CaptureCamera>();
    App::speakerManager = m_canvas.add<SpeakerManager>();
    App::mainPanel = m_canvas.add<MainPanel>();
    m_objects.accountView = m_canvas.add<AccountView>();
    m_objects.accountViewEN = m_canvas.add<AccountViewEN>();
    App::buttonmanager->docker = m_canvas.add<Dock>();
}

// In each double assignment the right one is done first, so the list and its Parent entry name the
// same view. Code that slides the Parent in thus moves the list itself. Search results, options
// and dislike reasons come later and so cover the lists.
void Scene::placeLists()
{
    m_lists.muscleListViewParent = m_lists.muscleListView = m_canvas.add<MuscleListView>();
    m_lists.gymEquipmentListViewParent = m_lists.gymEquipmentListView = m_canvas.add<GymEquipmentListView>();
    m_lists.bodyPartsListViewParent = m_lists.bodyPartsListView = m_canvas.add<BodyPartsListView>();
    m_lists.exerciseListViewParent = m_lists.exerciseListView = m_canvas.add<ExerciseListView>();
    App::searchResultView = m_canvas.add<SearchResultView>();
    m_objects.myFavoriteMoreOptionsView = m_canvas.add<MyFavoriteMoreOptionsView>();
    m_objects.dislikeReasonView = m_canvas.add<DislikeReasonView>();
}

void Scene::placeRoutines()
{
    App::bodyPartsWorkoutPlansView = m_canvas.add<BodyPartsWorkoutPlansView>();
    m_lists.recommendProgramListViewParent = m_lists.recommendProgramListView =
        m_canvas.add<RecommendProgramListView>();
    m_objects.recommendProgramDetailsView = m_canvas.add<RecommendProgramDetailsView>();
    App::createWorkoutRoutineView = m_canvas.add<CreateWorkoutRoutineView>();
    // The year list is reached through the routine editor, so the editor must be created first.
    // Being added after it, the list also opens above it.
    App::createWorkoutRoutineView->yearListView = m_canvas.add<YearListView>();
    App::routineDetailView = m_canvas.add<RoutineDetailView>();
}

/// Above the routines, whose days it edits.
void Scene::placeTwoColumnPage()
{
    auto* page = m_canvas.add<BodyPartAndExerciseListView>();
    // Here the Parent entry and the lists differ: the page is the parent, and the two columns are
    // lists that it already holds. They are not added to the canvas on their own.
    m_lists.bodyPartAndExerciseListViewParent = page;
    m_lists.bodyPartLeftListView = page->bodyPartLeftListView;
    m_lists.exerciseRightListView = page->exerciseRightListView;
}

void Scene::placeWorkout()
{
    m_objects.workoutPlansView = m_canvas.add<WorkoutPlansView>();
    m_lists.routineExerciseListViewParent = m_lists.routineExerciseListView = m_canvas.add<RoutineExerciseListView>();
    m_objects.routineDoneExerciseDetailDataView = m_canvas.add<RoutineDoneExerciseDetailDataView>();
    m_objects.routineReview = m_canvas.add<RoutineReview>();
}

void Scene::placeHistory()
{
    m_objects.routineHistoryDetailDataView = m_canvas.add<RoutineHistoryDetailDataView>();
    m_objects.routineHistoryExerciseDetailDataView = m_canvas.add<RoutineHistoryExerciseDetailDataView>();
    App::routineHistoryExerciseDataTrendView = m_canvas.add<RoutineHistoryExerciseDataTrendView>();
    App::routineTimeSpentView = m_canvas.add<RoutineTimeSpentView>();
}

// The privacy alerts come after the login page because LoginView asks for consent while it is
// open, and the question has to appear above it.
void Scene::placeAccountScreens()
{
    m_objects.settingsView = m_canvas.add<SettingsView>();
    m_objects.aboutUsView = m_canvas.add<AboutUsView>();
    m_objects.appFeedbackView = m_canvas.add<AppFeedbackView>();
    m_objects.loginView = m_canvas.add<LoginView>();
    // The same class serves both languages: each instance gets its text once, right after it is
    // added, and callers choose the instance.
    m_objects.PrivacyPolicyAlertCN = m_canvas.add<PrivacyPolicyAlert>();
    m_objects.PrivacyPolicyAlertCN->writeInChinese();
    m_objects.PrivacyPolicyAlertEN = m_canvas.add<PrivacyPolicyAlert>();
    m_objects.PrivacyPolicyAlertEN->writeInEnglish();

    // Without a local server standIn is null, and both managers have to cope with that. With one,
    // they share the same view.
    LocalStandIn* standIn = Settings::current().usesLocalServer() ? m_canvas.add<LocalStandIn>() : nullptr;
    m_objects.weChatManager = new WeChatManager(standIn, &m_root);
    m_objects.signInWithAppleManager = new SignInWithAppleManager(standIn, &m_root);
}

// These go to the Alerts layer instead of the default one. Within it the order counts again: the
// toast lies above the spinner, so a message can be read while something is loading.
void Scene::placeAlerts()
{
    m_objects.inputFieldChangeModalView = m_canvas.add<InputFieldChangeModalView>(Canvas::Layer::Alerts);
    m_objects.modalWindows = m_canvas.add<ModalWindows>(Canvas::Layer::Alerts);
    m_objects.loadingSpinner = m_canvas.add<LoadingSpinner>(Canvas::Layer::Alerts);
    m_objects.toast = m_canvas.add<Toast>(Canvas::Layer::Alerts);
    if (Settings::current().authorTools) {
        m_canvas.add<FPSDisplay>(Canvas::Layer::Alerts);
        m_canvas.add<ScreenShotter>(Canvas::Layer::Alerts);
    }
}

} // namespace zelmora
