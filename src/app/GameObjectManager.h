/*
 * Gathers plain pointers to the app's views, managers and stage objects in one struct, so that
 * code in one part of the app can reach a view or manager in another without being handed it. The
 * pointers start as null and are usable only once the wiring has run; the code that reads them,
 * such as the lifecycle handlers, dereferences them directly. The struct has no destructor and
 * deletes nothing, so the lifetime of each object is settled elsewhere.
 */
#pragma once

#include <QList>

namespace zelmora {

// Declarations are enough for pointers and keep the views' headers out of this one. A source file
// that calls into a member must include that class's own header.
class AboutUsView;
class AccountView;
class AccountViewEN;
class AppFeedbackView;
class Animator;
class Canvas;
class DislikeReasonView;
class ExercisePanel;
class Figure;
class InputFieldChangeModalView;
class LoadingSpinner;
class LocalRemoteDBManager;
class LoginView;
class ModalWindows;
class ModelAsset;
class MyFavoriteMoreOptionsView;
class PrivacyPolicyAlert;
class Picture;
class RecommendProgramDetailsView;
class RoutineDoneExerciseDetailDataView;
class RoutineHistoryDetailDataView;
class RoutineHistoryExerciseDetailDataView;
class RoutineReview;
class SettingsView;
class SignInWithAppleManager;
class Stage;
class StageModel;
class Toast;
class WeChatManager;
class WorkoutPlansView;

/// The references that Scene.cpp wires, by topic.
struct GameObjectManager {
    Canvas* UICameraCanvas = nullptr;
    ModalWindows* modalWindows = nullptr;
    InputFieldChangeModalView* inputFieldChangeModalView = nullptr;
    Toast* toast = nullptr;
    LoadingSpinner* loadingSpinner = nullptr;

    // The 3D stage
    Stage* modelsRoot = nullptr;
    Figure* modelNewGEO = nullptr;
    StageModel* musculoRoot = nullptr;
    Picture* QuarbitManBodyMTL = nullptr;
    Animator* animator = nullptr;
    /// One for each body part, named by its key.
    QList<ModelAsset*> animatorControllers;
    /// None for an unknown name.
    ModelAsset* GetAnimatorController(const QString& name) const;

    // Browsing
    ExercisePanel* exercisePanel = nullptr;
    MyFavoriteMoreOptionsView* myFavoriteMoreOptionsView = nullptr;
    DislikeReasonView* dislikeReasonView = nullptr;

    // Routines and programs
    LocalRemoteDBManager* localRemoteDBManager = nullptr;
    RecommendProgramDetailsView* recommendProgramDetailsView = nullptr;

    // Workouts
    WorkoutPlansView* workoutPlansView = nullptr;
    RoutineDoneExerciseDetailDataView* routineDoneExerciseDetailDataView = nullptr;
    RoutineReview* routineReview = nullptr;

    // History
    RoutineHistoryDetailDataView* routineHistoryDetailDataView = nullptr;
    RoutineHistoryExerciseDetailDataView* routineHistoryExerciseDetailDataView = nullptr;

    // Accounts
    AccountView* accountView = nullptr;
    AccountViewEN* accountViewEN = nullptr;
    SettingsView* settingsView = nullptr;
    AboutUsView* aboutUsView = nullptr;
    AppFeedbackView* appFeedbackView = nullptr;
    LoginView* loginView = nullptr;
    // Both are instances of one class, unlike accountView and accountViewEN, which have a class
    // each.
    PrivacyPolicyAlert* PrivacyPolicyAlertCN = nullptr;
    PrivacyPolicyAlert* PrivacyPolicyAlertEN = nullptr;
    WeChatManager* weChatManager = nullptr;
    SignInWithAppleManager* signInWithAppleManager = nullptr;
};

} // namespace zelmora
