/*
 * Shows a row for each recommended program and opens the details page of the one tapped. The rows
 * hold pointers into RecommendProgramData::Data, not copies, so that container must keep its
 * elements in place while the list is in use. Each retrieval rebuilds the pointers and returns to
 * the top; binding then reads the program's current fields.
 */
#include "training/programs/RecommendProgramListView.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/GlobalDataManager.h"
#include "app/navigation/ListViewManager.h"
#include "platform/Language.h"
#include "training/programs/RecommendProgramDetailsView.h"
#include "training/programs/data/RecommendProgramData.h"

namespace zelmora {

RecommendProgramListView::RecommendProgramListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseRecommendProgramListView(); });
}

void RecommendProgramListView::Start()
{
    title->setText(localized("推荐训练计划", "Recommend Workout Programs"));
}

void RecommendProgramListView::RetrieveRecommendProgramAndUpdate()
{
    std::vector<const RecommendProgram*> programs;
    for (const RecommendProgram& program : RecommendProgramData::Data)
        programs.push_back(&program);
    Data.ResetItems(std::move(programs));
    programList->scrollTo(0);
}

void RecommendProgramListView::UpdateViewsHolder(ProgramListItemViewsHolder& row, const RecommendProgram* program)
{
    constexpr auto kAfterKeyword = "  ";
    row.titleText->setText(program->GetName(false));
    row.keywordsText->setText((isChinese() ? program->KeywordsCN : program->KeywordsEN).join(kAfterKeyword)
                              + kAfterKeyword);
    row.programImage->load(program->pictureAddress(), GlobalDataManager::exerciseImageDict, {},
                           RecommendProgram::kPictureSize);

    // Visibility is set either way on every bind, since a recycled row may still carry the state
    // of its former program. With kUnknownCount the icon and text are hidden, so the number
    // written into the text is not seen.
    const bool isCounted = program->trainedPeopleCount != RecommendProgram::kUnknownCount;
    row.trainedPeopleCountImage->setActive(isCounted);
    row.trainedPeopleCountText->setActive(isCounted);
    row.trainedPeopleCountText->setText(localized("%1人练过", "%1 peoples trained").arg(program->trainedPeopleCount));
    row.onClick([program] { OnItemClick(*program); });
}

void RecommendProgramListView::OnItemClick(const RecommendProgram& model)
{
    RecommendProgramDetailsView* details = App::gameObjectManager->recommendProgramDetailsView;
    // The page is one shared object, so it takes the new program before it slides in; the other
    // order could show the former program at first.
    details->LoadData(model);
    App::showViewFromRight(details, 0, kSlideSeconds, true);
    App::LogEvent("推荐计划列表进入推荐计划：" + model.GetName(false));
    RecommendProgramData::report(RecommendProgramData::Event::Viewed, model.RoutineID);
}

} // namespace zelmora

#include "moc_RecommendProgramListView.cpp"
