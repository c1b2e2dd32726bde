#pragma once

#include "platform/stage/StagePart.h"
#include "platform/stage/model/ModelAsset.h"

namespace zelmora {

/// A model on the stage: a part for each rigid mesh of its file, which can be moved, hidden and hit by a ray.
class StageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Models belong to the stage.")
    Q_PROPERTY(QQmlListProperty<zelmora::StagePart> parts READ partList NOTIFY loaded)
public:
    StageModel(const QString& address, QObject* parent);

    ModelAsset* const asset;

    OBSERVABLE(bool, active, setActive, false)

    /// None until the file is loaded.
    const QList<StagePart*>& parts() const { return m_parts; }
    StagePart* findPart(const QString& name) const;
    /// The first active part that the ray meets, or none.
    const StagePart* partAlong(const Ray& ray) const;

    /// Brings the model up to date, just before it is drawn.
    virtual void prepareFrame() {}
    /// Points on its surface that stand for its shape in the shadow, and the height of the floor that this falls on.
    virtual std::vector<QVector3D> shadowCasters() const { return samplesOf(m_parts); }
    virtual float floorLevel() const { return 0; }

signals:
    void loaded();
    /// It no longer looks as it did.
    void changed();

protected:
    static std::vector<QVector3D> samplesOf(const QList<StagePart*>& parts);
    /// `parts` as a list that the layout can read but not change.
    QQmlListProperty<StagePart> readOnly(const QList<StagePart*>& parts);

private:
    QQmlListProperty<StagePart> partList() { return readOnly(m_parts); }
    void makeParts();

    QList<StagePart*> m_parts;
};

} // namespace zelmora
