/*
 * Shows the sets of one workout, a body part at a time. LoadBodyParts() turns keys into tabs and
 * picks the first; the chosen tab leads through OnBodyPartButtonClick() to ChangeBodyPart(), which
 * filters the sets and hands them to listView. The sets must be in place before the tabs are made.
 */
#include "history/RoutineHistoryExerciseDetailDataView.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "platform/Language.h"

namespace zelmora {

RoutineHistoryExerciseDetailDataView::RoutineHistoryExerciseDetailDataView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    bodyPartContents->otherColor = Qt::black;
    bodyPartContents->onChosen([this](int tab) { OnBodyPartButtonClick(bodyParts[tab]); });
}

void RoutineHistoryExerciseDetailDataView::UpdateUILanguage()
{
    titleText->setText(localized("训练动作详情", "Training exercises record"));
}

void RoutineHistoryExerciseDetailDataView::LoadBodyParts(const QStringList& keys)
{
    logInfo("RoutineHistoryExerciseDetailDataView LoadBodyParts: ", keys.join(", "));
    bodyParts.clear();
    QStringList names;
    for (const QString& key : keys) {
        // Skipped keys enter neither list, so bodyParts and names stay parallel and a tab number
        // finds its key: A, an unknown key, A, B give tab 0 for A and tab 1 for B.
        if (!BodyPartTable::body_Parts_Data.contains(key)) {
            logError("LoadBodyParts Find ", key, "_Text Error");
        } else if (!bodyParts.contains(key)) {
            bodyParts.append(key);
            names.append(BodyPartTable::getBodyPartName(key));
        }
    }

    bodyPartContents->setTitles(names);
    // Without tabs there is nothing to choose, and listView would keep the rows of the workout
    // shown before.
    if (bodyParts.isEmpty())
        ChangeBodyPart({});
    else
        bodyPartContents->choose(0);
}

void RoutineHistoryExerciseDetailDataView::OnBodyPartButtonClick(const QString& bodyPartKey)
{
    logInfo("OnBodyPartButtonClick bodyPartKey: ", bodyPartKey, ",  all bodyParts: ", bodyParts.join(", "));
    ChangeBodyPart(bodyPartKey);
}

void RoutineHistoryExerciseDetailDataView::ChangeBodyPart(const QString& bodyPartKey)
{
    // Filters a copy, so the other tabs still find their sets.
    std::vector<WorkoutPlanActionSetResult> sets = workoutPlanActionSetResults;
    std::erase_if(sets, [&](const auto& set) { return set.bodyPartKey != bodyPartKey; });
    logInfo("RoutineHistoryExerciseDetailDataListView RetrieveDataAndUpdate, workoutPlanActionSetResults: ",
            sets.size(), ", currentBodyPartKey: ", bodyPartKey);
    listView->RetrieveDataAndUpdate(sets);
}

void RoutineHistoryExerciseDetailDataView::CloseView()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineHistoryExerciseDetailDataView.cpp"
