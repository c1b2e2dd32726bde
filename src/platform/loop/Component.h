#pragma once

#include "platform/loop/Task.h"

#include <QObject>
#include <QQmlEngine>

namespace zelmora {

/// An object of the scene that the frame loop calls. A constructor sets up only the object itself: the other
/// components are in the registry by the time of Start().
class Component : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit Component(QObject* parent = nullptr);

    /// Runs the task's first step at once. The task ends with this component at the latest.
    TaskId startTask(Task task);
    void stopTask(TaskId task);

protected:
    friend class FrameLoop;

    /// Once, before the component's first frame.
    virtual void Start() {}
    virtual void Update() {}
    /// Every frame, after the tasks, tweens and timers.
    virtual void LateUpdate() {}
};

} // namespace zelmora
