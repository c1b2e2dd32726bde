/*
 * Writes the figure's model and textures, and the muscle model, under the asset path. Both steps
 * work from the shared standard anatomy and ignore their arguments.
 */
#include "anatomy/AnatomySteps.h"

#include "Files.h"
#include "Folders.h"
#include "anatomy/BodyPainter.h"
#include "anatomy/MuscleModel.h"
#include "anatomy/TapRegions.h"
#include "figure/HumanModel.h"

#include <QtConcurrent>

namespace zelmora::bake {
namespace {

void writeBodyTexture(const QString& name, const QImage& texture)
{
    writePng(assetPath("QuarbitManMuscleTexture/" + name + ".png"), texture);
}

} // namespace

void bakeFigure(const QStringList&)
{
    const Anatomy& anatomy = Anatomy::standard();
    const BodyPainter& painter = BodyPainter::standard();

    const QImage plain = painter.paint();
    writeBodyTexture("QuarbitMan_BaseColor", plain);
    writeHumanModel(assetPath("models/human.glb"), anatomy.figure, plain, makeTapRegions(anatomy));

    std::vector textures(anatomy.textures.begin(), anatomy.textures.end());
    // Runs the entries on a thread pool and returns once the last is written. Entries share only
    // the painter, whose paint() changes no member, and each writes the file named by its own key.
    QtConcurrent::blockingMap(
        textures, [&](const auto& texture) { writeBodyTexture(texture.first, painter.paint(texture.second)); });
}

void bakeMuscles(const QStringList&)
{
    writeMuscleModel(assetPath("models/muscles.glb"), buildMuscleModel(Anatomy::standard()));
}

} // namespace zelmora::bake
