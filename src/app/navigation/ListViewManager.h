#pragma once

namespace zelmora {

class BodyPartLeftListView;
class BodyPartsListView;
class ExerciseListView;
class ExerciseRightListView;
class GymEquipmentListView;
class MuscleListView;
class RecommendProgramListView;
class RoutineExerciseListView;
class View;

/// The app's lists, each with the view that carries it on and off the screen, and the ways to close them.
struct ListViewManager {
    BodyPartLeftListView* bodyPartLeftListView = nullptr;
    ExerciseRightListView* exerciseRightListView = nullptr;
    View* bodyPartAndExerciseListViewParent = nullptr;

    ExerciseListView* exerciseListView = nullptr;
    View* exerciseListViewParent = nullptr;

    MuscleListView* muscleListView = nullptr;
    View* muscleListViewParent = nullptr;

    BodyPartsListView* bodyPartsListView = nullptr;
    View* bodyPartsListViewParent = nullptr;

    GymEquipmentListView* gymEquipmentListView = nullptr;
    View* gymEquipmentListViewParent = nullptr;

    RoutineExerciseListView* routineExerciseListView = nullptr;
    View* routineExerciseListViewParent = nullptr;

    RecommendProgramListView* recommendProgramListView = nullptr;
    View* recommendProgramListViewParent = nullptr;

    void CloseExerciseListView() const;
    void CloseRoutineExerciseListView() const;
    void CloseRecommendProgramListView() const;

    // These four also return to the home page.
    void CloseBodyPartAndExerciseListView() const;
    void CloseMuscleListView() const;
    void CloseBodyPartsListView() const;
    void CloseEquipmentsViews() const;
};

} // namespace zelmora
