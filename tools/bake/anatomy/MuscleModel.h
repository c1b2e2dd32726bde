#pragma once

#include "anatomy/Anatomy.h"

namespace zelmora::bake {

/// One node of the muscle model, in world space, with normals and colours.
struct MuscleObject {
    QString name;
    QString key; ///< Of its structure; empty for the rest of the body.
    bool selectable = false;
    Mesh mesh;
};

std::vector<MuscleObject> buildMuscleModel(const Anatomy& anatomy);

/// What the source describes of a structure: its left half, or all of what lies on the midline.
Mesh makeStructureMesh(const Structure& structure, const Anatomy& anatomy);

Material muscleMaterial();
void writeMuscleModel(const QString& path, const std::vector<MuscleObject>& objects);

} // namespace zelmora::bake
