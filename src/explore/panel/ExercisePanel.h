#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Group.h"

namespace zelmora {

// JOIN(browsing): a seed holding only what the shell uses.
class ExercisePanel : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using View::View;

    CONTROL(Group, TipsTitleImage)
};

} // namespace zelmora
