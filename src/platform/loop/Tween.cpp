/*
 * Plays queued steps against one elapsed time, which advance feeds and each finished step hands on
 * to the next. A step leaves the queue through finishCurrentStep, whether it was played or
 * skipped.
 */
#include "platform/loop/Tween.h"

#include "platform/Log.h"

#include <utility>

namespace zelmora {

namespace {

// Twelve frames of 1/60 s must end a 0.2 s step, whichever way their sum is rounded.
constexpr double kRoundingSlack = 1e-6;

} // namespace

Tween::Tween(std::deque<Step> steps) : m_steps(std::move(steps)) {}

void Tween::onComplete(std::function<void()> action)
{
    m_completions.push_back(std::move(action));
}

void Tween::advance(double seconds)
{
    m_elapsed += seconds;
    while (!isDone()) {
        const Step& step = m_steps.front();
        const double played = m_elapsed - step.delay;
        if (played < -kRoundingSlack)
            return;
        // A step of zero duration fails this test and so never reaches the division.
        if (played < step.duration - kRoundingSlack) {
            applyCurrentStep(step.ease.valueForProgress(played / step.duration));
            return;
        }
        // The surplus carries over: 0.25 s into a 0.2 s step without delay, the next one starts at
        // 0.05 s.
        m_elapsed = played - step.duration;
        finishCurrentStep();
    }
    // Emptied before the actions run, so a later advance does not repeat them.
    for (const auto& action : std::exchange(m_completions, {}))
        guarded(action);
}

void Tween::skipToEnd()
{
    m_completions.clear();
    while (!isDone())
        finishCurrentStep();
}

bool Tween::isMoving() const
{
    return !isDone() && m_elapsed >= m_steps.front().delay - kRoundingSlack;
}

void Tween::applyCurrentStep(double progress)
{
    const Step& step = m_steps.front();
    if (!std::exchange(m_stepBegun, true) && step.begin)
        step.begin();
    step.apply(progress);
}

void Tween::finishCurrentStep()
{
    applyCurrentStep(1);
    m_steps.pop_front();
    m_stepBegun = false;
}

} // namespace zelmora
