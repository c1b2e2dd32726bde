#pragma once

#include "explore/lists/rows/ExerciseListItemModel.h"
#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The row of an exercise in the catalogue lists. ExerciseListRow.qml is its skin.
class ExerciseListItemViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    explicit ExerciseListItemViewsHolder(QObject* row);

    CONTROL(Label, titleText)
    CONTROL(Label, keyPointText)
    CONTROL(Picture, exerciseImage)
    CONTROL(Picture, selectedLogo)
    CONTROL(Label, stretchTag)
    CONTROL(Button, moreOptionsButton)
    CONTROL(Group, LikeAndStar)
    CONTROL(Picture, LikeImage)
    CONTROL(Picture, StarImage)
    CONTROL(Label, LikeCount)
    CONTROL(Label, StarCount)

    /// Fills everything that depends on the item. The actions are the list's to set.
    void show(const ExerciseListItemModel& model);

private:
    void UpdateLikeAndStar(const ExerciseListItemModel& model);
};

} // namespace zelmora
