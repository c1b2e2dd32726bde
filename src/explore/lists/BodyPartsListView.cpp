/*
 * Fills the page with one tile for each entry of the body part table and opens the routine page of
 * the tile that is tapped. The key travels in the model beside the localized title: the title is
 * only shown, while the key picks the picture and tells the routine page which body part to show.
 */
#include "explore/lists/BodyPartsListView.h"

#include "app/FitnessApplication.h"
#include "app/GlobalDataManager.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "platform/Language.h"
#include "training/routines/BodyPartsWorkoutPlansView.h"

namespace zelmora {

BodyPartsListView::BodyPartsListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseBodyPartsListView(); });
}

void BodyPartsListView::Start()
{
    title->setText(localized("身体部位", "Body Parts"));
}

void BodyPartsListView::RetrieveBodyPartsDataAndUpdate()
{
    // The tiles borrow the model of the exercise rows and set only its title and key.
    std::vector<ExerciseListItemModel> tiles;
    for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data)
        tiles.push_back({.title = BodyPartTable::getBodyPartName(bodyPart.key), .key = bodyPart.key});
    Data.ResetItems(std::move(tiles));
}

void BodyPartsListView::UpdateViewsHolder(BodyPartsListItemViewsHolder& tile, const ExerciseListItemModel& model)
{
    tile.titleText->setText(model.title);
    tile.backgroundImage->load("BodyPartsTexture/" + model.key, GlobalDataManager::bodyPartTexturesDict, model.key);
    // The handler holds its own copy of the model, so it does not depend on rows that a later fill
    // replaces.
    tile.onClick([model] { onBodyPartsItem(model); });
}

void BodyPartsListView::onBodyPartsItem(const ExerciseListItemModel& model)
{
    App::bodyPartsWorkoutPlansView->showBodyPartsWorkoutPlansView(model.key,
                                                                  BodyPartsWorkoutPlansView::kFromBodyPartsList);
}

} // namespace zelmora

#include "moc_BodyPartsListView.cpp"
