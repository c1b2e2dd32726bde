/*
 * Turns requests for a state into a clip and drives the figure's clip time from the frame loop.
 * play(), setTrigger() and setController() only record a transition, where the latest replaces any
 * before it. Update() takes it once the controller is loaded.
 */
#include "platform/stage/Animator.h"

#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/stage/Figure.h"

#include <cmath>
#include <utility>

namespace zelmora {

Animator::Animator(Figure& figure, QObject* parent) : Component(parent), m_figure(figure) {}

void Animator::setController(AnimatorController* controller)
{
    if (std::exchange(m_controller, controller) == controller)
        return;
    m_integers.clear();
    if (controller)
        controller->load();
    // Needed without a controller too: enter() then finds no clip and lets the figure rest.
    play(kIdleState);
}

void Animator::setTrigger(const QString& trigger)
{
    // With the integer at 3 this plays the state "3"; an integer that was not set counts as 0.
    if (trigger == kTransitionTrigger)
        play(QString::number(integer(kStateParameter)));
}

void Animator::play(const QString& state, float normalisedTime)
{
    m_transition = {state, normalisedTime};
}

void Animator::Update()
{
    // Advanced before a transition is taken, so a new clip's first frame shows exactly its
    // starting time.
    m_time += frameLoop().deltaTime();
    if (m_transition && (!m_controller || m_controller->isLoaded()))
        enter(*std::exchange(m_transition, std::nullopt));
    if (m_clip && m_clip->duration > 0)
        m_figure.setClipTime(float(std::fmod(m_time, m_clip->duration)));
}

void Animator::enter(const Transition& transition)
{
    m_clip = m_controller ? m_controller->file().findClip(transition.state) : nullptr;
    if (m_clip) {
        // A share of 0.5 in a 4 second clip starts at 2 seconds.
        m_time = transition.normalisedTime * m_clip->duration;
        m_figure.perform(m_controller->file(), *m_clip);
        return;
    }
    // A controller without any clip could not be loaded, which has been said.
    if (m_controller && !m_controller->file().clips.empty())
        logError("The controller ", m_controller->objectName(), " has no state ", transition.state);
    m_figure.rest();
}

} // namespace zelmora
