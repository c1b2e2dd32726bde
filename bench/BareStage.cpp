/*
 * Builds a canvas window, the services and a stage with the human figure, then starts the figure
 * on one exercise with the camera posed for it. The constructor does all of this and leaves the
 * loop running and the window shown, so a caller only lets frames pass and asks whether the figure
 * is there yet.
 */
#include "BareStage.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraRig.h"
#include "platform/stage/Stage.h"

namespace zelmora {

namespace {

constexpr auto kFirstBodyPart = "Body_Parts_Biceps";

} // namespace

BareStage::BareStage(QSize windowSize)
    : m_canvas(windowSize),
      m_services(m_canvas.window()),
      m_stage(new Stage({.figure = "models/human",
                         .props = "models/equipment",
                         .exhibit = "models/muscles",
                         .floorHeight = CameraRig::kFloorHeight},
                        &m_canvas)),
      m_animator(new Animator(*m_stage->figure, m_stage)),
      m_controller(new AnimatorController(QString("controllers/") + kFirstBodyPart, m_stage))
{
    m_canvas.place(m_stage);
    m_stage->setActive(true);
    // Needs at least one exercise listed for the body part, since first() has no answer for an
    // empty list.
    const Exercise& exercise =
        ExerciseManager::exerciseDataList.at(ExerciseManager::getBodyPartsExerciseIDs(kFirstBodyPart).first());
    m_animator->setController(m_controller);
    m_animator->setInteger(Animator::kStateParameter, exercise.ExerciseID);
    m_animator->setTrigger(Animator::kTransitionTrigger);

    // Framed as the app frames it above the exercise's panel.
    const CameraRig::Screen panelUp{.panelShown = true};
    const CameraRig::Pose pose =
        CameraRig::exercisePose({exercise.CameraOffsetY, exercise.cameraRotate, exercise.cameraPos}, panelUp);
    m_stage->camera->setPosition(pose.position);
    m_stage->camera->setRotation(pose.rotation);
    m_stage->camera->setFieldOfView(pose.framing.fieldOfView);

    m_loop.setRunning(true);
    m_loop.tick();
    m_canvas.window().show();
}

BareStage::~BareStage()
{
    // Runs before any member is destroyed, so the services still exist while the canvas is
    // emptied.
    m_canvas.clear();
}

bool BareStage::isFigureShown() const
{
    return m_stage->figure->asset->isLoaded() && !m_animator->currentState().isEmpty();
}

} // namespace zelmora
