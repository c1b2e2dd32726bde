/*
 * Passes the vertices and indices of a part's mesh on as raw bytes, whenever the part changes. The
 * attributes describe where each field lies within Mesh::Vertex, so a change to that struct's
 * field types has to be matched here.
 */
#include "platform/stage/skins/PartGeometry.h"

namespace zelmora {

namespace {

template <class Element>
QByteArray bytesOf(const std::vector<Element>& elements)
{
    // Copies the elements, so the geometry does not depend on the mesh's lifetime.
    return {reinterpret_cast<const char*>(elements.data()), qsizetype(elements.size() * sizeof(Element))};
}

} // namespace

PartGeometry::PartGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    connect(this, &PartGeometry::partChanged, this, &PartGeometry::takeMesh);
}

void PartGeometry::takeMesh()
{
    // Without a part, the previous geometry stays as it is.
    if (!part())
        return;
    using Vertex = Mesh::Vertex;
    const Mesh& mesh = *part()->mesh;

    // Attributes add up from call to call, so those of the previous mesh have to go first.
    clear();
    setStride(sizeof(Vertex));
    setVertexData(bytesOf(mesh.vertices));
    setIndexData(bytesOf(mesh.indices));
    setBounds(mesh.bounds.min, mesh.bounds.max);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, colour), Attribute::F32Type);
    // The stride spans the whole vertex either way. An unskinned mesh still carries these fields
    // in its bytes, but they are not announced.
    if (mesh.isSkinned) {
        addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
        addAttribute(Attribute::JointSemantic, offsetof(Vertex, joints), Attribute::I32Type);
        addAttribute(Attribute::WeightSemantic, offsetof(Vertex, weights), Attribute::F32Type);
    }
    // Asks Qt Quick 3D to take up the new data.
    update();
}

} // namespace zelmora

#include "moc_PartGeometry.cpp"
