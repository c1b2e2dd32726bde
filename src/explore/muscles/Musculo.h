#pragma once

#include "platform/ui/View.h"

namespace zelmora {

// JOIN(muscles): a seed holding only what the shell uses.
class Musculo : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using View::View;

    QString currentSelectMuscleObjName;
};

} // namespace zelmora
