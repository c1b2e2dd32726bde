#include "platform/stage/icons/Turntable.h"
#include "app/GameObjectManager.h"
#include "platform/stage/Figure.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

constexpr int kSide = 120;
constexpr int kDegreesPerStep = 15;

/// The share of the picture that the box around what is drawn covers.
double covered(const QImage& picture)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? 0 : (right - left + 1) * (bottom - top + 1) / double(picture.width() * picture.height());
}

class TurntableIcons : public AppTest {
protected:
    /// What a piece's icon covers of its tile, on average over a whole turn.
    double coveredOverATurn(const QString& piece)
    {
        const Turntable turntable(props().file(), {piece}, Turntable::Bars::Roll);
        double sum = 0;
        for (int degrees = 0; degrees < 360; degrees += kDegreesPerStep)
            sum += covered(turntable.picture(kSide, float(degrees)));
        return sum / (360 / kDegreesPerStep);
    }

    ModelAsset& props() { return *App::gameObjectManager->modelNewGEO->propsAsset; }
};

// Turned about the vertical, a bar is a thin line or, end on, the disc of a plate: about a fifth of its tile.
TEST_F(TurntableIcons, TheBarsFillTheirTilesAsTheDumbbellAndTheBenchesDo)
{
    start();
    props().load();
    app().settle();
    ASSERT_TRUE(props().isLoaded());

    double others = 0;
    for (const char* piece : {"Dumbbell", "Bench", "InclinedBench", "declined_bench", "SitupBench"})
        others = std::max(others, coveredOverATurn(piece));
    EXPECT_GT(others, 0.4);
    for (const char* bar : {"Barbell", "Barbell_Curl"})
        EXPECT_GE(coveredOverATurn(bar), others) << bar;
}

} // namespace
} // namespace zelmora
