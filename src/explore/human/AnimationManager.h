#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

class ModelAsset;
struct Exercise;

/// Puts an exercise on the figure: its clip, its camera pose and the texture that shows the muscles it works.
class AnimationManager : public Component {
public:
    static constexpr int kNoExercise = -1;

    explicit AnimationManager(QObject* parent);
    ~AnimationManager() override;

    /// While it is set, taps on the figure are refused.
    bool isAnimating = false;
    /// The body part whose exercises the panel walks.
    QString currentBodyPart;
    /// An alias keeps its own id here.
    int currentExerciseID = 0;

    /// Returns the new `currentBodyPart`. The animator keeps its controller only when given a key and told not to find
    /// one. Throws for an id that the catalogue lacks.
    QString playActionByID(int exerciseID, bool findController, const QString& _bodyPartKey);
    /// Plays the body part's first exercise and returns its id, or kNoExercise when there is none.
    int playAnimator(const QString& _bodyPart);
    /// Ends the exercise: the figure stands idle in its plain texture, seen from the start pose.
    void returnToRest();

    /// The id of the clip that plays, which for an alias is its source's; 0 while none does.
    static int GetCurrentPlayingExerciseID();
    static QString currentAnimationName();
    static bool isAnimatorHasAnimation(const ModelAsset& controller, qint64 exerciseID);
    static void jumpToTime(float nTime);
    /// Isolates the exercise's main muscles on the muscle model; 0 stands for the exercise that plays.
    static void enableExerciseMuscles(int actionID);
    static QStringList getAllAnimatorNames();

private:
    void Start() override;
    void play(const Exercise& exercise, int state);
};

} // namespace zelmora
