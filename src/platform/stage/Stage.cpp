#include "platform/stage/Stage.h"

#include "platform/loop/FrameLoop.h"
#include "platform/stage/StudioLight.h"

namespace zelmora {

namespace {

/// Long enough for the first page to have come up and filled itself.
constexpr double kSecondsBeforeRehearsal = 0.7;

/// Where a finger touches, from its centre outwards: a thin part need not be hit exactly.
constexpr QPointF kFingertip[] = {{0, 0}, {-12, 0}, {12, 0}, {0, -12}, {0, 12}, {-28, 0}, {28, 0}, {0, -28}, {0, 28}};

} // namespace

Stage::Stage(const Setting& setting, QObject* parent)
    : View(parent),
      figure(new Figure(setting.figure, setting.props, this)),
      exhibit(new StageModel(setting.exhibit, this)),
      floorHeight(setting.floorHeight),
      light(new ImageTextureData(this))
{
    light->setImage(studioLight());
    setActive(false);
    setAnchoredPosition({0, 0});
    figure->setActive(true);

    connect(figure, &StageModel::changed, this, &Stage::wantFrame);
    connect(exhibit, &StageModel::changed, this, &Stage::wantFrame);
    connect(this, &View::inSightChanged, this, &Stage::wantFrame);
    connect(
        this, &View::activeChanged, this, [this] { startTask(rehearse()); }, Qt::SingleShotConnection);
    connect(&frameLoop(), &FrameLoop::frameEnded, this, [this] { pointer.endFrame(); });
}

void Stage::Update()
{
    if (inSight())
        activeModel().asset->load();
}

// The first drawing builds the scene and compiles its shaders, which is better done before anyone waits for it.
Task Stage::rehearse()
{
    co_await Seconds{kSecondsBeforeRehearsal};
    for (ModelAsset* asset : {figure->asset, figure->propsAsset, exhibit->asset}) {
        asset->load();
        while (!asset->isLoaded())
            co_await NextFrame{};
    }
    while (frameLoop().hasMovingTweens())
        co_await NextFrame{};
    if (m_hasBeenDrawn)
        co_return;

    setRehearsing(true);
    setInSight(true);
    while (!m_hasBeenDrawn && covered())
        co_await NextFrame{};
    setRehearsing(false);
    setInSight(!covered());
}

void Stage::wantFrame()
{
    if (inSight())
        emit frameWanted();
}

void Stage::prepareFrame()
{
    StageModel& model = activeModel();
    model.prepareFrame();
    shadow->cast(model.shadowCasters(), model.floorLevel());
    m_hasBeenDrawn = true;
}

const StagePart* Stage::pick(QPointF point) const
{
    for (const QPointF offset : kFingertip) {
        Ray ray = camera->rayThrough(point + offset, size());
        ray.origin -= {0, floorHeight, 0};
        if (const StagePart* part = activeModel().partAlong(ray); part && !part->tag.isEmpty())
            return part;
    }
    return nullptr;
}

} // namespace zelmora

#include "moc_Stage.cpp"
