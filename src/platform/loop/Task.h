#pragma once

#include <coroutine>
#include <utility>

namespace zelmora {

/// A coroutine that the frame loop advances one step a frame. Start one with Component::startTask().
/// It outlives its caller, so it takes its arguments by value.
class [[nodiscard]] Task {
public:
    struct promise_type {
        double secondsToWait = 0;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool isDone() const { return m_handle.done(); }

    /// Counts `seconds` against the current wait and, once that is over, runs the next step.
    void advance(double seconds)
    {
        constexpr double kRoundingSlack = 1e-6;
        double& wait = m_handle.promise().secondsToWait;
        wait -= seconds;
        if (wait <= kRoundingSlack) {
            wait = 0;
            m_handle.resume();
        }
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

/// `co_await NextFrame{}` ends a task's step.
struct NextFrame : std::suspend_always {};

/// `co_await Seconds{3}` ends a task's step and lets that much time pass.
struct Seconds {
    double count;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task) const { task.promise().secondsToWait = count; }
    void await_resume() const noexcept {}
};

/// Names a started task; the default value names none.
enum class TaskId {};

} // namespace zelmora
