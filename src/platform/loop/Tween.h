#pragma once

#include <QEasingCurve>

#include <deque>
#include <functional>
#include <vector>

namespace zelmora {

/// Changes a value over time, in steps that play one after another. Play one with FrameLoop::play().
class Tween {
public:
    struct Step {
        double delay = 0;
        double duration = 0;
        QEasingCurve ease = QEasingCurve::OutQuad;
        std::function<void()> begin;                ///< Optional: takes the start value when the step's turn comes.
        std::function<void(double progress)> apply; ///< Eased progress; the last call gets exactly 1.
    };

    explicit Tween(std::deque<Step> steps);

    /// Adds an action to run when the last step has ended.
    void onComplete(std::function<void()> action);

    void advance(double seconds);

    /// Jumps to the end without running the completion actions.
    void skipToEnd();

    bool isDone() const { return m_steps.empty(); }

    /// False while it only sits out a delay.
    bool isMoving() const;

private:
    void applyCurrentStep(double progress);
    void finishCurrentStep();

    std::deque<Step> m_steps;
    std::vector<std::function<void()>> m_completions;
    double m_elapsed = 0;
    bool m_stepBegun = false;
};

} // namespace zelmora
