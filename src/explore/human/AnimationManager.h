#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

/// Puts an exercise on the figure: its clip, its camera pose and the texture that shows the muscles it works.
class AnimationManager : public Component {
public:
    using Component::Component;

    /// While it is set, taps on the figure are refused.
    bool isAnimating = false;
    /// The body part whose exercises the panel walks.
    QString currentBodyPart;
    /// An alias keeps its own id here.
    int currentExerciseID = 0;

    /// Returns the new `currentBodyPart`. Throws for an id that the catalogue lacks.
    QString playActionByID(int exerciseID, bool findController, const QString& _bodyPartKey);
    /// Plays the body part's first exercise and returns its id, or -1 when there is none.
    int playAnimator(const QString& _bodyPart);
    /// Ends the exercise: the figure stands idle in its plain texture, seen from the start pose.
    void returnToRest();

    /// The id of the clip that plays, which for an alias is its source's; 0 while none does.
    int GetCurrentPlayingExerciseID() const { return isAnimating ? currentExerciseID : 0; }
};

} // namespace zelmora
