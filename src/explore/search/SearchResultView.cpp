/*
 * Runs the search from the home page's field and shows what it finds. A submit slides the page in,
 * asks the exercise and muscle catalogues for the text, and fills up to three slots for each kind.
 * A click on a result closes the page first, then switches the main panel and opens that exercise
 * or muscle there. The dock is hidden when results are shown, so the ways out have to bring it
 * back: the close handler does it directly, the back gesture through inSightChanged.
 */
#include "explore/search/SearchResultView.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "catalogue/muscles/MuscleTable.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "explore/muscles/Musculo.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

InputField& field()
{
    return *App::mainPanel->searchInputField;
}

/// Fills a slot for each result and hides the others.
template <class Result, class Fill>
void fillSlots(std::initializer_list<SearchSlot*> places, const QList<Result>& results, Fill fill)
{
    // Results beyond the last slot are dropped: with two results the third slot is hidden, with
    // five the last two are not shown. The iterator moves on only when a slot is filled, so it is
    // not read past the end.
    auto result = results.begin();
    for (SearchSlot* slot : places) {
        slot->setActive(result != results.end());
        if (slot->active())
            fill(*slot, *result++);
    }
}

template <class Result>
void logResults(const QList<Result>& results)
{
    QStringList texts;
    for (const Result& result : results)
        texts += toText(result);
    logInfo("searchInputFieldText: ", field().text(), ", searchedActionIDList", texts.join(u','));
}

} // namespace

SearchResultView::SearchResultView(QObject* parent) : PageView(parent)
{
    searchViewColseButton->onClick([this] { onSearchViewColse(); });

    // The back gesture slides the page away without asking it, and would leave the home page without its dock.
    connect(this, &View::inSightChanged, this, [this] {
        // Out of sight can also mean that a result led to another page, and there this handler
        // leaves the dock alone.
        if (!inSight() && App::PageIndex == kHomePage)
            App::buttonmanager->docker->show();
    });
}

void SearchResultView::Start()
{
    UpdateUILanguage();

    Button* clearButton = App::mainPanel->closeSearchInputFieldButton;
    // Hidden by hand at the start, since the connection below acts only on later changes of the
    // text.
    clearButton->setActive(false);
    clearButton->onClick(OnCloseSearchInputField);
    field().onSubmit([this] { onSearchSubmit(); });
    connect(&field(), &InputField::textChanged, this,
            [clearButton] { clearButton->setActive(!field().text().isEmpty()); });
}

void SearchResultView::UpdateUILanguage()
{
    searchTitle->setText(localized("搜索结果", "Search Result"));
    MuscleHeader->setText(localized("肌肉", "Muscles"));
    field().setPlaceholder(localized("平板支撑", "Dumbbell Flat Fly"));
}

void SearchResultView::onSearchSubmit()
{
    logInfo("onSearchSubmit, searchInputFieldText.text: ", field().text());
    field().setFocused(false);
    App::showViewFromRight(this, 0, kSlideSeconds, true);
    searchDataAndUpdateView();
}

void SearchResultView::OnCloseSearchInputField()
{
    logInfo("OnCloseSearchInputField, searchInputFieldText.text: ", field().text());
    // Clearing the text also hides the clear button, through the textChanged connection made in
    // Start().
    field().setText({});
    field().setFocused(false);
}

void SearchResultView::searchDataAndUpdateView()
{
    const QString text = field().text();
    // An empty text is not passed to the catalogues; it counts as a search without results.
    const QList<int> exerciseIDs = text.isEmpty() ? QList<int>() : ExerciseManager::searchExerciseByName(text);
    const QStringList muscleKeys = text.isEmpty() ? QStringList() : MuscleTable::searchMuscleByName(text);
    showExercises(exerciseIDs);
    showMuscles(muscleKeys);

    const bool isFruitless = exerciseIDs.isEmpty() && muscleKeys.isEmpty();
    ExerciseHeader->setText(isFruitless ? localized("没有搜索到结果", "No Search Result")
                                        : localized("健身动作", "Workout Exercises"));
    // This header doubles as the message for a search without results, so it shows then too. With
    // no exercise but two muscles it is hidden and the muscle header stands alone.
    ExerciseHeader->setActive(isFruitless || !exerciseIDs.isEmpty());
    MuscleHeader->setActive(!muscleKeys.isEmpty());
    App::buttonmanager->docker->hide();
}

void SearchResultView::showExercises(const QList<int>& exerciseIDs)
{
    logResults(exerciseIDs);
    fillSlots({SearchExercise01, SearchExercise02, SearchExercise03}, exerciseIDs, [this](SearchSlot& slot, int id) {
        showExerciseIcon(slot.BackgroundImage, id);
        slot.TitleText->setText(ExerciseManager::getExerciseName(id));
        // The ID is captured by value, because the click comes after the result list is gone.
        slot.onClick([this, id] { onSearchExerciseItemClick(id); });
    });
}

void SearchResultView::showMuscles(const QStringList& muscleKeys)
{
    logResults(muscleKeys);
    fillSlots({SearchMuscle01, SearchMuscle02, SearchMuscle03}, muscleKeys,
              [this](SearchSlot& slot, const QString& key) {
                  slot.TitleText->setText(MuscleTable::getMuscleName(key));
                  slot.onClick([this, key] { onSearchMuscleItemClick(key); });
              });
}

void SearchResultView::onSearchViewColse()
{
    App::buttonmanager->docker->show();
    App::buttonmanager->shakeScaleButton(searchViewColseButton);
    App::hideViewToRight(this);
}

void SearchResultView::onSearchExerciseItemClick(int exerciseID)
{
    onSearchViewColse();
    App::mainPanel->onDockerExerciseButtonClick(false);
    // Playing comes before showing, because it returns the body part key that the panel needs.
    const QString bodyPartKey = App::animationManager->playActionByID(exerciseID, true, "");
    App::gameObjectManager->exercisePanel->ShowExercisePanelViews(bodyPartKey, exerciseID);
}

void SearchResultView::onSearchMuscleItemClick(const QString& muscleKey)
{
    logInfo("onSearchMuscleItemClick: ", muscleKey);
    onSearchViewColse();
    App::mainPanel->onDockerMuscleButton(false);
    App::musculo->SelectAMuscle(muscleKey);
}

} // namespace zelmora

#include "moc_SearchResultView.cpp"
