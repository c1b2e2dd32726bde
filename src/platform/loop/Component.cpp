/*
 * Queues each new component for the frame loop and forwards its tasks there, so a FrameLoop must
 * exist before any component.
 */
#include "platform/loop/Component.h"

#include "platform/loop/FrameLoop.h"

namespace zelmora {

Component::Component(QObject* parent) : QObject(parent)
{
    frameLoop().m_unstarted.emplace_back(this);
}

TaskId Component::startTask(Task task)
{
    return frameLoop().startTask(this, std::move(task));
}

void Component::stopTask(TaskId task)
{
    frameLoop().stopTask(task);
}

} // namespace zelmora

#include "moc_Component.cpp"
