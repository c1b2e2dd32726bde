/*
 * Bakes the male figure's colours into one image, writes it as the body texture and passes the
 * same image on to the model's writer.
 */
#include "anatomy/Steps.h"

#include "Files.h"
#include "Folders.h"
#include "figure/HumanModel.h"
#include "figure/TextureAtlas.h"

namespace zelmora::bake {

void bakeFigure(const QStringList&)
{
    const Figure& figure = Figure::male();
    const TextureAtlas atlas(figure.mesh(), 1024);
    const QImage plain = atlas.image(atlas.colours());
    writePng(assetPath("QuarbitManMuscleTexture/QuarbitMan_BaseColor.png"), plain);
    writeHumanModel(assetPath("models/human.glb"), figure, plain, {});
}

} // namespace zelmora::bake
