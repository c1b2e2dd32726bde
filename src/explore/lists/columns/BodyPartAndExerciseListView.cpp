/*
 * Connects the two-column page's close button to the list view manager; the columns' behaviour
 * lives in their own classes.
 */
#include "explore/lists/columns/BodyPartAndExerciseListView.h"

#include "app/FitnessApplication.h"
#include "app/navigation/ListViewManager.h"

namespace zelmora {

BodyPartAndExerciseListView::BodyPartAndExerciseListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseBodyPartAndExerciseListView(); });
}

} // namespace zelmora

#include "moc_BodyPartAndExerciseListView.cpp"
