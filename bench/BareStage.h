#pragma once

#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"
#include "platform/stage/Animator.h"
#include "platform/stage/Stage.h"
#include "platform/ui/Canvas.h"

namespace zelmora {

/// The least that shows the figure at work: the loop, a window, the services and the stage, with the figure playing
/// the clip of the first exercise in the list. What the app costs beyond the figure is measured against this.
class BareStage {
public:
    explicit BareStage(QSize windowSize);
    ~BareStage();

    bool isFigureShown() const;

private:
    FrameLoop m_loop;
    Canvas m_canvas;
    Services m_services;
    Stage* m_stage;
    Animator* m_animator;
    AnimatorController* m_controller;
};

} // namespace zelmora
