#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// One training day on the routine detail screen.
class RoutineDayViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    /// The icon of the exercise that opens the day.
    CONTROL(Picture, exerciseImage)
    CONTROL(Label, titleText)
    CONTROL(Label, countText)
    CONTROL(Label, timeText)

    /// Names the controls after the day, such as "Title02", so that one day can be told from another.
    void nameAfter(const QString& suffix)
    {
        setObjectName("Button" + suffix);
        titleText->setObjectName("Title" + suffix);
        countText->setObjectName("Detail" + suffix);
        timeText->setObjectName("Detail" + suffix + "-1");
    }
};

} // namespace zelmora
