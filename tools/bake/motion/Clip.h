#pragma once

#include "explore/camera/CameraRig.h"
#include "motion/solver/Props.h"
#include "render/Scene.h"

namespace zelmora::bake {

/// A motion, solved at even steps. Its frames are in the motion's own space, with the floor at y = 0.
struct Clip {
    struct Frame {
        float time = 0;
        Posture posture;
        std::vector<PlacedPart> parts;
    };

    Motion motion;
    CameraRig::ExerciseCamera camera;
    std::vector<Frame> frames; ///< The last is the first again.
    std::vector<float> keyTimes;
    std::vector<float> misfits; ///< For each key, how far its fits stay from what they ask.

    /// Turns the whole scene towards the app's camera and moves it clear of the panels.
    Transform placement;

    float duration() const { return frames.back().time; }
    const Frame& frameAt(float time) const;
    const Frame& iconFrame() const { return frameAt(keyTimes[motion.iconKey]); }

    /// From which side the app's camera sees the scene, as the yaw of `Camera::framing`.
    float view() const;
};

/// The figure, first, and the props of a frame. With no texture the figure has its plain colours.
Scene sceneOf(const Clip::Frame& frame, const QImage& texture = {});

/// Every `stride`th vertex of the posed figure.
std::vector<QVector3D> skinOf(const Clip::Frame& frame, std::size_t stride);

} // namespace zelmora::bake
