#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/Tween.h"

#include <QPointer>
#include <QTimer>

#include <list>
#include <memory>
#include <vector>

namespace zelmora {

class Timer;

/// The app's heartbeat. Each tick runs, in this order: Start of new components, Update, tasks, tweens, timers and
/// LateUpdate. A failure in one of them is logged and the rest carry on.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int kTicksPerSecond = 60;

    FrameLoop();
    ~FrameLoop() override;

    /// While it runs the loop ticks by itself, unless the clock is manual: then whoever moves the clock calls tick().
    /// The time for which it stood still belongs to no frame.
    void setRunning(bool running);
    bool isRunning() const { return m_running; }

    void tick();

    qint64 frameCount() const { return m_frameCount; }
    bool isEveryNthFrame(int n) const { return m_frameCount % n == 0; }
    double deltaTime() const { return m_deltaTime; }

    /// Plays from the next update of the tweens, for as long as `target` lives. Of two tweens on one value the later
    /// is applied last.
    std::shared_ptr<Tween> play(QObject* target, std::deque<Tween::Step> steps);
    void skipTweensOf(const QObject* target);
    bool hasMovingTweens() const;

signals:
    void frameEnded();

private:
    friend class Component;
    friend class Timer;

    struct RunningTask {
        TaskId id;
        QPointer<QObject> owner; ///< None once the task is stopped.
        Task task;
        qint64 lastFrame;
    };

    struct RunningTween {
        QPointer<QObject> target;
        std::shared_ptr<Tween> tween;
    };

    TaskId startTask(QObject* owner, Task task);
    void stopTask(TaskId id);

    void startNewComponents();
    void callComponents(void (Component::*hook)());
    void advanceTasks();
    void advanceTweens();
    void advanceTimers();

    QTimer m_ticker;
    bool m_running = false;
    qint64 m_frameCount = 0;
    double m_lastTickTime = 0;
    double m_deltaTime = 0;
    int m_tasksStarted = 0;

    std::vector<QPointer<Component>> m_unstarted;
    std::vector<QPointer<Component>> m_components;
    std::list<RunningTask> m_tasks;
    std::list<RunningTween> m_tweens;
    std::vector<Timer*> m_timers;
};

/// The loop of the scene that is alive.
FrameLoop& frameLoop();

} // namespace zelmora
