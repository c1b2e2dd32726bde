#pragma once

#include "platform/loop/Component.h"
#include "platform/stage/model/ModelAsset.h"

#include <QHash>

namespace zelmora {

class Figure;

/// A file of clips. Each clip is a state, under the clip's name.
using AnimatorController = ModelAsset;

/// Chooses the clip that a figure performs, and keeps its time. The trigger kTransitionTrigger leads from any state to
/// the one that the integer kStateParameter names in decimal.
class Animator : public Component {
public:
    static constexpr auto kStateParameter = "index";
    static constexpr auto kTransitionTrigger = "can_transite";
    static constexpr auto kIdleState = "Default";

    Animator(Figure& figure, QObject* parent);

    AnimatorController* controller() const { return m_controller; }
    /// Loads the controller if this is its first use; the figure carries on meanwhile. Another controller starts in
    /// its idle state with every parameter cleared. Without one the figure rests.
    void setController(AnimatorController* controller);

    int integer(const QString& parameter) const { return m_integers.value(parameter); }
    void setInteger(const QString& parameter, int value) { m_integers.insert(parameter, value); }
    void setTrigger(const QString& trigger);

    /// Enters a state, at that share of its clip. If the controller has no such state the figure rests.
    void play(const QString& state, float normalisedTime = 0);
    /// The state whose clip the figure performs; empty while it performs none.
    QString currentState() const { return m_clip ? m_clip->name : QString(); }

private:
    struct Transition {
        QString state;
        float normalisedTime;
    };

    void Update() override;
    void enter(const Transition& transition);

    Figure& m_figure;
    AnimatorController* m_controller = nullptr;
    QHash<QString, int> m_integers;
    /// Taken in the next frame in which the controller is loaded.
    std::optional<Transition> m_transition;
    const Clip* m_clip = nullptr;
    double m_time = 0;
};

} // namespace zelmora
