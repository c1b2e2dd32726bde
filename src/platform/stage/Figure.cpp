/*
 * Poses a skinned model from a clip in another file by matching joint names, with props and a
 * floor height on the same clip time. perform() and rest() go through blendInto(), which freezes
 * the pose now shown and mixes it into the new one. bindClip() sorts the clip's tracks into
 * joints, props and floor, and runs again when the body or the props file arrives, since either
 * may load after the clip was chosen. pose() combines all this, and prepareFrame() turns it into
 * the matrices that shadowCasters() also reads.
 */
#include "platform/stage/Figure.h"

#include "platform/Failure.h"
#include "platform/loop/FrameLoop.h"

#include <span>
#include <utility>

namespace zelmora {

namespace {

constexpr double kBlendSeconds = 0.2;
/// A clip may move the whole scene into the camera's view, and the node with this tag with it.
constexpr auto kFloorTag = "Floor";

} // namespace

Figure::Figure(const QString& address, const QString& propsAddress, QObject* parent)
    : StageModel(address, parent), propsAsset(new ModelAsset(propsAddress, this)), paint(new ImageTextureData(this))
{
    connect(asset, &ModelAsset::loaded, this, &Figure::takeBody);
    connect(propsAsset, &ModelAsset::loaded, this, &Figure::bindClip);
    connect(material, &Picture::textureChanged, this, [this] { paint->setImage(texture()); });
}

void Figure::takeBody()
{
    const std::vector<ModelFile::Node>& nodes = asset->file().nodes;
    const auto skinned =
        std::ranges::find_if(nodes, [](const auto& node) { return node.mesh && node.mesh->isSkinned; });
    if (skinned == nodes.end())
        return;
    m_body = new StagePart(skinned->name, skinned->mesh, this);
    bindClip();
    // Fills the matrices before the body is announced: jointCount() is their number, and
    // shadowCasters() indexes them as soon as there is a body.
    prepareFrame();
    emit bodyChanged();
    paint->setImage(texture());
}

QImage Figure::texture() const
{
    return material->texture().isNull() ? asset->file().texture : material->texture();
}

void Figure::perform(const ModelFile& file, const Clip& clip)
{
    propsAsset->load();
    blendInto(&file, &clip);
}

void Figure::rest()
{
    blendInto(nullptr, nullptr);
}

void Figure::blendInto(const ModelFile* file, const Clip* clip)
{
    // Taken first, while the old clip, its time and any unfinished blend are still in place. A
    // clip that interrupts a blend thus starts from the half-way pose instead of jumping.
    std::vector<Transform> shown = pose();
    frameLoop().skipTweensOf(this);
    m_blendStart = std::move(shown);
    m_blendProgress = 0;
    m_clipFile = file;
    m_clip = clip;
    m_clipTime = 0;
    bindClip();

    const auto blend = [this](double progress) {
        m_blendProgress = float(progress);
        // An empty start pose is how pose() knows that no blend is running.
        if (progress == 1)
            m_blendStart.clear();
        emit changed();
    };
    frameLoop().play(this, {{.duration = kBlendSeconds, .apply = blend}});
}

void Figure::bindClip()
{
    // The old props are deleted only after propsChanged(), so that listeners can move to the new
    // list while the old parts still exist.
    const QList<StagePart*> oldProps = std::exchange(m_props, {});
    m_jointMotions.clear();
    m_propMotions.clear();
    m_floorMotion.reset();

    for (const Clip::Track& track : m_clip ? std::span(m_clip->tracks) : std::span<const Clip::Track>()) {
        const ModelFile::Node& node = m_clipFile->nodes[track.node];
        // A borrowed mesh makes a prop, the tag makes the floor, and otherwise the name must match
        // a joint; a track that fits none is ignored. Joints fall back on the figure's own rest
        // transform, props and floor on that of the clip's file.
        if (!node.borrowedMesh.isEmpty())
            addProp(node, {&track, node.transform});
        else if (node.tag == kFloorTag)
            m_floorMotion = {&track, node.transform};
        else if (const auto joint = asset->file().findNode(node.name))
            m_jointMotions.emplace_back(*joint, Motion{&track, asset->file().nodes[*joint].transform});
    }
    emit propsChanged();
    emit changed();
    for (StagePart* prop : oldProps)
        prop->deleteLater();
}

void Figure::addProp(const ModelFile::Node& node, const Motion& motion)
{
    const ModelFile& library = propsAsset->file();
    const auto lender = library.findNode(node.borrowedMesh);
    // A prop whose mesh is not found is left out. Both lists grow together or not at all, because
    // prepareFrame() pairs them by index.
    if (!lender || !library.nodes[*lender].mesh)
        return;
    m_props.append(new StagePart(node.borrowedMesh, library.nodes[*lender].mesh, this));
    m_propMotions.push_back(motion);
}

void Figure::setClipTime(float seconds)
{
    if (std::exchange(m_clipTime, seconds) != seconds)
        emit changed();
}

std::vector<Transform> Figure::pose() const
{
    // Joints that no track moves keep their rest transform.
    std::vector<Transform> pose = asset->file().restPose();
    for (const auto& [node, motion] : m_jointMotions)
        pose[node] = motion.at(m_clipTime);
    // At progress 0 the frozen pose shows unchanged, and at 0.25 each node has gone a quarter of
    // the way to the clip.
    for (std::size_t node = 0; node < m_blendStart.size(); ++node)
        pose[node] = mixed(m_blendStart[node], pose[node], m_blendProgress);
    return pose;
}

QVector3D Figure::jointPosition(const QString& name) const
{
    const auto node = asset->file().findNode(name);
    if (!node)
        throw Failure("The figure has no joint " + name);
    return asset->file().inModelSpace(pose())[*node].translation;
}

void Figure::prepareFrame()
{
    const ModelFile& file = asset->file();
    const std::vector<Transform> placements = file.inModelSpace(pose());
    m_jointMatrices.clear();
    // The inverse bind matrix takes a vertex from the bind pose into the joint's space, and the
    // placement takes it from there to the current pose. The order of the product matters.
    for (const ModelFile::Joint& joint : file.joints)
        m_jointMatrices.append(placements[joint.node].matrix() * joint.inverseBindMatrix);
    emit jointMatricesChanged();

    // Props follow the clip directly and take no part in the blend.
    for (qsizetype prop = 0; prop < m_props.size(); ++prop)
        m_props[prop]->setTransform(m_propMotions[prop].at(m_clipTime));
}

std::vector<QVector3D> Figure::shadowCasters() const
{
    std::vector<QVector3D> points = samplesOf(m_props);
    if (!m_body)
        return points;
    for (const Mesh::Vertex& sample : m_body->mesh->samples) {
        // Follows only the joint with the largest weight, which is near enough for a soft shadow:
        // of weights 0.1, 0.6 and 0.3 the second joint alone counts. The matrices are those of the
        // last prepareFrame().
        const auto strongest = std::ranges::max_element(sample.weights) - sample.weights.begin();
        points.push_back(m_jointMatrices[sample.joints[strongest]].map(sample.position));
    }
    return points;
}

float Figure::floorLevel() const
{
    return m_floorMotion ? m_floorMotion->at(m_clipTime).translation.y() : 0;
}

} // namespace zelmora

#include "moc_Figure.cpp"
