#pragma once

#include "platform/stage/StageModel.h"
#include "platform/stage/skins/ImageTextureData.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// A skinned model that performs clips, with the props that they bring. Its rigid parts are only there to be hit: they
/// are not drawn, and stay where the rest pose has them.
class Figure : public StageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Models belong to the stage.")
    Q_PROPERTY(zelmora::StagePart* body READ body NOTIFY bodyChanged)
    Q_PROPERTY(int jointCount READ jointCount NOTIFY bodyChanged)
    Q_PROPERTY(zelmora::ImageTextureData* paint MEMBER paint CONSTANT)
    Q_PROPERTY(QList<QMatrix4x4> jointMatrices MEMBER m_jointMatrices NOTIFY jointMatricesChanged)
    Q_PROPERTY(QQmlListProperty<zelmora::StagePart> props READ propList NOTIFY propsChanged)
public:
    Figure(const QString& address, const QString& propsAddress, QObject* parent);

    /// The file whose meshes the props of a clip borrow.
    ModelAsset* const propsAsset;
    /// While this has no texture, the figure wears the one in its file.
    CONTROL(Picture, material)
    /// What it wears now, for the layout.
    ImageTextureData* const paint;

    /// Blends into a clip of `file`, which must outlive the performance. It moves the joints of the same names.
    void perform(const ModelFile& file, const Clip& clip);
    /// Blends into the rest pose.
    void rest();
    void setClipTime(float seconds);

    StagePart* body() const { return m_body; }
    int jointCount() const { return int(m_jointMatrices.size()); }
    QImage texture() const;
    /// Exactly those of the clip that is performed.
    const QList<StagePart*>& props() const { return m_props; }
    /// Where a joint is now, in the model's space. Throws for an unknown name.
    QVector3D jointPosition(const QString& name) const;

    void prepareFrame() override;
    std::vector<QVector3D> shadowCasters() const override;
    float floorLevel() const override;

signals:
    void bodyChanged();
    void jointMatricesChanged();
    void propsChanged();

private:
    /// A track of the clip, with what its node is when the track leaves it alone.
    struct Motion {
        const Clip::Track* track;
        Transform rest;

        Transform at(float time) const { return track->at(time, rest); }
    };

    QQmlListProperty<StagePart> propList() { return readOnly(m_props); }
    void takeBody();
    void blendInto(const ModelFile* file, const Clip* clip);
    void bindClip();
    void addProp(const ModelFile::Node& node, const Motion& motion);
    std::vector<Transform> pose() const;

    StagePart* m_body = nullptr;
    QList<QMatrix4x4> m_jointMatrices;
    QList<StagePart*> m_props;

    const ModelFile* m_clipFile = nullptr;
    const Clip* m_clip = nullptr;
    float m_clipTime = 0;
    std::vector<std::pair<int, Motion>> m_jointMotions; ///< With the number of the figure's own node.
    std::vector<Motion> m_propMotions;                  ///< One for each prop.
    std::optional<Motion> m_floorMotion;

    std::vector<Transform> m_blendStart; ///< Empty unless a blend is under way.
    float m_blendProgress = 0;
};

} // namespace zelmora
