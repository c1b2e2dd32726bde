#pragma once

#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/ui/PageView.h"

namespace zelmora {

/// The page of two columns, body parts beside exercises. It shows the whole catalogue, or edits one training day.
class BodyPartAndExerciseListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit BodyPartAndExerciseListView(QObject* parent);

    CONTROL(Button, closeButton)
    CONTROL(BodyPartLeftListView, bodyPartLeftListView)
    CONTROL(ExerciseRightListView, exerciseRightListView)
};

} // namespace zelmora
