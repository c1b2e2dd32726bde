/*
 * Finds an animator controller by a linear search on its object name, so the first of two equal
 * names wins.
 */
#include "app/GameObjectManager.h"

#include "platform/stage/model/ModelAsset.h"

namespace zelmora {

ModelAsset* GameObjectManager::GetAnimatorController(const QString& name) const
{
    const auto controller = std::ranges::find(animatorControllers, name, &QObject::objectName);
    return controller == animatorControllers.end() ? nullptr : *controller;
}

} // namespace zelmora
