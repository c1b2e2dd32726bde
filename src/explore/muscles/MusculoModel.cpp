/*
 * Decides which parts of the stage's muscle model are in sight and how far they are pulled apart.
 * In m_enabledObjects, no set means that the whole model shows, while an empty set hides
 * everything. The selection methods change it and then call showEnabledObjects; takeModel applies
 * the set and the slider once the model has loaded.
 */
#include "explore/muscles/Musculo.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "explore/camera/CameraMovement.h"
#include "platform/stage/Stage.h"

namespace zelmora {

namespace {

constexpr auto kMuscleTag = "Muscle";

const StageModel& muscleModel()
{
    return *App::gameObjectManager->musculoRoot;
}

} // namespace

void Musculo::Update()
{
    if (App::PageIndex != kMusclePage)
        return;
    const StagePart* hit = App::gameObjectManager->modelsRoot->tappedPart();
    if (!hit || hit->tag != kMuscleTag || App::IsPointerOverGameObject())
        return;
    logInfo(hit->objectName());
    App::LogEvent("肌肉页面点击肌肉：" + getMuscleName(hit->objectName()));
    SelectAMuscle(hit->objectName());
}

void Musculo::takeModel()
{
    if (muscleModel().parts().isEmpty())
        return; // The file could not be loaded, which has been said.
    for (const auto& [name, offset] : musculoPos) {
        if (StagePart* part = muscleModel().findPart(name))
            m_pulledObjects.push_back({part, part->position(), CameraRig::convertPosition(offset)});
        else
            logWarning("musculoObject can not found: ", name);
    }
    showEnabledObjects();
    musculoSliderValueChange();
}

void Musculo::disableAllMuscles()
{
    m_enabledObjects.emplace();
    showEnabledObjects();
}

void Musculo::enableAllMuscles()
{
    m_enabledObjects.reset();
    showEnabledObjects();
}

void Musculo::enableMuscle(const QString& muscleKey)
{
    logInfo("enableMuscle: ", muscleKey);
    // For a key "X" this adds "X", "L_X" and "R_X", so both sides show. For an object's name "L_X"
    // the prefixed forms become "L_L_X" and "R_L_X", and the other side stays hidden.
    if (m_enabledObjects)
        m_enabledObjects->unite({muscleKey, "L_" + muscleKey, "R_" + muscleKey});
    showEnabledObjects();
}

void Musculo::showEnabledObjects() const
{
    // With a set in place, parts without the muscle tag are hidden too, whatever their name.
    for (StagePart* part : muscleModel().parts())
        part->setActive(!m_enabledObjects
                        || (part->tag == kMuscleTag && m_enabledObjects->contains(part->objectName())));
}

void Musculo::musculoSliderValueChange() const
{
    // Counts from the position saved at loading, so repeated changes do not add up: an offset of 2
    // at slider value 0.5 always gives the original plus 1.
    for (const auto& [part, originalPosition, offset] : m_pulledObjects)
        part->setPosition(originalPosition + offset * float(musculoSlider->value()));
}

void Musculo::OnMusculoSliderBeginDrag()
{
    App::cameraMovement->stopCameraMove = true;
    logInfo("OnMusculoSliderBeginDrag stopCameraMove: ", true);
}

void Musculo::OnMusculoSliderEndDrag()
{
    App::cameraMovement->stopCameraMove = false;
    logInfo("OnMusculoSliderEndDrag stopCameraMove: ", false);
}

} // namespace zelmora
