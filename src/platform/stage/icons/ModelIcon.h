#pragma once

#include "platform/stage/icons/Turntable.h"
#include "platform/stage/model/ModelAsset.h"
#include "platform/ui/controls/Control.h"

namespace zelmora {

/// A small 3D icon that turns for as long as it is in sight. Its colour is that of its backdrop.
class ModelIcon : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Control::Control;

    double secondsPerTurn = 3;
    Turntable::Bars bars = Turntable::Bars::Turn;

    /// Shows the nodes of these names as soon as the model is loaded. Names that it lacks are passed over.
    void show(ModelAsset& model, const QStringList& names);

    /// As it stands at this moment; null while it has nothing to show.
    QImage picture(int side) const;

private:
    std::optional<Turntable> m_turntable;
    QMetaObject::Connection m_waitForModel;
};

} // namespace zelmora
