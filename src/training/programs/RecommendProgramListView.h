#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/programs/ProgramListItemViewsHolder.h"

namespace zelmora {

struct RecommendProgram;

/// The page that lists the recommended programs.
class RecommendProgramListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RecommendProgramListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, programList)

    /// Call it at each opening: the counts of people may have arrived since the last.
    void RetrieveRecommendProgramAndUpdate();

private:
    void Start() override;
    static void UpdateViewsHolder(ProgramListItemViewsHolder& row, const RecommendProgram* program);
    static void OnItemClick(const RecommendProgram& model);

    ListData<const RecommendProgram*, ProgramListItemViewsHolder> Data{programList, UpdateViewsHolder};
};

} // namespace zelmora
