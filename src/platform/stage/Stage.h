#pragma once

#include "platform/stage/Figure.h"
#include "platform/stage/FloorShadow.h"
#include "platform/stage/StageCamera.h"
#include "platform/stage/StagePointer.h"
#include "platform/ui/View.h"

namespace zelmora {

/// The 3D scene at the bottom of the canvas: a figure that moves and an exhibit of rigid parts, one of them active at a
/// time. It is drawn only while it is in sight, and only when something has changed.
class Stage : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
    Q_PROPERTY(zelmora::Figure* figure MEMBER figure CONSTANT)
    Q_PROPERTY(zelmora::StageModel* exhibit MEMBER exhibit CONSTANT)
    Q_PROPERTY(float floorHeight MEMBER floorHeight CONSTANT)
    Q_PROPERTY(zelmora::ImageTextureData* light MEMBER light CONSTANT)
public:
    /// The asset addresses of the models, and how far they are lifted in the camera's space.
    struct Setting {
        QString figure;
        QString props;
        QString exhibit;
        float floorHeight = 0;
    };

    /// It starts inactive, and reads no file before it is activated.
    Stage(const Setting& setting, QObject* parent);

    Figure* const figure;
    StageModel* const exhibit;
    const float floorHeight;
    CONTROL(StageCamera, camera)
    CONTROL(FloorShadow, shadow)
    StagePointer pointer;

    /// While set, everything is drawn once beneath the page that covers the stage.
    OBSERVABLE(bool, rehearsing, setRehearsing, false)

    /// The tagged part under a finger at this point of the canvas, or none. Other parts hide what lies behind them.
    const StagePart* pick(QPointF point) const;
    /// What the user has tapped in this frame, if anything.
    const StagePart* tappedPart() const { return pointer.tap() ? pick(*pointer.tap()) : nullptr; }

    // For the layout.
    ImageTextureData* const light;
    void prepareFrame();

signals:
    /// prepareFrame() should be called before the window next draws.
    void frameWanted();

private:
    void Update() override;
    Task rehearse();
    void wantFrame();
    StageModel& activeModel() const { return exhibit->active() ? *exhibit : *figure; }

    bool m_hasBeenDrawn = false;
};

} // namespace zelmora
