/*
 * Holds the controls of a row that shows an exercise's picture, name, and sets and reps;
 * BodyPartsWorkoutPlansView fills them and sets the row's click.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// One exercise of a body part's routine.
class BodyPartExerciseViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Picture, BackgroundImage)
    CONTROL(Label, TitleText)
    CONTROL(Label, SetsRepsText)
};

} // namespace zelmora
