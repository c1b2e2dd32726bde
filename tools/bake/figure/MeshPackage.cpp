/*
 * Loads a human mesh from JSON, blends shape targets into its vertices, and reads a skeleton and a
 * skin off the result. `shape` changes `m_vertices` in place, and both `skeleton` and `skin`
 * compute from those vertices on each call, so targets have to be added before either is taken.
 * The helper vertices are shaped along with the skin, which keeps the joints fitted to it. Both
 * results number joints through `jointOfBones`, so their indices agree.
 */
#include "figure/MeshPackage.h"

#include "BakeError.h"
#include "figure/Skinning.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace zelmora::bake {
namespace {

constexpr auto kModelFile = "package/public/data/models/human_full_size.json";
constexpr auto kTargetListFile = "package/src/json/targets/target-list.json";
constexpr auto kTargetsFile = "package/public/data/targets/targets.bin";

constexpr float kMetresPerUnit = 0.1f;
// A stored step is a thousandth of a unit: 250 steps at weight 1 move a vertex 0.025 m.
constexpr float kMetresPerTargetStep = 0.001f * kMetresPerUnit;

/// The skin's vertices come first; the rest are helpers that mark joints, eyes and clothes.
constexpr int kSkinVertices = 13380;
constexpr int kSkinMaterial = 0;
constexpr int kWeightsPerVertex = 4;

/// A face is a type code, four vertices, a material and four texture coordinates.
constexpr int kFaceLength = 10;
constexpr int kFaceVertices = 1;
constexpr int kFaceMaterial = 5;
constexpr int kFaceUvs = 6;

/// Every bone is listed twice; the entry with this suffix is the joint, and the other follows it.
const QString kJointSuffix = QStringLiteral("____head");

[[noreturn]] void failToRead(const QString& path)
{
    throw BakeError(path + " is missing or damaged");
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty document, which the check below rejects just
    // like malformed JSON.
    const QJsonDocument document =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isObject())
        failToRead(path);
    return document.object();
}

} // namespace

MeshPackage::MeshPackage(const QDir& folder)
    : m_folder(folder),
      m_model(readJson(folder.filePath(kModelFile))),
      m_targets(readJson(folder.filePath(kTargetListFile)).value("targets").toObject().keys())
{
    // The position of a name in the sorted list is the number of its row in the targets file, so
    // this order must hold before `shape` looks anything up.
    m_targets.sort();
    const QJsonArray values = m_model.value("vertices").toArray();
    for (qsizetype i = 0; i + 2 < values.size(); i += 3) {
        m_vertices.push_back(kMetresPerUnit
                             * QVector3D(values[i].toDouble(), values[i + 1].toDouble(), values[i + 2].toDouble()));
    }
}

void MeshPackage::shape(const QString& target, float weight)
{
    const qsizetype row = m_targets.indexOf("data/targets/" + target + ".target");
    if (row < 0)
        throw BakeError("the human mesh has no shape target named " + target);

    std::vector<qint16_le> steps(3 * m_vertices.size());
    // One row holds three little-endian 16-bit steps for each vertex, helpers included; with 1,000
    // vertices, row 2 would start at byte 12,000.
    const auto rowBytes = qint64(steps.size() * sizeof(qint16_le));
    QFile file(m_folder.filePath(kTargetsFile));
    if (!file.open(QFile::ReadOnly) || !file.seek(row * rowBytes)
        || file.read(reinterpret_cast<char*>(steps.data()), rowBytes) != rowBytes)
        failToRead(file.fileName());

    for (size_t i = 0; i < m_vertices.size(); ++i)
        m_vertices[i] += weight * kMetresPerTargetStep * QVector3D(steps[3 * i], steps[3 * i + 1], steps[3 * i + 2]);
}

std::vector<int> MeshPackage::jointOfBones() const
{
    std::vector<int> joints;
    int count = 0;
    // Parents must be listed before their children. For A____head, A, B____head, B, each the child
    // of the one before, the result is 0, 0, 1, 1.
    for (const QJsonValue& bone : m_model["bones"].toArray())
        joints.push_back(bone["name"].toString().endsWith(kJointSuffix) ? count++ : joints[bone["parent"].toInt()]);
    return joints;
}

Skeleton MeshPackage::skeleton() const
{
    const std::vector<int> jointOf = jointOfBones();
    const QJsonObject markers = m_model["metadata"]["joint_pos_idxs"].toObject();

    std::vector<Joint> joints;
    for (const QJsonValue& bone : m_model["bones"].toArray()) {
        const QString name = bone["name"].toString();
        if (!name.endsWith(kJointSuffix))
            continue;
        const QJsonArray marker = markers[name].toArray();
        // A joint sits at the mean of its marker vertices, so it follows whatever shape has been
        // applied.
        QVector3D sum;
        for (const QJsonValue& vertex : marker)
            sum += m_vertices[vertex.toInt()];
        // The file's parent index counts both entries of a bone, so it goes through `jointOf` to
        // become a joint index; a negative one marks a root.
        const int parent = bone["parent"].toInt();
        joints.push_back({.name = name.chopped(kJointSuffix.size()),
                          .parent = parent < 0 ? -1 : jointOf[parent],
                          .position = sum / float(marker.size())});
    }
    return Skeleton(std::move(joints));
}

Surface MeshPackage::skin() const
{
    Surface skin;
    const std::vector<int> jointOf = jointOfBones();
    const QJsonArray bones = m_model["skinIndices"].toArray(), weights = m_model["skinWeights"].toArray();
    for (int vertex = 0; vertex < kSkinVertices; ++vertex) {
        std::vector<JointShare> shares;
        for (int i = vertex * kWeightsPerVertex; i < (vertex + 1) * kWeightsPerVertex; ++i)
            shares.push_back({jointOf[bones[i].toInt()], float(weights[i].toDouble())});
        skin.points.push_back({m_vertices[vertex], influenceOf(std::move(shares))});
    }

    const QJsonArray faces = m_model["faces"].toArray(), uvs = m_model["uvs"][0].toArray();
    for (qsizetype face = 0; face < faces.size(); face += kFaceLength) {
        if (faces[face + kFaceMaterial].toInt() != kSkinMaterial)
            continue;
        const auto corner = [&](int i) {
            const int uv = 2 * faces[face + kFaceUvs + i].toInt();
            // Texture coordinates come in pairs, and the second is flipped here: 0.25 in the file
            // becomes 0.75.
            return Surface::Corner{faces[face + kFaceVertices + i].toInt(),
                                   QVector2D(uvs[uv].toDouble(), 1 - uvs[uv + 1].toDouble())};
        };
        // Splitting along the shorter diagonal keeps the two sides of the body mirror images.
        const auto span = [&](int i) {
            return m_vertices[corner(i).point].distanceToPoint(m_vertices[corner(i + 2).point]);
        };
        // `span(0)` measures from corner 0 to 2 and `span(1)` from 1 to 3. When the second is
        // shorter, the triangles are 1, 2, 3 and 1, 3, 0, which keep the face's winding.
        const int first = span(0) <= span(1) ? 0 : 1;
        skin.triangles.push_back({corner(first), corner(first + 1), corner(first + 2)});
        skin.triangles.push_back({corner(first), corner(first + 2), corner((first + 3) % 4)});
    }
    return skin;
}

} // namespace zelmora::bake
