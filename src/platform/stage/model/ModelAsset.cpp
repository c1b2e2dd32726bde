/*
 * Reads a model in the background and announces it when it is there. load() moves the state from
 * Unread to Reading, the worker returns a ModelFile, and the callback stores it and emits
 * loaded(). A failed reading takes the same path with an empty file, so whoever waits for the
 * signal is not left waiting.
 */
#include "platform/stage/model/ModelAsset.h"

#include "platform/Settings.h"
#include "platform/loop/BackgroundWork.h"
#include "platform/stage/model/GltfReader.h"

#include <QDir>
#include <QPointer>

namespace zelmora {

namespace {

ModelFile readOrLog(const QString& path)
{
    try {
        return readGltf(path);
    } catch (const std::exception& failure) {
        logError("Cannot load the model ", path, ": ", failure.what());
        return {};
    }
}

} // namespace

ModelAsset::ModelAsset(const QString& address, QObject* parent) : QObject(parent), m_address(address)
{
    setObjectName(address.section('/', -1));
}

void ModelAsset::load()
{
    // A call during the reading is ignored as well, so loaded() is emitted once at most.
    if (m_state != State::Unread)
        return;
    m_state = State::Reading;
    const QString path = QDir(Settings::current().assetDir).filePath(m_address + ".glb");
    // The work gets its own copy of the path and touches nothing of this object, which may be gone
    // before it ends.
    inBackground([path] { return readOrLog(path); },
                 [self = QPointer(this)](ModelFile file) {
                     if (!self)
                         return;
                     self->m_file = std::move(file);
                     // File and state are set before the signal, so that its receivers find both
                     // ready.
                     self->m_state = State::Loaded;
                     emit self->loaded();
                 });
}

} // namespace zelmora

#include "moc_ModelAsset.cpp"
