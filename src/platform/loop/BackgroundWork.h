#pragma once

#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace zelmora {

/// Runs `work` on another thread, where it must not throw, and hands its result to `completion` on the main thread. A
/// pool of one thread runs the work given to it one piece after another.
template <class Work, class Completion>
void inBackground(Work work, Completion completion, QThreadPool* pool = QThreadPool::globalInstance())
{
    // The watcher is a child of the frame loop, so no completion outlives the scene.
    auto* watcher = new QFutureWatcher<std::invoke_result_t<Work>>(&frameLoop());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, completion = std::move(completion)] {
        watcher->setParent(nullptr);
        watcher->deleteLater();
        guarded([&] { completion(watcher->future().takeResult()); });
    });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}

/// How many pieces of such work have not completed yet.
inline qsizetype pendingBackgroundWork()
{
    return frameLoop().findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly).size();
}

} // namespace zelmora
