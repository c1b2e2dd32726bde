#pragma once

#include "app/lists/SingleTextViewHolder.h"
#include "platform/ui/SheetView.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The sheet on which the user picks a year of birth.
class YearListView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    static constexpr int kForRoutineCreator = 1;

    explicit YearListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, yearList)

    /// `asker` says who gets the answer.
    void RetrieveDataAndUpdate(int asker);

private:
    void Start() override;
    void UpdateViewsHolder(SingleTextViewHolder& row, int year);
    void onItemClick(int year);

    int yearType = 0;
    ListData<int, SingleTextViewHolder> Data{yearList, std::bind_front(&YearListView::UpdateViewsHolder, this)};
};

} // namespace zelmora
