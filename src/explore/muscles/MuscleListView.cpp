/*
 * Lists the muscles of Musculo's table and hands a tapped one to the muscle page. A search and its
 * clearing both go through RetrieveMuscleListDataAndUpdate, which rebuilds the rows from the whole
 * table, so one filter never narrows another. The close button of the search is in sight only
 * between a search and the next clearing of the field.
 */
#include "explore/muscles/MuscleListView.h"

#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/muscles/Musculo.h"
#include "platform/Language.h"

namespace zelmora {

MuscleListView::MuscleListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseMuscleListView(); });
    searchInputField->onSubmit([this] { OnSearch(); });
    closeSearchButton->onClick([this] { OnSearchClose(); });
    closeSearchButton->setActive(false);
    CameraMovement::stopWhileDragged(muscleList);
}

void MuscleListView::Start()
{
    searchInputField->setPlaceholder(localized("腹肌", "Abs"));
    noResultText->setText(localized("没有搜索到结果", "No Search Result"));
}

void MuscleListView::RetrieveMuscleListDataAndUpdate(const QString& searchKey)
{
    const QString wanted = searchKey.toLower();
    std::vector<Muscle> muscles;
    for (const Muscle& muscle : Musculo::musculoInformations) {
        const QString name = localized(muscle.NameCN, muscle.NameEN);
        logInfo("searchKey: ", wanted, ", muscleTitle: ", name, ", searchKeyForMuscle: ", muscle.SearchKey);
        // Both sides are lowercased, so "ABS" finds "Abs". An empty text is contained in every
        // string and therefore lists all muscles.
        if (name.toLower().contains(wanted) || muscle.SearchKey.toLower().contains(wanted))
            muscles.push_back(muscle);
    }
    Data.ResetItems(std::move(muscles));
    if (searchKey.isEmpty())
        clearSearchField();
}

void MuscleListView::UpdateViewsHolder(MuscleListItemViewsHolder& row, const Muscle& muscle)
{
    fillMuscleRow(row, muscle);
    // The handler keeps its own copy of the key, because the muscle is only a reference lent for
    // this call.
    row.onClick([this, key = muscle.key] { OnItemClick(key); });
}

void MuscleListView::OnSearch()
{
    logInfo("OnSearch: ", searchInputField->text());
    if (searchInputField->text().isEmpty())
        return;
    RetrieveMuscleListDataAndUpdate(searchInputField->text());
    closeSearchButton->setActive(true);
}

void MuscleListView::OnSearchClose()
{
    RetrieveMuscleListDataAndUpdate({});
}

void MuscleListView::OnItemClick(const QString& muscleKey)
{
    App::mainPanel->onDockerMuscleButton(false);
    App::hideViewToLeft(this);
    App::musculo->SelectAMuscle(muscleKey);
    clearSearchField();
    // Has to follow SelectAMuscle, which ends by setting kCloseOnly and would replace the way back
    // to this list.
    App::musculo->UpdateBackButton(Musculo::kBackToMuscleList);
}

void MuscleListView::clearSearchField()
{
    searchInputField->setText({});
    closeSearchButton->setActive(false);
}

} // namespace zelmora

#include "moc_MuscleListView.cpp"
