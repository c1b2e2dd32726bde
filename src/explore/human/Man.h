#pragma once

#include "catalogue/bodyparts/BodyPartTable.h"
#include "platform/loop/Component.h"

namespace zelmora {

class StagePart;

/// Turns a tap on the figure into the first exercise of that body part. It must run before the camera in a frame, so
/// that the end of an orbit is not taken for a tap.
class Man : public Component, public BodyPartTable {
public:
    using Component::Component;

    static void handle_touch(const StagePart& hit);

private:
    void Update() override;
};

} // namespace zelmora
