#pragma once

#include "explore/muscles/MuscleRow.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The page that lists every muscle, with a search field that filters them.
class MuscleListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit MuscleListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(InputField, searchInputField)
    CONTROL(Button, closeSearchButton)
    CONTROL(RecyclingList, muscleList)
    CONTROL(Label, noResultText)

    /// Lists the muscles whose name or search words contain the text, whatever its case.
    void RetrieveMuscleListDataAndUpdate(const QString& searchKey);

private:
    void Start() override;
    void UpdateViewsHolder(MuscleListItemViewsHolder& row, const Muscle& muscle);
    void OnSearch();
    void OnSearchClose();
    void OnItemClick(const QString& muscleKey);
    void clearSearchField();

    ListData<Muscle, MuscleListItemViewsHolder> Data{muscleList,
                                                     std::bind_front(&MuscleListView::UpdateViewsHolder, this)};
};

} // namespace zelmora
