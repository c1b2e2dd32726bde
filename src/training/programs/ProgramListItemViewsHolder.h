/*
 * Declares the pictures and labels of one row and holds no logic of its own; QML can use the type
 * but cannot create it.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// One program in the list of recommended programs.
class ProgramListItemViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, titleText)
    CONTROL(Picture, programImage)
    CONTROL(Label, keywordsText)
    CONTROL(Label, trainedPeopleCountText)
    CONTROL(Picture, trainedPeopleCountImage)
};

} // namespace zelmora
