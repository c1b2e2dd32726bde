#pragma once

#include "app/FitnessApplication.h"
#include "platform/stage/icons/ModelIcon.h"
#include "platform/ui/controls/BaseListItemViewsHolder.h"

namespace zelmora {

/// A row of a name and a turning 3D icon.
class ModelRowViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    explicit ModelRowViewsHolder(QObject* parent) : BaseListItemViewsHolder(parent)
    {
        icon->setColor(App::ListItemIconColor);
    }

    CONTROL(Label, titleText)
    CONTROL(ModelIcon, icon)
};

} // namespace zelmora
