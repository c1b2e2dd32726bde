#pragma once

#include "catalogue/Exercise.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The muscles that an exercise works, as a short list on the exercise panel. Its skin is ExerciseMusclesList.
class ExerciseMusclesScrollListView : public RecyclingList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using RecyclingList::RecyclingList;

    void RetrieveDataAndUpdate(const Exercise&) {} // JOIN(muscles)
};

} // namespace zelmora
