#pragma once

#include "explore/search/SearchSlot.h"
#include "platform/ui/PageView.h"

namespace zelmora {

/// The page of the exercises and muscles that match the text in the home page's search field, which it also runs.
class SearchResultView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit SearchResultView(QObject* parent);

    CONTROL(Label, searchTitle)
    CONTROL(Button, searchViewColseButton)

    /// With no result at all, it says so.
    CONTROL(Label, ExerciseHeader)
    CONTROL(SearchSlot, SearchExercise01)
    CONTROL(SearchSlot, SearchExercise02)
    CONTROL(SearchSlot, SearchExercise03)

    CONTROL(Label, MuscleHeader)
    CONTROL(SearchSlot, SearchMuscle01)
    CONTROL(SearchSlot, SearchMuscle02)
    CONTROL(SearchSlot, SearchMuscle03)

private:
    void Start() override;
    void UpdateUILanguage();

    void onSearchSubmit();
    static void OnCloseSearchInputField();
    void searchDataAndUpdateView();
    void showExercises(const QList<int>& exerciseIDs);
    void showMuscles(const QStringList& muscleKeys);

    void onSearchViewColse();
    void onSearchExerciseItemClick(int exerciseID);
    void onSearchMuscleItemClick(const QString& muscleKey);
};

} // namespace zelmora
