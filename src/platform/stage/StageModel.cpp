/*
 * Turns the rigid meshes of a loaded model file into parts, then searches, hit-tests and samples
 * them. The list stays empty until the asset reports that it is loaded, when makeParts() fills it
 * in the order of the file's nodes. Inactive parts stay in the list: findPart() still returns
 * them, while partAlong() and samplesOf() pass over them.
 */
#include "platform/stage/StageModel.h"

namespace zelmora {

StageModel::StageModel(const QString& address, QObject* parent) : QObject(parent), asset(new ModelAsset(address, this))
{
    connect(asset, &ModelAsset::loaded, this, &StageModel::makeParts);
    connect(this, &StageModel::activeChanged, this, &StageModel::changed);
}

void StageModel::makeParts()
{
    const ModelFile& file = asset->file();
    const std::vector<Transform> placements = file.inModelSpace(file.restPose());
    for (std::size_t index = 0; index < file.nodes.size(); ++index) {
        const ModelFile::Node& node = file.nodes[index];
        if (!node.mesh || node.mesh->isSkinned)
            continue;
        auto* part = m_parts.emplace_back(new StagePart(node.name, node.mesh, this));
        part->tag = node.tag;
        part->setTransform(placements[index]);
        // Connected only after the part has been placed, so that placing it announces nothing; the
        // single changed() at the end stands for all the new parts.
        connect(part, &StagePart::activeChanged, this, &StageModel::changed);
        connect(part, &StagePart::positionChanged, this, &StageModel::changed);
    }
    emit loaded();
    emit changed();
}

StagePart* StageModel::findPart(const QString& name) const
{
    const auto part = std::ranges::find(m_parts, name, &QObject::objectName);
    return part == m_parts.end() ? nullptr : *part;
}

const StagePart* StageModel::partAlong(const Ray& ray) const
{
    const StagePart* nearest = nullptr;
    float shortest = Bounds::kFar;
    for (const StagePart* part : m_parts) {
        if (!part->active())
            continue;
        // The ray goes into the mesh's space, and its direction is not normalised again. Under a
        // part scaled by 2 a unit direction becomes 0.5 long, so distances counted in multiples of
        // it compare between parts of different scale.
        const QMatrix4x4 toMesh = part->transform().matrix().inverted();
        const auto distance = part->mesh->distanceAlong({toMesh.map(ray.origin), toMesh.mapVector(ray.direction)});
        if (distance && distance < shortest) {
            shortest = *distance;
            nearest = part;
        }
    }
    return nearest;
}

QQmlListProperty<StagePart> StageModel::readOnly(const QList<StagePart*>& parts)
{
    using List = QQmlListProperty<StagePart>;
    static constexpr auto listOf = [](List* list) { return static_cast<const QList<StagePart*>*>(list->data); };
    // The list keeps a pointer to `parts` itself, not a copy, so `parts` must outlive it. With
    // only a count and an accessor given, the layout cannot append or clear.
    return List(
        this, const_cast<QList<StagePart*>*>(&parts), [](List* list) { return listOf(list)->size(); },
        [](List* list, qsizetype index) { return listOf(list)->at(index); });
}

std::vector<QVector3D> StageModel::samplesOf(const QList<StagePart*>& parts)
{
    std::vector<QVector3D> points;
    for (const StagePart* part : parts) {
        if (!part->active())
            continue;
        const QMatrix4x4 placement = part->transform().matrix();
        for (const Mesh::Vertex& sample : part->mesh->samples)
            points.push_back(placement.map(sample.position));
    }
    return points;
}

} // namespace zelmora

#include "moc_StageModel.cpp"
