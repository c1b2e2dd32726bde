/*
 * Declares the controls for the three kinds of row on one type, and `showOnly` picks which group
 * is seen.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// A row of a program's page. It shows one of its three groups.
class ProgramRowViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Group, explanation)
    CONTROL(Picture, programImage)
    CONTROL(Label, programName)
    CONTROL(Label, content)

    CONTROL(Group, dayHeader)
    CONTROL(Label, bodyPartsText)
    CONTROL(Label, countText)

    CONTROL(Group, exercise)
    CONTROL(Picture, exerciseImage)
    CONTROL(Label, titleText)
    CONTROL(Label, keyPointsText)
    CONTROL(Label, repsAndSetsText)

    void showOnly(const Group* shown)
    {
        // Compares pointers, so a null `shown` hides all three groups. The others are switched off
        // explicitly, so nothing stays from an earlier choice.
        for (Group* group : {explanation, dayHeader, exercise})
            group->setActive(group == shown);
    }
};

} // namespace zelmora
