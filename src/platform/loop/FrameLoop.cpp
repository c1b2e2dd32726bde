/*
 * Drives the scene from one timer, or from outside calls of tick() under a manual clock. Each tick
 * measures the time since the last one and passes it to tasks, tweens and timers between the two
 * component hooks. Components, task owners and tween targets are held by weak pointers, so they
 * may be destroyed at any moment, and their entries are dropped later.
 */
#include "platform/loop/FrameLoop.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/loop/Timer.h"

#include <algorithm>

namespace zelmora {

namespace {

FrameLoop* theLoop = nullptr;

} // namespace

// Dereferences without a check: call it only while a FrameLoop exists.
FrameLoop& frameLoop()
{
    return *theLoop;
}

FrameLoop::FrameLoop()
{
    theLoop = this;
    m_ticker.setTimerType(Qt::PreciseTimer);
    // Integer division gives 16 ms, so the ticks come slightly faster than 60 a second.
    m_ticker.setInterval(1000 / kTicksPerSecond);
    connect(&m_ticker, &QTimer::timeout, this, &FrameLoop::tick);
}

FrameLoop::~FrameLoop()
{
    theLoop = nullptr;
}

void FrameLoop::setRunning(bool running)
{
    m_running = running;
    // Without this reset, the first frame after a pause of 30 seconds would have a delta time of
    // 30 seconds.
    m_lastTickTime = Clock::elapsed();
    if (running && !Clock::isManual())
        m_ticker.start();
    else
        m_ticker.stop();
}

void FrameLoop::tick()
{
    if (!m_running)
        return;
    const double now = Clock::elapsed();
    m_deltaTime = now - std::exchange(m_lastTickTime, now);
    ++m_frameCount;

    startNewComponents();
    callComponents(&Component::Update);
    advanceTasks();
    advanceTweens();
    advanceTimers();
    callComponents(&Component::LateUpdate);
    emit frameEnded();
}

std::shared_ptr<Tween> FrameLoop::play(QObject* target, std::deque<Tween::Step> steps)
{
    m_tweens.push_back({target, std::make_shared<Tween>(std::move(steps))});
    return m_tweens.back().tween;
}

void FrameLoop::skipTweensOf(const QObject* target)
{
    for (const auto& running : m_tweens) {
        if (running.target == target)
            running.tween->skipToEnd();
    }
}

bool FrameLoop::hasMovingTweens() const
{
    return std::ranges::any_of(m_tweens, [](const auto& running) { return running.tween->isMoving(); });
}

TaskId FrameLoop::startTask(QObject* owner, Task task)
{
    const TaskId id{++m_tasksStarted};
    // Storing the current frame as the last one keeps advanceTasks() from running a second step in
    // the same frame. The reference stays valid even if the first step starts more tasks, as a
    // list does not move its elements.
    auto& running = m_tasks.emplace_back(id, owner, std::move(task), m_frameCount);
    guarded([&] { running.task.advance(0); });
    return id;
}

void FrameLoop::stopTask(TaskId id)
{
    // Only marked here: the task may be the very one that is running.
    if (const auto running = std::ranges::find(m_tasks, id, &RunningTask::id); running != m_tasks.end())
        running->owner.clear();
}

void FrameLoop::startNewComponents()
{
    std::erase_if(m_components, [](const auto& component) { return component.isNull(); });
    // The queue is emptied before the loop, so a component created inside a Start() joins the
    // fresh queue and starts at the next tick.
    for (const auto& component : std::exchange(m_unstarted, {})) {
        m_components.push_back(component);
        // An earlier Start() may have destroyed this component.
        if (component)
            guarded([&] { component->Start(); });
    }
}

void FrameLoop::callComponents(void (Component::*hook)())
{
    // Components created by a hook go to m_unstarted, so this vector does not change during the
    // walk.
    for (const auto& component : m_components) {
        if (component)
            guarded([&] { (component->*hook)(); });
    }
}

void FrameLoop::advanceTasks()
{
    const auto isOver = [](const RunningTask& running) { return !running.owner || running.task.isDone(); };
    for (auto& running : m_tasks) {
        // Tasks appended during this loop are reached by it too, but their lastFrame already
        // equals the frame count. A task whose step throws counts as done and is removed below.
        if (!isOver(running) && std::exchange(running.lastFrame, m_frameCount) < m_frameCount)
            guarded([&] { running.task.advance(m_deltaTime); });
    }
    m_tasks.remove_if(isOver);
}

void FrameLoop::advanceTweens()
{
    // A tween that a completion action starts is appended to the list and waits for the next frame.
    auto running = m_tweens.begin();
    for (auto left = m_tweens.size(); left > 0; --left, ++running) {
        if (running->target)
            guarded([&] { running->tween->advance(m_deltaTime); });
    }
    // Entries are erased only after the walk, which keeps its iterator valid.
    m_tweens.remove_if([](const auto& entry) { return !entry.target || entry.tween->isDone(); });
}

void FrameLoop::advanceTimers()
{
    // By index: a time-up action may create a timer.
    for (size_t i = 0; i < m_timers.size(); ++i)
        guarded([&] { m_timers[i]->advance(m_deltaTime); });
}

} // namespace zelmora

#include "moc_FrameLoop.cpp"
