#pragma once

#include "catalogue/exercises/Exercise.h"
#include "explore/lists/columns/BodyPartListLeftViewHolder.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/records/RoutineBodyPart.h"

namespace zelmora {

/// One body part of the left column.
struct BodyPartListLeft {
    QString bodyParKey;
    QString bodyPartTitle;
    /// Its own position, and that of its first exercise in the right column.
    int bodyPartIndex = 0;
    int exerciseListIndex = 0;

    /// While a training day is edited: whether the day trains it, and with how many exercises.
    bool selected = false;
    int selectExerciseCount = 0;
};

/// The left column of the two-column page: the body parts, as an index into the exercises on the right.
class BodyPartLeftListView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    /// In place of a position in the right column: the body part's first exercise.
    static constexpr int kFirstExercise = -1;

    explicit BodyPartLeftListView(QObject* page);

    CONTROL(RecyclingList, bodyPartColumn)
    /// Whether the rows are those of a training day, with their add and delete buttons.
    OBSERVABLE(bool, isInRoutine, setInRoutine, false)

    /// The highlighted row, and the position in the right column last scrolled to from here. Both outlast the fills.
    int currentSelectBodyPartIndex = 0;
    int selectExerciseListIndex = kFirstExercise;

    /// Shows the body parts of the exercises that the right column holds, in the order of their first exercise.
    void RetrieveAllBodyPartListLeftDataAndUpdate(const ExerciseList& exercises);

    /// Highlights and centres the body part, if it has a row.
    void ScrollToBodyPart(const QString& bodyPartKey, int exerciseListIndex, bool scrollExercise);
    void ScrollToTop();
    /// Puts both columns back at the two remembered positions.
    void scrollToRememberedPlace();
    /// Null when there is no such row.
    const BodyPartListLeft* GetBodyPartListLeftWithIndex(int index) const;

    // BodyPartEditing.cpp. The day belongs to the routine that the routine's detail screen shows.

    /// Shows every body part, the day's own first. `exercises` is the day's choice list.
    void RetrieveRoutineBodyPartListLeftDataAndUpdate(RoutineBodyPart& day, const RoutineEntries& exercises);
    /// Shows the body parts of `searchExercises`, with their counts in `allExercises`.
    void RetrieveSearchRoutineBodyPartListLeftDataAndUpdate(RoutineBodyPart& day, const RoutineEntries& searchExercises,
                                                            const RoutineEntries& allExercises);

private:
    void UpdateBodyPartListLeftViewHolder(BodyPartListLeftViewHolder& row, const BodyPartListLeft& model);
    void onItemClick(const BodyPartListLeft& model);

    // BodyPartEditing.cpp
    void showDay(RoutineBodyPart& day, const QStringList& keys, const RoutineEntries& shownExercises,
                 const RoutineEntries& allExercises);
    void OnAddBodyPart(const QString& bodyParKey);
    void OnDelBodyPartConfirm(const BodyPartListLeft& model);
    void OnDelBodyPart(const BodyPartListLeft& model);

    RoutineBodyPart* routineBodyPart = nullptr;
    ListData<BodyPartListLeft, BodyPartListLeftViewHolder> Data{
        bodyPartColumn, std::bind_front(&BodyPartLeftListView::UpdateBodyPartListLeftViewHolder, this)};
};

} // namespace zelmora
