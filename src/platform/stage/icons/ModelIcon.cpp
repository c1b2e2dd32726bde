/*
 * Builds a turntable from a model, at once or when it has loaded, and draws it at the angle that
 * the clock gives.
 */
#include "platform/stage/icons/ModelIcon.h"

#include "platform/Clock.h"

#include <cmath>

namespace zelmora {

void ModelIcon::show(ModelAsset& model, const QStringList& names)
{
    // Otherwise an earlier request, still waiting, could later replace this one.
    disconnect(m_waitForModel);
    if (model.isLoaded()) {
        m_turntable.emplace(model.file(), names, bars);
        return;
    }
    m_turntable.reset();
    m_waitForModel = connect(&model, &ModelAsset::loaded, this, [this, &model, names] { show(model, names); });
    model.load();
}

QImage ModelIcon::picture(int side) const
{
    const double turns = std::fmod(Clock::elapsed() / secondsPerTurn, 1);
    return m_turntable ? m_turntable->picture(side, float(360 * turns)) : QImage();
}

} // namespace zelmora

#include "moc_ModelIcon.cpp"
