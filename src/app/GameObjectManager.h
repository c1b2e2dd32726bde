#pragma once

namespace zelmora {

class AccountView;
class AccountViewEN;
class Canvas;
class DislikeReasonView;
class ExercisePanel;
class InputFieldChangeModalView;
class LoadingSpinner;
class LocalRemoteDBManager;
class ModalWindows;
class MyFavoriteMoreOptionsView;
class RecommendProgramDetailsView;
class RoutineDoneExerciseDetailDataView;
class RoutineHistoryDetailDataView;
class RoutineHistoryExerciseDetailDataView;
class RoutineReview;
class SettingsView;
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
    WeChatManager* weChatManager = nullptr;
};

} // namespace zelmora
